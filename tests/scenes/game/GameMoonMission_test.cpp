// The last mission played in the "Game" scene from a store with everything built: the drone sinks
// onto the moon vehicle's docking box and docks, the dashboard's main engine climbs the vehicle
// clear of the station, and the vehicle, brought over the moon target upside down (the climb of
// two to three minutes is left out), comes down on the moon. Softly, the crane turns, the lander
// lifts off with the camera and the game is over with the mission complete, back at the main menu
// ten seconds later with the progress reset. Too hard, the touchdown is a moon crash: damage is
// reported, no lander is launched, and the player lifts off and tries again. With
// OY_RENDER_TEST_DUMP=folder the mission's moments are kept as PNGs.

#include <gtest/gtest.h>

#include <string>

#include "launch/CameraScript.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/MoonGameTest.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;
using S = StaticsnVariables;
namespace moon = world::game::moon;

const std::string kEngine = "Canvas/Dashboard/LanderControlPanel/Engine/";

class GameMoonMissionTest : public test::MoonGameTest {
  protected:
    void StoreMore() override { P::SetDroneState("111200"); }  // three drones in their bays
    S& Board() { return *S::Instance(); }

    // The player goes to space, launches the drone of bay 3 and flies it to the vehicle: the
    // flight is left out, the drone is put nose down just above the docking box, sinking onto it.
    void DockTheDrone() {
        // The jump to space loads the scene again, at the station.
        ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/LaunchPanel/Card/SpaceLaunch"));
        ASSERT_TRUE(FramesUntilSceneLoad(60));
        Seconds(1);
        FindVehicle();
        for (const char* control :
             {"Canvas/Dashboard/SpaceLaunch/Bay3", "Canvas/Dashboard/SpaceLaunch/Launch"}) {
            ASSERT_TRUE(input.ClickControl(Active(), control)) << control;
            Seconds(1);
        }
        SceneObject* drone = Active().FindByName(name::kDrone);
        ASSERT_NE(drone, nullptr);
        const Vec3 box = Active().FindByPath(name::kMoonVehicleDockingBox)->transform.Position();
        PhysicsBody& flying = *drone->Get<PhysicsBody>();
        flying.SetPosition({box.x, box.y + 1.2f});
        flying.SetRotation(180);
        flying.SetVelocity({0, -0.5f});
        ASSERT_TRUE(RunUntil([this] { return Board().landerdocked; }, 3));
        // Mission control hands the vehicle over: the flight buttons are locked until then.
        EXPECT_TRUE(Board().allbuttondisabled);
        ASSERT_TRUE(RunUntil([this] { return !Board().allbuttondisabled; }, 30));
    }
    void Click(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(input.ClickControl(Active(), kEngine + button));
    }
    // The climb's end: upside down over the moon target, `below` the landed height and closing
    // on the surface at `speed`, with the engine at its lowest step.
    void ArriveAtTheMoon(float speed, float below) {
        body->SetPosition({world::game::flight::kMoonTarget.x, kLandedY - below});
        body->SetRotation(180);
        body->SetVelocity({0, speed});
        while (S::mainenginethrustlevel > 0.3f) Click("MainDown");
    }

    // A landed vehicle, upside down, stands with its feet 6.75 above its origin.
    static constexpr float kLandedY = moon::kSurfaceY - 6.75f;
};

TEST_F(GameMoonMissionTest, FromTheDockingToTheMissionCompleteAndTheMainMenu) {
    DockTheDrone();
    Seconds(1);
    Shot("mission-docked");
    EXPECT_EQ(Board().camerafocus, focus::kLander);
    EXPECT_TRUE(vehicle->CompareTag(tag::kPlayer));

    const float start = body->Position().y;
    Click("MainUp", 5);
    Seconds(6);
    EXPECT_GT(body->Position().y, start + 20) << "full throttle climbs";
    EXPECT_EQ(S::damageindicator, 10) << "clear of the station above it";
    EXPECT_FALSE(Logged("Damage detected"));
    EXPECT_FALSE(Logged("Catastrophic damage detected"));
    Shot("mission-climb");

    ArriveAtTheMoon(0.4f, 3.25f);
    const ParticleEffect* dust = Active().FindByPath("Moon/MoonDust")->Get<ParticleEffect>();
    ASSERT_TRUE(RunUntil([&] { return S::landery > kLandedY - 1.5f; }, 10));
    EXPECT_TRUE(dust->IsPlaying());
    RunUntil([] { return false; }, 0.6);
    Shot("mission-landing-dust");
    ASSERT_TRUE(RunUntil([&] { return Logged("Landing Complete, lander launch initiated"); }, 5));
    EXPECT_FALSE(Board().mooncrash);

    // The crane turns (about 18 s), the lander is launched with the camera.
    SceneObject* lander = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (lander = Active().FindByName(name::kLander)) != nullptr; }, 30));
    EXPECT_FALSE(Board().landerdocked);
    EXPECT_EQ(Board().camerafocus, focus::kLander);
    EXPECT_FALSE(Board().allbuttondisabled);
    const float seated = lander->transform.Position().y;
    RunUntil([] { return false; }, 2);
    EXPECT_LT(lander->transform.Position().y, seated - 1) << "the lander lifts off the moon";
    EXPECT_NEAR(S::landery, lander->transform.Position().y, 0.5f) << "and is the flown craft";
    Shot("mission-lander-liftoff");

    ASSERT_TRUE(RunUntil([&] { return Board().gameover; }, 3));
    EXPECT_TRUE(Logged("Mission Complete"));
    loop.RunFrame();
    EXPECT_TRUE(Active().FindByName("GameOverText")->IsActiveSelf());
    Shot("mission-complete");

    ASSERT_TRUE(FramesUntilSceneLoad(11 * 60));
    EXPECT_EQ(Active().Name(), "Main");
    EXPECT_EQ(P::GetStationBuild(), 0) << "the game over resets the progress";
    EXPECT_EQ(P::GetMissionOne(), 1);
}

TEST_F(GameMoonMissionTest, AHardLandingIsAMoonCrashAfterWhichThePlayerLiftsOffAndTriesAgain) {
    DockTheDrone();
    ArriveAtTheMoon(4, 10);
    ASSERT_TRUE(RunUntil([&] { return Board().mooncrash; }, 5));
    EXPECT_TRUE(Logged("OVERSPEED VEHICLE DAMAGED"));
    EXPECT_TRUE(Logged("Catastrophic damage detected"));
    RunUntil([] { return false; }, 3.5);
    EXPECT_FALSE(Logged("Landing Complete")) << "no lander launch after a crash";
    EXPECT_FALSE(Board().craneactive);
    EXPECT_FALSE(Board().allbuttondisabled);
    Shot("mission-moon-crash");

    // Upside down, the engine pushes the vehicle off the moon; back down slowly, it lands.
    const float crashed = body->Position().y;
    Click("MainUp", 3);
    RunUntil([] { return false; }, 2);
    EXPECT_LT(body->Position().y, crashed - 1) << "lifted off";
    ArriveAtTheMoon(0.4f, 3.25f);
    EXPECT_TRUE(RunUntil([&] { return Logged("Landing Complete, lander launch initiated"); }, 10));
    EXPECT_TRUE(Board().mooncrash) << "kept until the shared state is reset";
}

}  // namespace
}  // namespace oy
