#include "autopilot/AutoPilotTelescopes.hpp"

#include <iterator>

#include "junk/StandardSatelliteControl.hpp"

namespace oy {
namespace {

// Left of each parked telescope, creeping at it at 0.2 units a second.
constexpr Placement kTelescopes[] = {
    {{2998, 4955}, 270, {0.2f, 0}},
    {{2998, 4950}, 270, {0.2f, 0}},
};

constexpr JunkAutopilot::Plan kPlan{
    "Telescope", kTelescopes, static_cast<int>(std::size(kTelescopes)), 10, 10, 20, 30, false,
    {0, 0},      false};

}  // namespace

AutoPilotTelescopes::AutoPilotTelescopes() : JunkAutopilot(kPlan) {}

int AutoPilotTelescopes::NextPickup(bool /*atDock*/) {
    if (StandardSatelliteControl::telescopestate1 == 0) return 1;
    if (StandardSatelliteControl::telescopestate2 == 0) return 2;
    return 0;
}

}  // namespace oy
