// The autopilot in the "Game" scene when the player has no drone left: the scene starts on the
// pad, the launch autopilot flies the rocket up and docks its drone with the payload, and the
// mission-two autopilot takes that one drone on to deliver the payload and collect satellites.
// No second drone comes out of the construction pod beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;
using S = StaticsnVariables;

class GameAutoPilotNoDroneLeftTest : public test::GameSceneTest {
  protected:
    // Loads "Game" from a store with the station complete at build stage 5, the ministation and
    // both telescopes collected, every bay empty and every drone used up, with the autopilot on.
    void LoadNoDroneLeft() {
        P::SetStationBuild(5);
        P::SetPodBuildAnime(8);
        P::SetAnimationController(6);
        P::SetStationBuildAnime(1000);
        P::SetMinistation(StandardSatelliteControl::kMinistationSalvaged);
        P::SetTelescope1(1);
        P::SetTelescope2(1);
        P::SetLives(3);
        P::SetDroneState("000000");
        S::autopilotscenesurvivor = 1;
        S::startselector = 1;
        LoadGame();
    }
    std::size_t DronesFlying() const {
        std::size_t count = 0;
        for (const auto& object : director.Active()->Objects()) {
            if (object->Name() == name::kDrone && !object->IsDestroyPending()) ++count;
        }
        return count;
    }
    // Runs until `done` or `limit` seconds, keeping the most drones seen at once.
    template <class Done>
    bool RunCountingDrones(Done done, double limit) {
        return RunUntil(
            [&] {
                mostDrones = std::max(mostDrones, DronesFlying());
                return done();
            },
            limit);
    }
    std::size_t mostDrones = 0;
};

TEST_F(GameAutoPilotNoDroneLeftTest, ThePadLaunchedDroneIsTheOnlyOneAndDeliversItsPayload) {
    LoadNoDroneLeft();
    ASSERT_TRUE(RunCountingDrones([&] { return Logged("Payload docked successfully"); }, 400))
        << lines;
    EXPECT_EQ(mostDrones, 1u);
    // Handed over to the space autopilot: the payload goes into the construction dock.
    ASSERT_TRUE(RunCountingDrones([&] { return Logged("Fuel supply at full"); }, 60)) << lines;
    EXPECT_EQ(mostDrones, 1u) << "a drone launched from the pod beside the pad's";
    // And the same drone collects the first satellite and feeds it in, the signal kept.
    ASSERT_TRUE(RunCountingDrones([&] { return Logged("Satellite payload docked"); }, 120))
        << lines;
    EXPECT_EQ(mostDrones, 1u);
    EXPECT_EQ(reloads, 0) << lines;
}

}  // namespace
}  // namespace oy
