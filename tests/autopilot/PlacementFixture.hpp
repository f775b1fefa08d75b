#pragma once
// A small space scene for the placement autopilots: the blackboard, a recording system log, the
// dashboard (on an inactive object: only the autopilot's calls move it), the station builder, a
// drone "Drone0", a moon vehicle "MoonVehicle" and a lander "StandardLander" with bodies that
// feel no gravity, and the object "AUtoPilotSpaceBrief" with the mission-two autopilot, the three
// junk autopilots and the failure tests, as the game scene carries them. Nothing is captured
// here: a test sets the capture states itself and watches where the drone is placed and when.

#include <gtest/gtest.h>

#include <string>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/AutoPilotFailures.hpp"
#include "autopilot/AutoPilotMinistation.hpp"
#include "autopilot/AutoPilotSatellites.hpp"
#include "autopilot/AutoPilotTelescopes.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class PlacementTest : public StateTest {
  protected:
    static constexpr Vec2 kDroneStart{2000, 3000};
    static constexpr Vec2 kVehicleStart{3020, 4992};
    static constexpr Vec2 kLanderStart{500, 9000};

    void SetUp() override {
        StateTest::SetUp();
        director.Register("Space", [this](Scene& scene) { Build(scene); });
    }
    // Loads the scene with the autopilot on and the drone in focus, its start steps run.
    void Load() {
        ASSERT_TRUE(director.LoadNow("Space"));
        loop.RunFrame();
        Board().autopilononoff = true;
        Board().camerafocus = focus::kDrone;
        StaticsnVariables::damageindicator = 10;
    }

    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        log = &scene.CreateObject("Log").Add<RecordingLog>();
        SceneObject& panels = scene.CreateObject("Panels");
        panels.Add<DashBoardScript>();
        panels.SetActive(false);
        scene.CreateObject("Builder").Add<StandardSpaceStationBuilder>();
        drone = Vehicle(scene, name::kDrone, kDroneStart);
        vehicle = Vehicle(scene, name::kMoonVehicle, kVehicleStart);
        lander = Vehicle(scene, name::kLander, kLanderStart);
        SceneObject& object = scene.CreateObject("AUtoPilotSpaceBrief");
        brief = &object.Add<AUtoPilotSpaceBrief>();
        ministation = &object.Add<AutoPilotMinistation>();
        telescopes = &object.Add<AutoPilotTelescopes>();
        satellites = &object.Add<AutoPilotSatellites>();
        failures = &object.Add<AutoPilotFailures>();
    }
    static PhysicsBody* Vehicle(Scene& scene, std::string_view name, Vec2 at) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition({at.x, at.y, 0});
        PhysicsBody& body = object.Add<PhysicsBody>();
        body.SetGravityScale(0);
        return &body;
    }

    Scene& Active() { return *director.Active(); }
    StaticsnVariables& Board() { return *Active().FindScript<StaticsnVariables>(); }
    double Now() { return Active().GetClock().Time(); }
    void Seconds(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) loop.RunFrame();
    }
    bool Scheduled(const Script& script, std::string_view name) const {
        return director.Active()->Calls().IsScheduled(script, name);
    }
    // The seconds from now until `name` of `script` has run (it is no longer pending), or -1.
    double SecondsUntilRun(const Script& script, std::string_view name, double limit) {
        const double start = Now();
        while (Scheduled(script, name)) {
            if (Now() - start > limit) return -1;
            loop.RunFrame();
        }
        return Now() - start;
    }

    // The pose a placement leaves: position, heading, velocity.
    static void ExpectPlaced(const PhysicsBody& body, const Placement& expected) {
        const Vec3 at = body.Owner().transform.Position();
        EXPECT_NEAR(at.x, expected.position.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.position.y, 1e-3f);
        EXPECT_NEAR(body.Owner().transform.EulerAngles().z, expected.heading, 1e-3f);
        EXPECT_NEAR(body.Velocity().x, expected.velocity.x, 1e-4f);
        EXPECT_NEAR(body.Velocity().y, expected.velocity.y, 1e-4f);
    }
    static Vec2 At(const PhysicsBody& body) {
        const Vec3 at = body.Owner().transform.Position();
        return {at.x, at.y};
    }

    RecordingLog* log = nullptr;
    PhysicsBody* drone = nullptr;
    PhysicsBody* vehicle = nullptr;
    PhysicsBody* lander = nullptr;
    AUtoPilotSpaceBrief* brief = nullptr;
    AutoPilotMinistation* ministation = nullptr;
    AutoPilotTelescopes* telescopes = nullptr;
    AutoPilotSatellites* satellites = nullptr;
    AutoPilotFailures* failures = nullptr;
    SceneDirector director;
    GameLoop loop{director};
};

}  // namespace oy::test
