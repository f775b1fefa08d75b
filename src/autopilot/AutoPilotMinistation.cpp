/*
 * Supplies the ministation's table of placements and the rule for choosing among them to
 * JunkAutopilot, which is built from the plan. The choice follows the salvage state alone.
 */
#include "autopilot/AutoPilotMinistation.hpp"

#include <iterator>

#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

// Beside each module of the parked ministation, creeping at it at 0.2 units a second.
constexpr Placement kModules[] = {
    {{2944.58f, 4965.01f}, 270, {0.2f, 0}},  {{2945.79f, 4965.01f}, 270, {0.2f, 0}},
    {{2947.14f, 4965.62f}, 180, {0, -0.2f}}, {{2945.838f, 4963.576f}, 270, {0.2f, 0}},
    {{2946.68f, 4965.01f}, 270, {0.2f, 0}},  {{2946.72f, 4963.57f}, 270, {0.2f, 0}},
    {{2947.59f, 4963.58f}, 270, {0.2f, 0}},  {{2948.59f, 4963.58f}, 270, {0.2f, 0}},
    {{2949.908f, 4963.038f}, 0, {0, 0.2f}},  {{2947.69f, 4965.01f}, 270, {0.2f, 0}},
    {{2948.69f, 4965.01f}, 270, {0.2f, 0}},
};

// The count is taken from the table, as is the limit in NextPickup(), so an added module needs no
// second edit.
constexpr JunkAutopilot::Plan kPlan{
    "Module", kModules, static_cast<int>(std::size(kModules)), 2, 5, 10, 30, true, {5, 8}, false};

}  // namespace

AutoPilotMinistation::AutoPilotMinistation() : JunkAutopilot(kPlan) {}

const Placement* AutoPilotMinistation::Pickups() {
    return kModules;
}

// The result counts from 1: state 0 gives 1, state 10 gives 11, the last module. A negative state,
// or 11 and above, gives 0.
int AutoPilotMinistation::NextPickup(bool /*atDock*/) {
    const int state = StaticsnVariables::ministationstateint;
    return state >= 0 && state < static_cast<int>(std::size(kModules)) ? state + 1 : 0;
}

}  // namespace oy
