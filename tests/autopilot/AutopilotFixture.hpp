#pragma once
// A small space scene for the space autopilot: the drone of the flight tests (body, flight model,
// controls) in space with its named child "CommandMod" and the half-turned "CommandMod/Inverse",
// the three targets, optionally a satellite "satellite1" with a body, and the autopilot itself.
// Tick() runs one of the autopilot's physics ticks alone (the drone does not move); Fly() runs
// the game loop, so the drone flies on the thruster flags the autopilot sets.

#include <cmath>
#include <string>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/AutopilotSpace.hpp"
#include "drone/DroneFixture.hpp"
#include "platform/DebugLog.hpp"
#include "state/SceneNames.hpp"
#include "state/TankSizes.hpp"

namespace oy::test {

class AutopilotTest : public DroneTest {
  protected:
    static constexpr Vec2 kSpaceTarget{2985, 5000};
    static constexpr Vec2 kSpaceFuel{3000, 5013};
    static constexpr Vec2 kEarthTarget{-12, 2.52f};

    // The scene with the drone at `start` turned to `heading`; the switch on. With
    // `placementToo` the scene also carries the placement autopilot, as the game scene does.
    void BuildAt(Vec2 start, float heading, bool placementToo = false) {
        Build({start.x, start.y, 0});
        body->SetRotation(heading);
        SceneObject& named = Active().CreateObject(name::kCommandMod, &body->Owner());
        Active().CreateObject(name::kInverse, &named).transform.SetLocalEulerAngles({0, 0, 180});
        if (placementToo) Active().CreateObject("AUtoPilotSpaceBrief").Add<AUtoPilotSpaceBrief>();
        pilot = &Active().CreateObject(name::kAutopilotSpace).Add<AutopilotSpace>();
        pilot->spacetarget = Marker("SpaceTarget", kSpaceTarget);
        pilot->spacefuel = Marker("FuelSupply", kSpaceFuel);
        pilot->earthtarget = Marker("EarthTarget", kEarthTarget);
        StaticsnVariables::damageindicator = 10;
        StaticsnVariables::navigationalThrustersfuel = tank::kThrusters;
        StaticsnVariables::multilandermainenginefuel = tank::kMainEngine;
        loop.RunFrame();  // the autopilot's start step
        board->autopilononoff = true;
    }
    ObjectHandle Marker(const char* name, Vec2 at) {
        SceneObject& marker = Active().CreateObject(name);
        marker.transform.SetPosition({at.x, at.y, 0});
        return marker.Handle();
    }
    // "satellite1" at `at`, drifting at `vx`.
    PhysicsBody& AddSatellite(Vec2 at, float vx) {
        SceneObject& sat = Active().CreateObject(std::string(name::kSatellite1));
        sat.transform.SetPosition({at.x, at.y, 0});
        PhysicsBody& satBody = sat.Add<PhysicsBody>();
        satBody.SetGravityScale(0);
        satBody.SetVelocity({vx, 0});
        return satBody;
    }
    // Acquires now (as `inspace` does) and chooses by the blackboard as it stands.
    void Acquire() {
        board->inspace = true;
        Tick();
    }
    void Tick() { pilot->OnPhysics(); }
    void Fly(double seconds) {
        const double until = Active().GetClock().Time() + seconds;
        while (Active().GetClock().Time() < until) loop.RunFrame();
    }
    template <class Done>
    bool FlyUntil(Done done, double limit) {
        const double until = Active().GetClock().Time() + limit;
        while (!done() && Active().GetClock().Time() < until) loop.RunFrame();
        return done();
    }
    Vec2 At() const { return body->Position(); }
    // The four navigation flags the controllers write, as "udlr" letters set.
    std::string Flags() const {
        std::string out;
        if (board->navthrustup) out += 'u';
        if (board->navthrustdown) out += 'd';
        if (board->navthrustleft) out += 'l';
        if (board->navthrustright) out += 'r';
        return out;
    }
    // The manoeuvre switched on, by name ("" for none).
    std::string Manoeuvre() const {
        std::string out;
        if (pilot->dockpayload) out += "deliver";
        if (pilot->land) out += "land";
        if (pilot->chasesat) out += "chase";
        if (pilot->fuelup) out += "refuel";
        return out;
    }
    int SelectLines() const {
        int count = 0;
        for (const std::string& line : DebugLog::Lines()) {
            if (line.rfind("AutopilotSpace: build stage", 0) == 0) ++count;
        }
        return count;
    }

    AutopilotSpace* pilot = nullptr;
};

}  // namespace oy::test
