// The mission-two autopilot in the "Game" scene as the program builds it: from a store at build
// stage 4 with the autopilot on, the placements of the ministation, telescope and satellite
// pickups capture the pieces parked for the autopilot, the dock placement feeds them into the
// construction dock, the failure tests run in their order, and at stage 13 the drone docks with
// the live moon vehicle, which is then landed on the moon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/AutoPilotFailures.hpp"
#include "autopilot/AutoPilotMinistation.hpp"
#include "autopilot/AutoPilotSatellites.hpp"
#include "autopilot/AutoPilotTelescopes.hpp"
#include "junk/MiniStationMaster.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "state/AnimationController.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using F = AutoPilotFailures;
using J = StandardSatelliteControl;
using P = PlayerPrefsManager;
using S = StaticsnVariables;

constexpr const char* kSwitch = "Canvas/Dashboard/AutoPilotSwitch";
constexpr const char* kUp = "LanderControlPanel/Thrusters/Up";

class GameAutoPilotMissionTwoTest : public test::GameSceneTest {
  protected:
    // Loads "Game" from a store at build stage 4 (the fuel pod placed and its animation done,
    // the station's assembly held as in the junk recycling tests, so the stores change only by
    // deliveries), with the autopilot on as after an autoplay start and the game going on in
    // space; `salvaged` and `telescopes` say what is already collected.
    void LoadMissionTwo(bool salvaged, bool telescopes) {
        StoreJunkMission();
        P::SetMinistation(salvaged ? J::kMinistationSalvaged : 0);
        P::SetTelescope1(telescopes ? 1 : 0);
        P::SetTelescope2(telescopes ? 1 : 0);
        S::autopilotscenesurvivor = 1;
        S::startselector = 1;
        LoadGame();
        board = Active().FindScript<S>();
        ASSERT_NE(board, nullptr);
    }
    SceneObject* Drone() { return Active().FindByName(name::kDrone); }
    Vec2 DroneAt() {
        const SceneObject* drone = Drone();
        const Vec3 at = drone ? drone->transform.Position() : Vec3{};
        return {at.x, at.y};
    }

    // The autopilot's pickup captures the parked piece (`captured` on the log) and the dock
    // placement that follows feeds it in: the stores grow by what it is worth and the build
    // stage moves on to 5.
    void ExpectCapturedAndFed(const std::string& captured) {
        const int before = S::compA + S::compB + S::compC;
        ASSERT_TRUE(RunUntil([&] { return Logged(captured); }, 60)) << lines;
        EXPECT_EQ(S::damageindicator, 10) << "a placed capture does no harm";
        ASSERT_TRUE(RunUntil([&] { return Logged("Payload captured, building next phase"); }, 40))
            << lines;
        EXPECT_EQ(reloads, 0);
        EXPECT_EQ(S::buildstation, 5);
        EXPECT_GT(S::compA + S::compB + S::compC, before);
        EXPECT_EQ(P::GetCompA(), S::compA);
        EXPECT_FALSE(board->satellitepayload);
    }

    S* board = nullptr;
};

TEST_F(GameAutoPilotMissionTwoTest, TheFirstModuleIsCapturedAndFedIntoTheDockThenTheSecondFollows) {
    LoadMissionTwo(false, false);
    ExpectCapturedAndFed("Airlock1 captured");
    EXPECT_EQ(S::ministationstateint, 1);
    ASSERT_TRUE(RunUntil([&] { return Logged("Lab2 captured"); }, 30)) << lines;
    EXPECT_EQ(reloads, 0);
}

// Taken over in mission two with the dashboard's switch just after a pickup: the drone is not
// placed again for half a minute and the dashboard's thruster buttons fly it; handed back, the
// autopilot goes on from where the game stands and feeds the carried module into the dock.
TEST_F(GameAutoPilotMissionTwoTest, TakenOverTheButtonsFlyTheDroneAndHandedBackThePlacementsGoOn) {
    LoadMissionTwo(false, false);
    ASSERT_TRUE(RunUntil([&] { return Logged("Airlock1 captured"); }, 60)) << lines;
    ASSERT_TRUE(input.ClickControl(Active(), kSwitch));
    Frames(1);
    ASSERT_FALSE(board->autopilononoff);

    // Nothing places the drone: no step of a frame is longer than a flight's.
    float longest = 0;
    Vec2 last = DroneAt();
    RunUntil(
        [&] {
            const Vec2 at = DroneAt();
            longest = std::max(longest, std::hypot(at.x - last.x, at.y - last.y));
            last = at;
            return false;
        },
        30);
    EXPECT_LT(longest, 2) << "placed while switched off";
    EXPECT_FALSE(Logged("Payload captured, building next phase")) << lines;
    EXPECT_TRUE(board->satellitepayload) << "still carrying the module";

    // The player's Up button pushes the drone along its nose.
    const PhysicsBody* body = Drone()->Get<PhysicsBody>();
    ASSERT_NE(body, nullptr);
    const Vec2 before = body->Velocity();
    ASSERT_TRUE(input.PressControl(Active(), kUp));
    Seconds(1);
    ASSERT_TRUE(input.ReleaseControl(Active(), kUp));
    const Vec2 after = body->Velocity();
    EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 1) << "the button flies it";

    // Handed back: the next placement feeds the carried module into the dock, which books its
    // worth, before the next pickup.
    const int stores = S::compA + S::compB + S::compC;
    const std::size_t handedBack = lines.size();
    ASSERT_TRUE(input.ClickControl(Active(), kSwitch));
    ASSERT_TRUE(RunUntil([&] { return Logged("Payload captured, building next phase"); }, 60))
        << lines;
    EXPECT_EQ(lines.find("Lab2 captured", handedBack), std::string::npos) << lines;
    EXPECT_EQ(S::compA + S::compB + S::compC, stores + 600) << "Airlock1's 100/100/400";
    EXPECT_EQ(S::buildstation, 5);
    ASSERT_TRUE(RunUntil([&] { return Logged("Lab2 captured"); }, 60)) << lines;
    EXPECT_EQ(reloads, 0);
}

// Each module's pickup captures it where it waits for the autopilot, from every salvage state.
TEST_F(GameAutoPilotMissionTwoTest, EveryModulesPickupCapturesItAtItsParkingPlace) {
    const char* modules[] = {"Airlock1", "Lab2",     "Hab1",        "Lab4",
                             "Hab2",     "Lab3",     "Command Pod", "Communications Pod",
                             "Lab5",     "Storepod", "Airlock2"};
    for (int state = 0; state <= 10; ++state) {
        const std::string module = modules[state];
        LoadMissionTwo(false, false);
        S::ministationstateint = state;
        EXPECT_TRUE(RunUntil([&] { return Logged(module + " captured"); }, 30))
            << "state " << state << "\n"
            << lines;
        EXPECT_EQ(S::damageindicator, 10) << module;
    }
}

TEST_F(GameAutoPilotMissionTwoTest, WithTheMinistationSalvagedTheFirstTelescopeIsCollected) {
    LoadMissionTwo(true, false);
    ExpectCapturedAndFed("telescope1 captured");
    EXPECT_EQ(J::telescopestate1, 1);
}

TEST_F(GameAutoPilotMissionTwoTest, WithTheTelescopesInTheFirstSatelliteIsCollected) {
    LoadMissionTwo(true, true);
    ExpectCapturedAndFed("Satellite 1 captured");
}

// The five tests in their order in one scene, each chosen by the mission-two autopilot while
// pending: the drone is put where the test says and is on its way out of bounds, down to Earth,
// up to the moon or into the station.
TEST_F(GameAutoPilotMissionTwoTest, ThePendingFailureTestsRunInTheirOrder) {
    LoadMissionTwo(false, false);
    ASSERT_TRUE(RunUntil([&] { return Drone() != nullptr; }, 2));
    board->autopilononoff = false;  // the test chooses; the autopilot's own chain stands still
    Frames(2);
    AUtoPilotSpaceBrief* brief = Active().FindScript<AUtoPilotSpaceBrief>();
    ASSERT_NE(brief, nullptr);
    struct Step {
        Vec2 placed;
        bool (*underway)(Vec2 at);
    };
    const Step steps[] = {
        {{0, 2000}, [](Vec2 at) { return at.x < -40; }},      // off the left edge
        {{3000, 2000}, [](Vec2 at) { return at.x > 3040; }},  // off the right edge
        {{0, 1200}, [](Vec2 at) { return at.y < 1160; }},     // down towards Earth
        {{0, 8800}, [](Vec2 at) { return at.y > 8840; }},     // up towards the moon
    };
    F::failuretest = 0;
    for (int n = 0; n < 4; ++n) {
        brief->SelectTarget();
        EXPECT_NEAR(DroneAt().x, steps[n].placed.x, 1e-2f) << "test " << n;
        EXPECT_NEAR(DroneAt().y, steps[n].placed.y, 1e-2f) << "test " << n;
        EXPECT_EQ(F::failuretest, n + 1);
        Seconds(5);
        EXPECT_TRUE(steps[n].underway(DroneAt()))
            << "test " << n << " at " << DroneAt().x << ", " << DroneAt().y;
    }
    // The last: fast into the station beside the build location; the series is over.
    brief->SelectTarget();
    EXPECT_EQ(F::failuretest, F::kNonePending);
    EXPECT_TRUE(RunUntil(
        [&] { return S::damageindicator < 10 || Logged("Loss of Signal, resetting terminal"); },
        10))
        << lines;
}

// Stage 13: the drone launched from the finished station is put over the live moon vehicle and
// docks with it; the vehicle is then put just under the moon's surface, rising, and lands softly.
TEST_F(GameAutoPilotMissionTwoTest, AtStageThirteenTheDroneDocksWithTheMoonVehicleAndItLands) {
    P::SetStationBuild(13);
    P::SetPodBuildAnime(8);
    P::SetStationBuildAnime(1000);
    P::SetMoonLanderBuildAnime(1000);
    P::SetAnimationController(6);
    S::autopilotscenesurvivor = 1;
    S::startselector = 1;
    LoadGame();
    board = Active().FindScript<S>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([&] { return board->landerdocked; }, 40)) << lines;
    EXPECT_EQ(reloads, 0);
    ASSERT_TRUE(RunUntil([&] { return Logged("Landing Complete, lander launch initiated"); }, 30))
        << lines;
    EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace oy
