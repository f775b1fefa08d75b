// The moon as the "Game" scene builds it, from a store with the moon vehicle built: the surface
// lies under the whole play area and shows only near the moon; the live moon vehicle, docked and
// coming down on it upside down, lands softly and the game ends with the mission complete once its
// crane has turned and the lander has flown, or lands too fast and crashes. With
// OY_RENDER_TEST_DUMP=folder the moon and the landing are kept as PNGs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "launch/CameraScript.hpp"
#include "moon/StandardMoonLand.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Shape.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/Slider.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;
using S = StaticsnVariables;
namespace layout = world::game::moon;

class GameMoonTest : public test::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Station and moon vehicle complete: the game starts with the live vehicle.
        P::SetStationBuild(13);
        P::SetPodBuildAnime(8);
        P::SetStationBuildAnime(1000);
        P::SetMoonLanderBuildAnime(1000);
        P::SetAnimationController(6);
        LoadGame();
        Seconds(1);  // the game flow creates the live vehicle
        board = Active().FindScript<S>();
        vehicle = Active().FindByName(name::kMoonVehicle);
        ASSERT_NE(vehicle, nullptr);
        body = vehicle->Get<PhysicsBody>();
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
    void Shot(const std::string& name) {
        const char* folder = std::getenv("OY_RENDER_TEST_DUMP");
        if (!folder) return;
        OffscreenTarget target(1280, 720);
        RenderContext context(target.Renderer());
        SceneRenderer().Draw(Active(), context);
        target.SavePng(std::string(folder) + "/" + name + ".png");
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
    SceneObject* vehicle = nullptr;
    PhysicsBody* body = nullptr;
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
