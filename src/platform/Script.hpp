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
//                 (none of these steps runs while the game is paused; see RunsWhilePaused)
//   OnTriggerContact / OnTriggerLeave  a trigger shape of its object began or stopped touching
//                 another object's shape; `other` is that object
//
// Destroying an object or unloading a scene calls no step. Helpers below reach the scene's
// clock, delayed calls, finders and scene changes, and state the scene parts a script needs.
//
// Scene parts. What a scene supplies (a button, a sound, another script found in the scene)
// may be missing from it. A script states that it needs a part where it uses it: Need gives
// the part, or null when the scene has none, and the first time for each name it writes one
// debug-log line "<ClassName>: no <what> in this scene; the steps that need it are skipped".
// The script skips those steps and the game goes on. `what` is the part's field name, or the
// class of a script looked up in the scene. Show, Play, Stop, PlayUnlessPlaying,
// SetInteractable, SetValue and ValueOf are the common steps on such a part, done only when it
// is there (a missing slider reads as 0).

#include <string>
#include <string_view>
#include <vector>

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
    // A script whose frame tick goes on while the game is paused (the in-game menu, which
    // closes on Escape); every other script stands still then.
    virtual bool RunsWhilePaused() const { return false; }

    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }

    // The script's class name without its namespace ("DashboardLaunch"), for reports.
    std::string ClassName() const;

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

    // Scene parts (see the top of this file).
    template <class Part>
    Part* Need(Part* part, std::string_view what) {
        if (!part) ReportMissing(what);
        return part;
    }
    template <class Part>
    Part* Need(const Ref<Part>& part, std::string_view what) {
        return Need(part.Get(), what);
    }
    SceneObject* Need(const ObjectHandle& part, std::string_view what) {
        return Need(part.Get(), what);
    }
    // For a part that is not an object or a script (a template): true when it is there.
    template <class Part>
    bool Needs(const Part& part, std::string_view what) {
        if (part) return true;
        ReportMissing(what);
        return false;
    }

    // Activates or deactivates a scene-supplied object.
    void Show(const ObjectHandle& part, bool shown, std::string_view what) {
        if (SceneObject* object = Need(part, what)) object->SetActive(shown);
    }
    // Sounds and particle effects.
    template <class Part>
    void Play(const Ref<Part>& part, std::string_view what) {
        if (Part* found = Need(part, what)) found->Play();
    }
    template <class Part>
    void Stop(const Ref<Part>& part, std::string_view what) {
        if (Part* found = Need(part, what)) found->Stop();
    }
    // Starts a sound unless it is already playing; true when it was started.
    template <class Part>
    bool PlayUnlessPlaying(const Ref<Part>& part, std::string_view what) {
        Part* found = Need(part, what);
        if (!found || found->IsPlaying()) return false;
        found->Play();
        return true;
    }
    // Buttons and sliders.
    template <class Part>
    void SetInteractable(const Ref<Part>& part, bool interactable, std::string_view what) {
        if (Part* found = Need(part, what)) found->SetInteractable(interactable);
    }
    template <class Part>
    void SetValue(const Ref<Part>& part, float value, std::string_view what) {
        if (Part* found = Need(part, what)) found->SetValue(value);
    }
    template <class Part>
    float ValueOf(const Ref<Part>& part, std::string_view what) {
        const Part* found = Need(part, what);
        return found ? found->Value() : 0.0f;
    }

  private:
    friend class Scene;
    // The report of Need: once per name for this script.
    void ReportMissing(std::string_view what);

    std::vector<std::string> reportedMissing_;
    bool created_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
};

}  // namespace oy
