#pragma once
// What the two recovery helicopters share: the flight that fetches a drone landed on the
// helicopter's recovery zone and brings it home, one step per physics tick, and the reload of
// the scene on the launch pad once it is home.
//
// The helicopter (a child of a parent frame that stands still) is steered by its local height
// (local position y above the frame), its world x and y, its facing (local scale x: 1 forward, to
// the right; -1 back) and its tilt value, the z component of its local rotation quaternion
// (positive nose up; -0.04 or less leaning forward). To tilt is to turn by kTiltRate degrees a
// second about the screen axis; every move is along the world axes, in world units per tick.
//
// Phases, while the zone's recovery flag is set: fly out (climb off the pad to kCruise, lean
// forward, fly right to the turn point, face back, fly left to the target, the drone's x +
// kTargetAhead, level out and set `hover`), lower (descend to kHookHeight and set `hooked`),
// carry (the hook point, kHookBelow below and kHookBehind behind the helicopter, is published for
// the drone's flight model every tick from the hooking on; climb, fly left and descend home by
// the helicopter's Route), and home (`launchcycle`), which stores the progress and reloads the
// scene with `startselector` 0 on the next tick. While the flag is set the rotor spins, the
// sound and the hook are on and the base's collider is off (so the carried drone passes through
// it); otherwise the hook is hidden and the collider is on.
//
// StandardRecoveryScript (helicopter 1, by the pad) and StandardRecoveryScript2 (helicopter 2,
// on the ship) differ by their Route and the names of their parts.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StandardLaunchReload;
class StaticsnVariables;

class StandardRecoveryHelicopter : public GameScript {
  public:
    float commandmodxposition = 0;  // the target x: the drone's x + kTargetAhead
    // The start pose, recorded at scene start.
    Vec3 helilocation;
    Quaternion helirotation;
    // Found on creation.
    Ref<StandardLaunchReload> launchreload;
    Ref<StaticsnVariables> staticsnvariables;
    // Home: set once the drone is back; the next tick reloads the scene (once: int2).
    bool launchcycle = false;
    int launchcycleint = 0;
    int int1 = 0;
    int int2 = 1;

    static constexpr float kTargetAhead = 1.02f;
    static constexpr float kTiltRate = -10;          // degrees per second
    static constexpr float kLeanForward = -0.04f;    // tilt value of a forward lean
    static constexpr float kLeanBack = 0.04f;        // tilt value kept while flying back
    static constexpr float kFacingBackAngle = 4.7f;  // local rotation when turning back, degrees
    static constexpr float kRotorRate = 1000;        // degrees per second
    // Local heights: standing on the pad, cruising, hooking, carrying.
    static constexpr float kOnPad = -0.15f;
    static constexpr float kCruise = 1.84f;
    static constexpr float kHookHeight = 1.05f;
    static constexpr float kCarry = 13.1f;
    // Steps per tick, world units.
    static constexpr float kClimbStep = 0.1f;
    static constexpr float kFlyStep = 0.2f;
    static constexpr float kCarryStep = 0.18f;
    static constexpr float kSlowCarryStep = 0.1f;
    // The hook point, from the helicopter's origin.
    static constexpr float kHookBehind = 1.3f;
    static constexpr float kHookBelow = 4.92f;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

  protected:
    // Where a helicopter turns and how it comes home; world x and y unless named local.
    struct Route {
        bool StaticsnVariables::*recovery;
        bool StaticsnVariables::*hover;
        bool StaticsnVariables::*hooked;
        bool StaticsnVariables::*unhooked;
        float* hookx;  // the hook point's blackboard values
        float* hooky;
        bool turnAtLocalX;  // turn at local x turnPoint, or at the target x + turnPoint
        float turnPoint;
        float climbRightOf;  // carrying, climb to kCarry while right of this
        float fastLeftTo;    // fly left by kCarryStep while right of this
        float homeX;         // fly left by kSlowCarryStep while right of this; home at or left
        float homeY;         // descend while above this; home at or below
    };
    // The helicopter's scene parts, named by each helicopter's own fields.
    struct Parts {
        ObjectHandle* helicopter;
        ObjectHandle* rotor;
        ObjectHandle* audio;
        ObjectHandle* hook;
        ObjectHandle* baseCollider;
    };
    explicit StandardRecoveryHelicopter(const Route& route) : route_(route) {}
    virtual Parts Bound() = 0;

  private:
    void ShowRecoveryParts(bool recovering);
    void FlyOut(StaticsnVariables& board, Transform& heli);
    void Lower(StaticsnVariables& board, Transform& heli);
    void Carry(Transform& heli);
    void PublishHookPoint(const Transform& heli);
    void Tilt(Transform& heli);
    float TiltValue(const Transform& heli) const;
    void ReloadLaunch();

    Route route_;
};

}  // namespace oy
