#include "autopilot/AutoPilotSatellites.hpp"

#include <array>

#include "state/AnimationController.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

// Left of parked satellite N at (2998, 4950 - 5 N), moving at it at 0.9 units a second.
constexpr std::array<Placement, target::kSatellites> SatellitePlacements() {
    std::array<Placement, target::kSatellites> placements{};
    for (int n = 1; n <= target::kSatellites; ++n) {
        placements[static_cast<std::size_t>(n - 1)] = {
            {2998, 4950 - 5 * static_cast<float>(n)}, 270, {0.9f, 0}};
    }
    return placements;
}
constexpr std::array<Placement, target::kSatellites> kSatellites = SatellitePlacements();

constexpr JunkAutopilot::Plan kPlan{
    "Sat", kSatellites.data(), target::kSatellites, 20, 30, 20, 20, true, {5, 8}, true};

constexpr int kMoonlanderComplete = 1000;

}  // namespace

AutoPilotSatellites::AutoPilotSatellites() : JunkAutopilot(kPlan) {}

void AutoPilotSatellites::OnStart() {
    JunkAutopilot::OnStart();
    counter = 0;
}

int AutoPilotSatellites::NextPickup(bool atDock) {
    if (AnimationController::moonlanderanime == kMoonlanderComplete) return 0;
    if (atDock) ++counter;
    // Sat(counter + 1) while the counter is 1 to 9; past Sat10 (or before any visit) Sat1 again.
    if (counter >= 1 && counter < target::kSatellites) return counter + 1;
    counter = 0;
    return 1;
}

}  // namespace oy
