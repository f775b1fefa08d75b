#pragma once
// The build location's trigger area. While the first four stages are being delivered (build
// stage 3 or below) it shows the Build button when the drone (tag "Player") arrives carrying a
// payload, with the drop-off instructions on the CommandMod channel, and hides it whenever the
// drone leaves. From stage 4 on its trigger shape is disabled, so it no longer reacts at all.
// No speed is tested: the button is not greyed by speed.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class Shape;
class StaticsnVariables;

class StandardBuildCollider : public GameScript {
  public:
    // Scene-supplied.
    ObjectHandle buildbutton;
    // Found on creation: the blackboard, and the trigger shape on this object.
    Ref<StaticsnVariables> staticsnvariables;
    Shape* buildcollider = nullptr;

    // The trigger reacts while buildstation is at most this (the three pods and the fuel pod).
    static constexpr int kLastPodStage = 3;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;
    void OnTriggerLeave(SceneObject& other) override;
};

}  // namespace oy
