#pragma once
// A script: one behaviour of the game, attached to a scene object. The platform calls its steps:
//
//   OnCreate      once, when the script is created (for a loaded scene: every script's creation
//                 step runs before any script's start step; for an object created later: at once)
//   OnActivate    when its object becomes active in the hierarchy (also right after creation of
//                 an active object), OnDeactivate when it stops being active
//   OnStart       once, before the script's first tick and only while its object is active (for
//                 a loaded scene: the scene-start step, after all creation steps)
//   OnPhysics     every physics tick (50 per second) while active, before the physics step
//   OnFrame       every frame tick (30 per second) while active, after the due delayed calls
//   OnTriggerContact / OnTriggerLeave  a trigger shape of its object began or stopped touching
//                 another object's shape; `other` is that object
//
// Destroying an object or unloading a scene calls no step. Helpers below reach the scene's
// clock, delayed calls, finders and scene changes.

#include <string_view>

#include "platform/Clock.hpp"
#include "platform/Component.hpp"
#include "platform/DelayedCalls.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace oy {

class Script : public Component {
  public:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnStart() {}
    virtual void OnPhysics() {}
    virtual void OnFrame() {}
    virtual void OnTriggerContact(SceneObject& /*other*/) {}
    virtual void OnTriggerLeave(SceneObject& /*other*/) {}

    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }

  protected:
    Script() = default;

    // This script's object and scene.
    SceneObject& Object() const { return Owner(); }
    Transform& OwnTransform() const { return Owner().transform; }
    Scene& GetScene() const { return OwnerScene(); }

    // Time since the scene loaded, and the fixed time steps.
    double Time() const { return GetScene().GetClock().Time(); }
    float FrameDelta() const { return Clock::kFrameDelta; }
    float PhysicsDelta() const { return Clock::kPhysicsDelta; }

    // Delayed calls of this script's own operations, by name.
    template <class T>
    void Schedule(std::string_view name, double seconds, void (T::*operation)()) {
        static_assert(std::is_base_of_v<Script, T>, "schedule the script's own operations");
        GetScene().Calls().Schedule(static_cast<T&>(*this), name,
                                    Time() + (seconds > 0 ? seconds : 0.0), operation);
    }
    void CancelScheduled() { GetScene().Calls().CancelAll(*this); }
    void CancelScheduled(std::string_view name) { GetScene().Calls().Cancel(*this, name); }
    bool IsScheduled(std::string_view name) const {
        return GetScene().Calls().IsScheduled(*this, name);
    }

    // Scene changes, carried out at the end of the frame (see SceneDirector). Without a director
    // (a bare test scene) they are refused with a debug-log line.
    void LoadScene(std::string_view name) const;
    void ReloadScene() const;
    // The name of the scene this script lives in.
    const std::string& SceneName() const { return GetScene().Name(); }

    // Finders of the scene.
    template <class T>
    T* FindScript() const {
        return GetScene().template FindScript<T>();
    }
    SceneObject* Find(std::string_view nameOrPath) const {
        return GetScene().FindByPath(nameOrPath);
    }

  private:
    friend class Scene;
    bool created_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
};

}  // namespace oy
