#include "junk/StandardSatelliteControl.hpp"

#include <string>

#include "platform/ClassValues.hpp"
#include "platform/Scene.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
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
                                                         {"xstationy", &xstationy},
                                                         {"telescopestate1", &telescopestate1},
                                                         {"telescopestate2", &telescopestate2},
                                                         {"counter", &counter},
                                                         {"satdiff", &satdiff}}};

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

namespace {

// Where the replacement of satellite N (1 to 10) appears: at the left (x = -200) or right
// (x = 3400) edge of the field, at the height of its number, in a fixed look and angle.
struct Replacement {
    int look;  // 1, 2 or 3: the template satellite, satellite2 or satellite3
    Vec2 at;
    float angle;  // degrees
};
constexpr Replacement kReplacements[10] = {
    {1, {-200, 2100}, 135}, {2, {-200, 2200}, 135}, {2, {-200, 2300}, 225}, {3, {3400, 2400}, 135},
    {2, {3400, 2500}, 135}, {2, {3400, 2600}, 225}, {3, {-200, 2700}, 135}, {1, {-200, 2800}, 225},
    {2, {3400, 2900}, 135}, {3, {3400, 3000}, 225}};

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kDisabled{0.8f, 0.8f, 0.8f, 0.5f};  // shared by the three sets

}  // namespace

ButtonColors StandardSatelliteControl::ColourSet(int look) {
    const Color normal = look == 2 ? kGreen : look == 3 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    return {normal, kGreen, kDisabled};
}

void StandardSatelliteControl::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    counter = 0;
    satdiff = PlayerPrefsManager::GetSatDiff();
    telescopestate1 = PlayerPrefsManager::GetTelescope1();
    telescopestate2 = PlayerPrefsManager::GetTelescope2();
}

void StandardSatelliteControl::MidGameSatelliteInstantiation() {
    ++satdiff;
    PlayerPrefsManager::SetSatDiff(satdiff);
    if (counter < 1 || counter > target::kSatellites) return;
    const Replacement& made = kReplacements[counter - 1];
    const Template* looks[] = {&satellite, &satellite2, &satellite3};
    const char* names[] = {"satellite", "satellite2", "satellite3"};
    const Template& from = *looks[made.look - 1];
    if (Needs(from, names[made.look - 1])) {
        GetScene().Create(from, {made.at.x, made.at.y, 0}, made.angle);
    }
    if (Button* button = Need(satellitebtn[static_cast<std::size_t>(counter - 1)],
                              "satellitebtn" + std::to_string(counter))) {
        button->SetInteractable(true);
        button->SetColors(ColourSet(made.look));
    }
    Syslog();
}

void StandardSatelliteControl::Syslog() {
    Log().MissionControlUpdate("Satellite acquired on radar");
}

}  // namespace oy
