#pragma once
// A small flight scene for the drone's scripts: the blackboard, the dashboard panel (for the
// throttle steps and the thrust flags), a recording log and banner, the station builder, and a
// drone with its body, flight model, controls, damage script, flames, sounds and damage marks.
// Gravity bands apply as in the game; the drone stands at `start` with no rotation.

#include <array>
#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "drone/StandardCommandModCollision.hpp"
#include "drone/StandardCommandModMover.hpp"
#include "drone/StandardCommandModTriggeredInputs.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class DroneTest : public StateTest {
  protected:
    void Build(Vec3 start) {
        director.Register("Game", [this, start](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            banner = &scene.CreateObject("Banner").Add<RecordingBanner>();
            scene.CreateObject("Builder").Add<StandardSpaceStationBuilder>();
            SceneObject& drone = scene.CreateObject("Drone0");
            drone.transform.SetPosition(start);
            body = &drone.Add<PhysicsBody>();
            body->SetGravityScale(0);
            mover = &drone.Add<StandardCommandModMover>();
            inputs = &drone.Add<StandardCommandModTriggeredInputs>();
            Ref<ParticleEffect>* effects[] = {
                &inputs->top1particlesystem,    &inputs->top2particlesystem,
                &inputs->bottom1particlesystem, &inputs->bottom2particlesystem,
                &inputs->leftparticlesystem,    &inputs->rightparticlesystem,
                &inputs->topleftparticlesystem, &inputs->toprightparticlesystem,
                &inputs->mainparticlesystem};
            Ref<AudioSource>* sounds[] = {
                &inputs->top1audio,    &inputs->top2audio,     &inputs->bottom1audio,
                &inputs->bottom2audio, &inputs->leftaudio,     &inputs->rightaudio,
                &inputs->topleftaudio, &inputs->toprightaudio, &inputs->mainaudio};
            for (int i = 0; i < 9; ++i) {
                SceneObject& nozzle = scene.CreateObject("Nozzle" + std::to_string(i), &drone);
                *effects[i] = &nozzle.Add<ParticleEffect>(ParticleSettings{});
                *sounds[i] = &nozzle.Add<AudioSource>("ThrusterHiss", 1, true);
            }
            collision = &drone.Add<StandardCommandModCollision>();
            for (std::size_t i = 0; i < collision->damage.size(); ++i) {
                collision->damage[i] =
                    scene.CreateObject("Damage" + std::to_string(i + 1), &drone).Handle();
            }
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
    }

    Scene& Active() { return *director.Active(); }
    // The marks shown, in order, as a string of 0 and 1.
    std::string Marks() const {
        std::string out;
        for (const ObjectHandle& mark : collision->damage) out += mark->IsActiveSelf() ? '1' : '0';
        return out;
    }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    RecordingBanner* banner = nullptr;
    PhysicsBody* body = nullptr;
    StandardCommandModMover* mover = nullptr;
    StandardCommandModTriggeredInputs* inputs = nullptr;
    StandardCommandModCollision* collision = nullptr;
};

}  // namespace oy::test
