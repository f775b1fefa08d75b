#pragma once
// A small flight scene for the moon vehicle's scripts: the blackboard, the dashboard panel (for
// the throttle steps), a recording log, and a vehicle at `start` with its body (mass 1, no
// drag), flight model, controls, jets and sounds. The vehicle starts docked, as after the
// drone's docking; a test clears `landerdocked` to see it inert.

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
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

class MoonVehicleTest : public StateTest {
  protected:
    using Inputs = StandardMoonVehicleTriggeredInputs;

    void TearDown() override {
        Keyboard::ReleaseAll();
        StateTest::TearDown();
    }

    void Build(Vec3 start) {
        director.Register("Game", [this, start](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            SceneObject& vehicle = scene.CreateObject("Vehicle");
            vehicle.transform.SetPosition(start);
            body = &vehicle.Add<PhysicsBody>();
            body->SetGravityScale(0);
            mover = &vehicle.Add<StandardMoonVehicleMovement>();
            inputs = &vehicle.Add<Inputs>();
            int n = 0;
            const auto supply = [&](auto& thruster) {
                SceneObject& nozzle = scene.CreateObject("Nozzle" + std::to_string(++n), &vehicle);
                thruster.audio = &nozzle.Add<AudioSource>("ThrusterHiss", 1, true);
                for (auto& jet : thruster.particlesystems) {
                    jet = &nozzle.Add<ParticleEffect>(ParticleSettings{});
                }
            };
            for (Inputs::NavThruster* t : Thrusters()) supply(*t);
            supply(inputs->mainengine);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        board->landerdocked = true;
    }

    // The eight navigation thrusters, in the controls' order.
    std::array<Inputs::NavThruster*, 8> Thrusters() const {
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

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    PhysicsBody* body = nullptr;
    StandardMoonVehicleMovement* mover = nullptr;
    Inputs* inputs = nullptr;
};

}  // namespace oy::test
