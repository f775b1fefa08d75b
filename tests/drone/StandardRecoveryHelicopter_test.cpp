// The two recovery helicopters in a small scene: the flight out to the landed drone, the hover,
// the hooking with the hook point published at once, the carry home by each helicopter's route,
// the parts shown during a recovery, and the reload with the progress stored.

#include <gtest/gtest.h>

#include <cmath>

#include "drone/StandardRecoveryScript.hpp"
#include "drone/StandardRecoveryScript2.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using H = StandardRecoveryHelicopter;

struct Parts {
    SceneObject* helicopter = nullptr;
    SceneObject* rotor = nullptr;
    SceneObject* audio = nullptr;
    SceneObject* hook = nullptr;
    SceneObject* collider = nullptr;
};

// A helicopter standing on its pad at local x `padX` under a frame at `frame`, parked 1 degree
// nose up, with its rotor, sound (off), hook (hidden) and its base's collider.
Parts AddHelicopter(Scene& scene, Vec2 frame, float padX) {
    Parts parts;
    SceneObject& base = scene.CreateObject("Frame");
    base.transform.SetPosition({frame.x, frame.y, 0});
    parts.helicopter = &scene.CreateObject("Helicopter", &base);
    parts.helicopter->transform.SetLocalPosition({padX, H::kOnPad, 0});
    parts.helicopter->transform.SetLocalEulerAngles({0, 0, 1});
    parts.rotor = &scene.CreateObject("Rotor", parts.helicopter);
    parts.audio = &scene.CreateObject("Sound", parts.helicopter);
    parts.audio->SetActive(false);
    parts.hook = &scene.CreateObject("Hook", parts.helicopter);
    parts.hook->SetActive(false);
    parts.collider = &scene.CreateObject("BaseCollider");
    return parts;
}

class RecoveryHelicopterTest : public test::StateTest {
  protected:
    // Builds helicopter 1 (`second` false) or 2 under a frame at `frame`.
    void Build(bool second, Vec2 frame, float padX) {
        director.Register("Game", [this, second, frame, padX](Scene& scene) {
            ++builds;
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            parts = AddHelicopter(scene, frame, padX);
            if (second) {
                auto& heli = scene.CreateObject("Team").Add<StandardRecoveryScript2>();
                heli.helicopter2 = parts.helicopter->Handle();
                heli.heliroter2 = parts.rotor->Handle();
                heli.heliaudio2 = parts.audio->Handle();
                heli.hook = parts.hook->Handle();
                heli.shipcollider = parts.collider->Handle();
                script = &heli;
            } else {
                auto& heli = scene.CreateObject("Team").Add<StandardRecoveryScript>();
                heli.helicopter = parts.helicopter->Handle();
                heli.heliroter = parts.rotor->Handle();
                heli.heliaudio = parts.audio->Handle();
                heli.hook = parts.hook->Handle();
                heli.hangarcollider = parts.collider->Handle();
                script = &heli;
            }
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();
        board = StaticsnVariables::Instance();
    }

    Transform& Heli() { return parts.helicopter->transform; }
    // Runs frames until `done` holds or `seconds` pass; false when it never held.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (int frames = static_cast<int>(seconds * 30); frames > 0; --frames) {
            if (done()) return true;
            loop.RunFrame();
        }
        return done();
    }

    SceneDirector director;
    GameLoop loop{director};
    int builds = 0;
    StaticsnVariables* board = nullptr;
    StandardRecoveryHelicopter* script = nullptr;
    Parts parts;
};

TEST_F(RecoveryHelicopterTest, WaitsOnItsPadWithTheHookAwayUntilARecovery) {
    Build(false, {0, 3}, 17);
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_EQ(Heli().Position().x, 17);
    EXPECT_FLOAT_EQ(Heli().LocalPosition().y, H::kOnPad);
    EXPECT_FALSE(parts.hook->IsActiveSelf());
    EXPECT_TRUE(parts.collider->IsActiveSelf());
    EXPECT_FALSE(parts.audio->IsActiveSelf());
    EXPECT_FLOAT_EQ(script->helilocation.x, 17);
}

TEST_F(RecoveryHelicopterTest, Helicopter1FliesOutTurnsAtLocalX60AndHoversOverTheDrone) {
    Build(false, {0, 3}, 17);
    S::cmdmodx = -13.4f;
    board->recovery = true;
    loop.RunFrame();
    // During a recovery: the rotor spins 1000 degrees a second, sound and hook on, collider off.
    const float before = parts.rotor->transform.LocalEulerAngles().z;
    loop.RunFrame();
    EXPECT_NE(parts.rotor->transform.LocalEulerAngles().z, before);
    EXPECT_TRUE(parts.audio->IsActiveSelf());
    EXPECT_TRUE(parts.hook->IsActiveSelf());
    EXPECT_FALSE(parts.collider->IsActiveSelf());

    // It climbs to cruise height, flies right as far as x 60 and turns back there.
    ASSERT_TRUE(RunUntil([&] { return Heli().LocalScale().x < 0; }, 20));
    EXPECT_NEAR(Heli().LocalPosition().x, 60, 0.21f);
    EXPECT_NEAR(Heli().LocalPosition().y, H::kCruise, 0.1f);
    EXPECT_NEAR(Heli().LocalEulerAngles().z, H::kFacingBackAngle, 1e-3f);

    // It flies back, levels out over the target (the drone's x + 1.02) and hovers.
    ASSERT_TRUE(RunUntil([&] { return board->hover; }, 20));
    EXPECT_FLOAT_EQ(script->commandmodxposition, -13.4f + H::kTargetAhead);
    EXPECT_LE(Heli().Position().x, script->commandmodxposition);
    EXPECT_GT(Heli().Position().x, script->commandmodxposition - H::kFlyStep - 0.01f);
    EXPECT_LE(Quaternion::FromEuler(Heli().LocalEulerAngles()).z, 0);
    EXPECT_FALSE(board->hooked);
}

TEST_F(RecoveryHelicopterTest, HooksAtHeight1Point05AndPublishesTheHookPointAtOnce) {
    Build(false, {0, 3}, 17);
    S::cmdmodx = -13.4f;
    board->recovery = true;
    ASSERT_TRUE(RunUntil([&] { return board->hooked; }, 40));
    EXPECT_LE(Heli().LocalPosition().y, H::kHookHeight);
    EXPECT_GT(Heli().LocalPosition().y, H::kHookHeight - H::kClimbStep);
    const Vec3 at = Heli().Position();
    EXPECT_FLOAT_EQ(S::helix, at.x - 1.3f);
    EXPECT_FLOAT_EQ(S::heliy, at.y - 4.92f);
}

TEST_F(RecoveryHelicopterTest, Helicopter1IsHomeAtOnceNearThePadAndReloadsWithTheProgressStored) {
    Build(false, {0, 3}, 17);
    S::cmdmodx = -13.4f;
    S::startselector = 1;
    S::buildstation = 1;
    S::lives = 1;
    S::compA = 50;
    AnimationController::animator = 1;
    AnimationController::drone2buildstatelander = 9;
    StandardSatelliteControl::satdiff = 2;
    board->recovery = true;
    // Hooked at x -12.4, it is home at once (x <= 30.5, y <= 8): the next tick reloads the scene.
    ASSERT_TRUE(RunUntil([&] { return board->hooked; }, 40));
    const float hookedAt = S::heliy;
    ASSERT_TRUE(RunUntil([&] { return builds == 2; }, 0.2)) << "the scene reloads";
    EXPECT_EQ(S::heliy, hookedAt) << "no carrying on the way home";
    EXPECT_EQ(S::startselector, 0);
    EXPECT_EQ(PlayerPrefsManager::GetStationBuild(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetLives(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetCompA(), 50);
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetDrone2BuildStatLander(), 9);
    EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 2);
    // The blackboard refills nothing: the rocket's tanks stay empty for the pad to fuel.
    EXPECT_EQ(S::rocketstage1fuel, 0);
    EXPECT_FALSE(StaticsnVariables::Instance()->recovery);
    for (int i = 0; i < 60; ++i) loop.RunFrame();
    EXPECT_EQ(builds, 2) << "one reload only";
}

TEST_F(RecoveryHelicopterTest, Helicopter2TurnsPastTheTargetAndCarriesTheDroneWestToItsDock) {
    Build(true, {2389, 6.34f}, 0);
    S::cmdmodx = 2399.6f;
    board->recovery2 = true;
    ASSERT_TRUE(RunUntil([&] { return Heli().LocalScale().x < 0; }, 20));
    EXPECT_NEAR(Heli().Position().x, 2399.6f + H::kTargetAhead + 5, 0.21f);
    ASSERT_TRUE(RunUntil([&] { return board->hooked2; }, 20));
    EXPECT_FALSE(board->hooked) << "helicopter 1's flags are left alone";

    // Carrying: it climbs to 13.1 over its frame while flying west, never past x 2127.
    ASSERT_TRUE(RunUntil([&] { return Heli().Position().x <= 2200; }, 40));
    EXPECT_NEAR(Heli().LocalPosition().y, H::kCarry, 0.1f);
    EXPECT_FLOAT_EQ(S::helix2, Heli().Position().x - 1.3f);
    // Home over the dock at x <= 2127 once down at y <= 0, the drone 4.92 below: the scene
    // reloads. The hook point it published last tells where the helicopter stopped.
    ASSERT_TRUE(RunUntil([&] { return builds == 2; }, 40));
    const float homeX = S::helix2 + 1.3f;
    EXPECT_LE(homeX, StandardRecoveryScript2::kHomeX);
    EXPECT_GT(homeX, StandardRecoveryScript2::kHomeX - H::kCarryStep - 0.01f);
    EXPECT_LE(S::heliy2 + 4.92f, 0);
    EXPECT_GT(S::heliy2 + 4.92f, -H::kClimbStep - 0.01f);
}

TEST_F(RecoveryHelicopterTest, AfterTheRecoveryFlagClearsTheHookHidesAndTheColliderReturns) {
    Build(false, {0, 3}, 17);
    board->recovery = true;
    loop.RunFrame();
    board->recovery = false;
    const Vec3 at = Heli().Position();
    loop.RunFrame();
    EXPECT_FALSE(parts.hook->IsActiveSelf());
    EXPECT_TRUE(parts.collider->IsActiveSelf());
    loop.RunFrame();
    EXPECT_EQ(Heli().Position().y, at.y) << "no flight without a recovery";
}

}  // namespace
}  // namespace oy
