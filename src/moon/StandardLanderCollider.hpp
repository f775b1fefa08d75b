#pragma once
// The lander's docking probe, a trigger on top of it. Touching a moon vehicle's docking box
// ("MoonVehicleDockBox") docks the lander the way the drone docks: the lander stops, stops being
// drawn and is removed, `landerdocked` makes the vehicle the flown craft, and the dock sound
// plays at the probe.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class PhysicsBody;
class Sprite;
class StaticsnVariables;

class StandardLanderCollider : public Script {
  public:
    ObjectHandle landerspritegameobject;  // the lander this probe belongs to (template-supplied)
    Ref<Sprite> landersprite;             // its picture, taken on start
    Ref<PhysicsBody> landerbody;          // its body, taken on start
    Ref<AudioSource> dock;                // the dock sound (template-supplied)
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    static constexpr float kDockVolume = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
