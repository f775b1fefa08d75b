// The moon as the "Game" scene builds it, from a store with the moon vehicle built: the surface
// lies under the whole play area and shows only near the moon; the live moon vehicle, docked and
// coming down on it upside down, lands softly and the game ends with the mission complete once its
// crane has turned and the lander has lifted off (flown by the dashboard like the vehicle), or
// lands too fast and crashes. With OY_RENDER_TEST_DUMP=folder the moon, the landing and the
// lander's lift-off are kept as PNGs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "launch/CameraScript.hpp"
#include "moon/StandardLandardTriggerInputs.hpp"
#include "moon/StandardMoonLand.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Shape.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/ui/Slider.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/MoonGameTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
namespace layout = world::game::moon;

class GameMoonTest : public test::MoonGameTest {
  protected:
    void SetUp() override {
        MoonGameTest::SetUp();
        board = Active().FindScript<S>();
    }

    // The vehicle docked and flown, upside down over the moon target, coasting up towards the
    // surface at `speed` from `height`; the camera follows it in the half-turned view.
    void Approach(float speed, float height = 9990) {
        board->landerdocked = true;
        board->camerafocus = focus::kLander;
        // The view of a docking with the vehicle: half turned, zoomed in.
        camera = Active().FindScript<CameraScript>();
        CameraScript::rotate180 = false;
        camera->FourRotate();
        camera->ThreeButton();
        body->SetPosition({1550, height});
        body->SetRotation(180);
        body->SetVelocity({0, speed});
    }

    // A soft landing, flown with the dashboard showing the vehicle's (and the lander's) panels
    // as the drone's docking leaves it, up to the lander's launch: the lander, or null.
    SceneObject* LaunchLander() {
        Approach(0.4f, 9997);
        board->dashtoggle = false;
        Active().FindScript<DashBoardScript>()->DashToggleManual();
        Overview(2, CameraScript::kOffsetYRange);
        SceneObject* lander = nullptr;
        RunUntil(
            [&] {
                lander = Active().FindByName(name::kLander);
                return lander != nullptr;
            },
            60);
        return lander;
    }
    // The lander's distance below the moon's surface line.
    static float Gap(const SceneObject& lander) {
        return layout::kSurfaceY - lander.transform.Position().y;
    }

    // Widens the view for a picture: zoomed out, over the vehicle's middle, `ahead` units towards
    // the moon.
    void Overview(float zoom, float ahead) {
        camera->nearfar->SetValue(zoom);
        camera->offsetsliderx->SetValue(5);
        camera->offsetslidery->SetValue(ahead);
    }

    S* board = nullptr;
    CameraScript* camera = nullptr;
};

TEST_F(GameMoonTest, TheSurfaceCoversThePlayAreaAndTheTerrainShowsOnlyNearTheMoon) {
    SceneObject* surface = Active().FindByPath(name::kMoonLand);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->CompareTag(tag::kMoonLand));
    ASSERT_NE(surface->Get<StandardMoonLand>(), nullptr);
    const TriggerShape* trigger = surface->Get<TriggerShape>();
    ASSERT_NE(trigger, nullptr);
    const float x = surface->transform.Position().x;
    EXPECT_LT(x - trigger->Size().x * 0.5f, -200) << "the play area's left end";
    EXPECT_GT(x + trigger->Size().x * 0.5f, 3300) << "its right end";
    EXPECT_FLOAT_EQ(surface->transform.Position().y, layout::kSurfaceY);

    SceneObject* terrain = Active().FindByPath(std::string(name::kMoon) + "/Terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_FALSE(terrain->IsActiveSelf()) << "at the station";
    Approach(0, 9997);
    Overview(CameraScript::kZoomRange, CameraScript::kOffsetYRange);
    RunUntil([&] { return terrain->IsActiveSelf(); }, 0.2);
    EXPECT_TRUE(terrain->IsActiveSelf()) << "with the camera at the moon";
    Shot("moon-surface");
}

TEST_F(GameMoonTest, ASoftLandingRaisesDustAndEndsTheGameWithTheMissionComplete) {
    Approach(0.4f, 9997);
    Overview(2, CameraScript::kOffsetYRange);
    const ParticleEffect* dust = Active().FindByPath("Moon/MoonDust")->Get<ParticleEffect>();
    ASSERT_TRUE(RunUntil([&] { return S::landery > 9998; }, 15));
    EXPECT_TRUE(dust->IsPlaying()) << "the vehicle raises dust close to the surface";
    RunUntil([] { return false; }, 0.6);
    Shot("moon-landing-dust");

    ASSERT_TRUE(RunUntil([&] { return Logged("Landing Complete, lander launch initiated"); }, 5));
    EXPECT_FALSE(board->mooncrash);
    EXPECT_TRUE(board->allbuttondisabled);

    RunUntil([] { return false; }, 1);  // settling on its feet
    const float landedAt = body->Position().y;
    EXPECT_NEAR(landedAt, layout::kSurfaceY - 6.75f, 0.1f) << "standing on its feet";
    // The crane turns, the landed vehicle becomes scenery and the flying one goes away.
    ASSERT_TRUE(RunUntil([&] { return board->gameover; }, 35));
    EXPECT_TRUE(board->finalmoonlaunch);
    EXPECT_TRUE(Logged("Mission Complete"));
    EXPECT_EQ(Active().FindByName(name::kMoonVehicle), nullptr);
    const SceneObject* scenery = Active().FindByName(name::kLandedMoonVehicle);
    ASSERT_NE(scenery, nullptr);
    EXPECT_NEAR(scenery->transform.Position().y, landedAt, 1e-3);
    loop.RunFrame();
    EXPECT_TRUE(Active().FindByName("GameOverText")->IsActiveSelf());
    Shot("moon-mission-complete");
}

TEST_F(GameMoonTest, TheLanderLiftsOffTheLandedVehicleBeforeTheGameIsOver) {
    SceneObject* lander = LaunchLander();
    ASSERT_NE(lander, nullptr);
    EXPECT_EQ(lander->Name(), name::kLander);
    EXPECT_EQ(board->camerafocus, focus::kLander) << "the camera follows the lander";
    EXPECT_FALSE(board->landerdocked);
    EXPECT_FALSE(board->gameover);
    const float launchedAt = Gap(*lander);
    EXPECT_LT(launchedAt, 15) << "on the landed vehicle's deck";

    // The raised engine carries it away from the moon under its burning main engine.
    RunUntil([] { return false; }, 1.5);
    const float lifted = Gap(*lander);
    EXPECT_GT(lifted, launchedAt + 3);
    const auto& inputs = *lander->Get<StandardLandardTriggerInputs>();
    // Its thrusters: one flame each, the one of the main engine (under the lander) burning.
    for (const char* nozzle :
         {"Top1Thruster", "Top2Thruster", "Bottom1Thruster", "Bottom2Thruster", "LeftThruster",
          "RightThruster", "TopLeftThruster", "TopRightThruster", "MainEngine"}) {
        const SceneObject* place = Active().FindByPath(std::string(name::kLander) + "/" + nozzle);
        ASSERT_NE(place, nullptr) << nozzle;
        int flames = 0;
        for (const SceneObject* child : place->transform.Children()) {
            flames += child->Get<ParticleEffect>() != nullptr;
        }
        EXPECT_EQ(flames, 1) << nozzle;
    }
    EXPECT_LT(Active().FindByPath("StandardLander/MainEngine")->transform.LocalPosition().y, -1);
    EXPECT_TRUE(inputs.mainengine.particlesystems[0]->IsPlaying());
    EXPECT_TRUE(inputs.mainengine.audio->IsEnabled());
    EXPECT_NEAR(S::landery, lander->transform.Position().y, 0.5f) << "the read-outs follow it";
    Shot("lander-lift-off");
    ASSERT_TRUE(RunUntil([&] { return board->gameover; }, 4));
    EXPECT_GT(Gap(*lander), lifted + 5) << "still climbing away at the game over";
}

TEST_F(GameMoonTest, TheDashboardsButtonsTurnAndThrustTheLander) {
    SceneObject* lander = LaunchLander();
    ASSERT_NE(lander, nullptr);
    const std::string panel = "Canvas/Dashboard/LanderControlPanel/";
    const float heading = lander->transform.EulerAngles().z;
    const int fuel = S::navigationalThrustersfuel;
    ASSERT_TRUE(input.PressControl(Active(), panel + "Thrusters/TopLeft"));
    Seconds(0.5);
    ASSERT_TRUE(input.ReleaseControl(Active(), panel + "Thrusters/TopLeft"));
    float turned = heading - lander->transform.EulerAngles().z;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 75 * 0.5f, 3) << "clockwise at 75 degrees a second";
    EXPECT_LT(S::navigationalThrustersfuel, fuel - 40);

    // Its own right thruster pushes it left along its own axes, whatever its heading (the main
    // engine pushes along its own up, the moon's pull hardly counts).
    const Vec2 before = lander->Get<PhysicsBody>()->Velocity();
    ASSERT_TRUE(input.PressControl(Active(), panel + "Thrusters/Right"));
    Seconds(0.5);
    Shot("lander-thrusters");
    ASSERT_TRUE(input.ReleaseControl(Active(), panel + "Thrusters/Right"));
    const Vec2 gained = lander->Get<PhysicsBody>()->Velocity() - before;
    const float a = lander->transform.EulerAngles().z * 3.14159265f / 180;
    const Vec2 ownLeft{-std::cos(a), -std::sin(a)};
    EXPECT_GT(gained.x * ownLeft.x + gained.y * ownLeft.y, 1) << "about 2 units/s in 0.5 s";
}

TEST_F(GameMoonTest, AFastTouchdownIsAMoonCrashAndStartsNoLaunch) {
    Approach(4);
    ASSERT_TRUE(RunUntil([&] { return board->mooncrash; }, 5));
    EXPECT_TRUE(Logged("OVERSPEED VEHICLE DAMAGED"));
    RunUntil([] { return false; }, 5);
    EXPECT_FALSE(board->craneactive);
    EXPECT_FALSE(board->gameover);
}

}  // namespace
}  // namespace oy
