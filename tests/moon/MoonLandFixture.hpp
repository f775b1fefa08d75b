#pragma once
// A small moon scene for the landing's scripts: the blackboard, the dashboard (the throttle
// steps), a recording log, the surface at height 10007 with its touchdown trigger and
// StandardMoonLand (its dust, landed-vehicle scenery with two drawn parts, the lander marker
// and a lander template that names what it creates "TestLander"), a stand-in for the flown moon
// vehicle named "MoonVehicle", and a crane stand-in that sets `moonlanded` a fixed time after
// `craneactive`, as the vehicle's crane does when its turn is over.

#include <gtest/gtest.h>

#include "dashboard/DashBoardScript.hpp"
#include "moon/StandardMoonLand.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/Sprite.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

// Sets `moonlanded` kTurnSeconds after it first sees `craneactive`.
class CraneStandIn : public Script {
  public:
    static constexpr double kTurnSeconds = 18;
    void OnFrame() override {
        StaticsnVariables* board = StaticsnVariables::Instance();
        if (!board->craneactive) return;
        if (startedAt < 0) startedAt = Time();
        if (Time() - startedAt >= kTurnSeconds) board->moonlanded = true;
    }
    double startedAt = -1;
};

class MoonLandTest : public StateTest {
  protected:
    static constexpr float kSurfaceY = 10007;

    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            scene.CreateObject("Crane").Add<CraneStandIn>();

            SceneObject& surface = scene.CreateObject("MoonLand");
            surface.SetTag(tag::kMoonLand);
            surface.transform.SetPosition({1500, kSurfaceY, 0});
            surface.Add<TriggerShape>(ShapeKind::Box, Vec2{400, 1.3f}, Vec2{0, 0.35f});
            land = &surface.Add<StandardMoonLand>();
            land->boink = &surface.Add<AudioSource>("Boink");
            land->moondustpart =
                &scene.CreateObject("Dust").Add<ParticleEffect>(ParticleSettings{});
            land->moondust = land->moondustpart->Owner().Handle();
            land->moondustlanderpart =
                &scene.CreateObject("DroneDust").Add<ParticleEffect>(ParticleSettings{});
            land->moondustlander = land->moondustlanderpart->Owner().Handle();

            SceneObject& scenery = scene.CreateObject("LandedMoonVehicle");
            for (const char* part : {"Stage", "Crane"}) {
                land->moonvehicelsprite.push_back(
                    &scene.CreateObject(part, &scenery).Add<Sprite>(nullptr));
            }
            SceneObject& marker = scene.CreateObject("Lander", &scenery);
            marker.transform.SetLocalPosition({0, 4, 0});
            marker.Add<Sprite>(nullptr);
            land->lander = marker.Handle();
            land->moonvehicle = scenery.Handle();
            land->landerlive = {"TestLander", [](SceneObject&) {}};

            SceneObject& live = scene.CreateObject(name::kMoonVehicle);
            live.transform.SetPose({1520, 10000.25f, 0}, 180);
        });
        Reload();
    }

    // A fresh scene, with the class-wide values back at their start.
    void Reload() {
        ClassValuesRegistry::ResetAll();
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        loop.RunFrame();
    }

    Scene& Active() { return *director.Active(); }
    // A craft tagged "Player" touching the surface now.
    void Touchdown() {
        SceneObject& craft = Active().CreateObject("Craft");
        craft.SetTag(tag::kPlayer);
        land->OnTriggerContact(craft);
    }
    // The moon vehicle touching down at (vx, vy).
    void VehicleTouchdown(float vx, float vy) {
        board->landerdocked = true;
        StaticsnVariables::landerxvelocity = vx;
        StaticsnVariables::landeryvelocity = vy;
        Touchdown();
    }
    void Seconds(double seconds) {
        const double until = Active().GetClock().Time() + seconds;
        while (Active().GetClock().Time() < until - 1e-9) loop.RunFrame();
    }
    // Runs frames until `done` or `limit` seconds; true when done.
    template <class Done>
    bool RunUntil(Done done, double limit) {
        const double until = Now() + limit;
        while (!done() && Now() < until) loop.RunFrame();
        return done();
    }
    double Now() { return Active().GetClock().Time(); }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    StandardMoonLand* land = nullptr;
};

}  // namespace oy::test
