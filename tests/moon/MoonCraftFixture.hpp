#pragma once
// A small flight scene for a moon craft's scripts (the moon vehicle's or the lander's): the
// blackboard, the dashboard panel (for the throttle steps), a recording log, and the craft at
// `start` with its body (mass 1, no drag), flight model, controls, jets and sounds.
// MoonVehicleTest's vehicle starts docked, as after the drone's docking, and LanderFlightTest's
// lander undocked, as after its launch: both flown; a test flips `landerdocked` to see the
// craft inert.

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "moon/StandardLandardTriggerInputs.hpp"
#include "moon/StandardLanderMovement.hpp"
#include "moon/StandardMoonVehicleMovement.hpp"
#include "moon/StandardMoonVehicleTriggeredInputs.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

template <class Movement, class Controls, bool FlownDocked>
class MoonCraftTest : public StateTest {
  protected:
    using Inputs = Controls;

    void TearDown() override {
        Keyboard::ReleaseAll();
        StateTest::TearDown();
    }

    void Build(Vec3 start) {
        director.Register("Game", [this, start](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            SceneObject& vehicle = scene.CreateObject("Craft");
            vehicle.transform.SetPosition(start);
            body = &vehicle.Add<PhysicsBody>();
            body->SetGravityScale(0);
            mover = &vehicle.Add<Movement>();
            inputs = &vehicle.Add<Inputs>();
            int n = 0;
            const auto supply = [&](auto& thruster) {
                SceneObject& nozzle = scene.CreateObject("Nozzle" + std::to_string(++n), &vehicle);
                thruster.audio = &nozzle.Add<AudioSource>("ThrusterHiss", 1, true);
                for (auto& jet : thruster.particlesystems) {
                    jet = &nozzle.Add<ParticleEffect>(ParticleSettings{});
                }
            };
            for (typename Inputs::NavThruster* t : Thrusters()) supply(*t);
            supply(inputs->mainengine);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        board->landerdocked = FlownDocked;
    }

    // The eight navigation thrusters, in the controls' order.
    std::array<typename Inputs::NavThruster*, 8> Thrusters() const {
        return {&inputs->top1, &inputs->top2,  &inputs->bottom1, &inputs->bottom2,
                &inputs->left, &inputs->right, &inputs->topleft, &inputs->topright};
    }
    // True when all of a thruster's jets play and its sound is on; false when all are out and
    // the sound is off; a mixed state fails the test.
    template <class Thruster>
    static bool Firing(const Thruster& thruster) {
        const bool sound = thruster.audio->IsEnabled();
        for (const auto& jet : thruster.particlesystems) EXPECT_EQ(jet->IsPlaying(), sound);
        return sound;
    }

    Scene& Active() { return *director.Active(); }
    // The gravity scale the flight model sets for the craft at rest at height `y`, the crane
    // turning or not.
    float GravityAt(float y, bool crane) {
        body->SetPosition({0, y});
        body->SetVelocity({0, 0});
        board->craneactive = crane;
        Active().PhysicsTick();
        return body->GravityScale();
    }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    PhysicsBody* body = nullptr;
    Movement* mover = nullptr;
    Inputs* inputs = nullptr;
};

class MoonVehicleTest
    : public MoonCraftTest<StandardMoonVehicleMovement, StandardMoonVehicleTriggeredInputs, true> {
};
class LanderFlightTest
    : public MoonCraftTest<StandardLanderMovement, StandardLandardTriggerInputs, false> {};

}  // namespace oy::test
