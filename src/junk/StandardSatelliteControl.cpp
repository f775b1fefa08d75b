#include "junk/StandardSatelliteControl.hpp"

#include "platform/ClassValues.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

using J = StandardSatelliteControl;

const ClassValues StandardSatelliteControl::classValues{"StandardSatelliteControl",
                                                        {{"sat1x", &sat1x},
                                                         {"sat1y", &sat1y},
                                                         {"sat2x", &sat2x},
                                                         {"sat2y", &sat2y},
                                                         {"sat3x", &sat3x},
                                                         {"sat3y", &sat3y},
                                                         {"sat4x", &sat4x},
                                                         {"sat4y", &sat4y},
                                                         {"sat5x", &sat5x},
                                                         {"sat5y", &sat5y},
                                                         {"sat6x", &sat6x},
                                                         {"sat6y", &sat6y},
                                                         {"sat7x", &sat7x},
                                                         {"sat7y", &sat7y},
                                                         {"sat8x", &sat8x},
                                                         {"sat8y", &sat8y},
                                                         {"sat9x", &sat9x},
                                                         {"sat9y", &sat9y},
                                                         {"sat10x", &sat10x},
                                                         {"sat10y", &sat10y},
                                                         {"t1x", &t1x},
                                                         {"t1y", &t1y},
                                                         {"t2x", &t2x},
                                                         {"t2y", &t2y},
                                                         {"xstationx", &xstationx},
                                                         {"xstationy", &xstationy}}};

const StandardSatelliteControl::Coordinates StandardSatelliteControl::kByTarget[kPieces] = {
    {&J::sat1x, &J::sat1y},        {&J::sat2x, &J::sat2y}, {&J::sat3x, &J::sat3y},
    {&J::sat4x, &J::sat4y},        {&J::sat5x, &J::sat5y}, {&J::sat6x, &J::sat6y},
    {&J::sat7x, &J::sat7y},        {&J::sat8x, &J::sat8y}, {&J::sat9x, &J::sat9y},
    {&J::sat10x, &J::sat10y},      {&J::t1x, &J::t1y},     {&J::t2x, &J::t2y},
    {&J::xstationx, &J::xstationy}};

static_assert(target::kMinistation - target::kSatellite1 + 1 == StandardSatelliteControl::kPieces);

const StandardSatelliteControl::Coordinates* StandardSatelliteControl::ForTarget(int number) {
    if (number < target::kSatellite1 || number > target::kMinistation) return nullptr;
    return &kByTarget[number - target::kSatellite1];
}

}  // namespace oy
