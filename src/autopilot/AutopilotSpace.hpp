#pragma once
// The space autopilot: flies the drone ("CommandMod") unattended once it is in space. It chooses
// a manoeuvre from the build stage and what the drone carries (deliver the payload to the build
// location, return to Earth, chase a satellite, refuel at the station), turns the drone to the
// heading the manoeuvre needs and holds the drone's velocity inside speed bands by switching the
// navigation thrusters on and off through the blackboard's thruster flags, as a player holding
// the thruster buttons would. It presses the station builder's Build button when the drone with
// its payload is at the build location, and after each capture, delivery or refuelling it resets
// itself and chooses anew. All its work runs on the physics tick.
//
// The four manoeuvres (DeliveryManoeuvre, ReturnToEarthManoeuvre, ChaseManoeuvre,
// RefuelManoeuvre) work on this class's public state: they request a heading, switch the
// velocity controllers and set their bands, and at a few points set the drone's velocity or
// position directly. Each pair of a switch and its integer partner is kept as one bool here.
//
// Units: world units and world units per second; headings are the drone's angle about the
// screen axis in degrees, 0 to 360. The controllers act only at exactly 0, 90, 180 or 270.
//
// The take-over: the autopilot flies only while the autopilot switch (`autopilononoff`) is on.
// The player may switch it off at any moment to fly on by hand; the autopilot then lets go of
// every thruster flag it holds, once, and forgets its manoeuvre. Switched on again, it acquires
// anew from wherever the drone is. (Without this the autopilot would keep rewriting the thruster
// flags every tick and the player's buttons would fight it.)
//
// Mission two: in a scene that also carries the placement autopilot (AUtoPilotSpaceBrief), this
// one flies mission one only (build stages 0 to 3): from stage 4 its target choice stands aside,
// switching every manoeuvre off, and the placement autopilot collects the junk and flies the moon
// mission. Alone in a scene it flies every stage as below.
//
// The refuel reset waits until both tanks have been full at some physics tick since it began
// waiting, not only at its one-second polls (see tanksWereFull_).
//
// When the scene has no "satellite1" (the junk field is not out yet), the chase is replaced by
// the return to Earth, so a drone with nothing to deliver still comes home. When there is no
// "CommandMod" at acquisition, the acquisition is tried again every second until there is one.

#include <string_view>

#include "autopilot/SpeedBands.hpp"
#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class AUtoPilotSpaceBrief;
class PhysicsBody;
class StandardSpaceStationBuilder;
class StaticsnVariables;

class AutopilotSpace : public Script {
  public:
    // Found on creation.
    Ref<StandardSpaceStationBuilder> spacestationbuilder;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<AUtoPilotSpaceBrief> placement;  // the placement autopilot, when the scene carries one
    // Latches (first, second): the reaction fires once when its condition holds and is re-armed
    // once the condition drops.
    int track1 = 0, track2 = 1;  // acquisition on `inspace`
    bool interstatial = false;   // capture-reset request
    int inter1 = 0, inter2 = 1;
    bool interstatial2 = false;  // delivery-reset request
    int inter21 = 0, inter22 = 1;
    bool interstatial3 = false;  // refuel-reset request (fires once per scene)
    int inter31 = 0, inter32 = 1;
    bool interstatial4 = false;  // landing-stop request (fires once per scene)
    int inter41 = 0, inter42 = 1;
    bool acquired = false;  // the manoeuvre step of the tick is enabled
    // Scene-supplied targets.
    ObjectHandle spacetarget;  // the build location's approach point
    ObjectHandle spacefuel;    // the station's refuelling point
    ObjectHandle earthtarget;  // the landing reference on Earth
    // Found at acquisition.
    ObjectHandle player, playerinverse;  // "CommandMod" and "CommandMod/Inverse"
    Ref<PhysicsBody> prb2d;
    ObjectHandle satellite;  // "satellite1", the one the chase follows
    Ref<PhysicsBody> srb2d;
    int gamestatus = 0;  // build stage at the last target choice
    // Manoeuvres: at most one is on.
    bool fuelup = false, chasesat = false, dockpayload = false, land = false;
    // Turn requests: rotate180 turns to heading 0 (read from the half-turned child), rotate90 to
    // 90, rotate270 to 270, rotatesouth to 180.
    bool rotate180 = false, rotate270 = false, rotate90 = false, rotatesouth = false;
    // Velocity controllers.
    bool moveup = false, movedown = false, moveleft = false, moveright = false;
    // Progress of the current manoeuvre.
    bool yproximity = false, xproximity = false, xaligned = false;
    // Speed bands, world units per second.
    float maxx = 0, minx = 0, maxy = 0, miny = 0;
    // The drone's velocity at the start of the manoeuvre step.
    float xvelocity = 0, yvelocity = 0;
    int buildbutton1 = 0, buildbutton2 = 1;  // Build-button latch

    // A turn is reached when the angle it reads lies within this of its heading (limits in).
    static constexpr float kTurnWindow = 1;
    // Seconds between the polls of a waiting reset, and from a reset to the next acquisition.
    static constexpr double kPollDelay = 1;
    static constexpr double kReacquireDelay = 3;
    // Seconds from the arrival at the build location to the builder's Build button.
    static constexpr double kBuildButtonDelay = 1;
    // Navigation thruster fuel below which the drone refuels before it chases.
    static constexpr int kRefuelBelow = 5000;
    // The build stages: up to kLastPayloadOnlyStage only payloads from Earth are delivered (or
    // the drone goes home); up to kLastPodStage the Build button is pressed for a delivery;
    // from kAllBuilt nothing is left to do but coast.
    static constexpr int kLastPayloadOnlyStage = 2;
    static constexpr int kLastPodStage = 3;
    static constexpr int kAllBuilt = 13;
    // The refuel reset waits for both tanks to be at least this full.
    static constexpr int kMainFull = 10000;
    static constexpr int kThrustersFull = 15000;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // ---- Operations (direct or delayed calls of its own) --------------------------------------
    void Acquisition();
    void SelectTarget();
    void DockingResets();
    void StationDockingReset();
    void StationRefuelReset();
    void BuildButton();
    void DelayBuildButton();

    // ---- What the manoeuvres use --------------------------------------------------------------
    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }
    // The drone's position, velocity and heading (0 when there is no drone).
    Vec2 DronePosition() const;
    Vec2 DroneVelocity() const;
    float Heading() const;
    void SetDroneVelocity(Vec2 velocity);
    void PlaceDrone(Vec2 position);
    // To stop horizontal motion: velocity (0, yvelocity); vertical: (xvelocity, 0).
    void StopHorizontal() { SetDroneVelocity({0, yvelocity}); }
    void StopVertical() { SetDroneVelocity({xvelocity, 0}); }
    void HorizontalBand(float min, float max) { minx = min, maxx = max; }
    void VerticalBand(float min, float max) { miny = min, maxy = max; }
    void HorizontalBand(const SpeedBand& band) { HorizontalBand(band.min, band.max); }
    void VerticalBand(const SpeedBand& band) { VerticalBand(band.min, band.max); }
    // The same by axis, for the approaches that treat both axes alike.
    enum class Axis { X, Y };
    void Band(Axis axis, const SpeedBand& band) {
        axis == Axis::X ? HorizontalBand(band) : VerticalBand(band);
    }
    void Stop(Axis axis) { axis == Axis::X ? StopHorizontal() : StopVertical(); }
    float Speed(Axis axis) const {
        const Vec2 v = DroneVelocity();
        return axis == Axis::X ? v.x : v.y;
    }
    // The controller that moves the drone towards + (right, up) or - (left, down) on an axis.
    static bool AutopilotSpace::*Towards(Axis axis, bool plus) {
        if (axis == Axis::X) return plus ? &AutopilotSpace::moveright : &AutopilotSpace::moveleft;
        return plus ? &AutopilotSpace::moveup : &AutopilotSpace::movedown;
    }
    // The position of a scene-supplied target, or false (reported once) when it is missing.
    bool TargetPosition(const ObjectHandle& target, const char* what, Vec2& out);
    // Chooses one manoeuvre and switches the others off.
    void Choose(bool AutopilotSpace::*manoeuvre);

  private:
    // Switches off the turn requests, the controllers, the proximity and alignment switches,
    // the capture and delivery reset requests (re-arming their latches) and the chase.
    void ClearMovementState();
    // While something is docked: schedules `retry` in a second and is true.
    bool WaitWhileDocked(std::string_view name, void (AutopilotSpace::*retry)());
    void ControllersOff() { moveup = movedown = moveleft = moveright = false; }
    void Turns(StaticsnVariables& board);
    void Controllers(StaticsnVariables& board);
    void Manoeuvres();
    // A controller switched off lets go of the two flags it held, once: a thruster left firing
    // would push the drone on long after the approach on that axis is done.
    void ReleaseSwitchedOff(StaticsnVariables& board);
    // The take-over: lets go of the thrusters and forgets the manoeuvre once.
    void LetGo(StaticsnVariables& board);
    // Both tanks at least at kMainFull and kThrustersFull.
    static bool TanksFull();

    bool flying_ = false;  // the switch was on at the last tick
    // Both tanks were full at a physics tick since the refuel reset began waiting. The station's
    // automatic undock fires a thruster as soon as the tanks are full, so a full thruster tank
    // may last less than the reset's one-second poll; without this the reset would wait forever.
    bool tanksWereFull_ = false;
    // The two flags each controller (left, right, up, down) wrote last, while it is on.
    struct Written {
        bool StaticsnVariables::*toward = nullptr;
        bool StaticsnVariables::*away = nullptr;
    };
    Written written_[4];
};

}  // namespace oy
