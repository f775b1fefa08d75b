#pragma once
// A scene: the set of scene objects that one scene builder made, with the services its scripts
// share: the clock (time since the scene loaded), the delayed calls and the physics world.
//
// A builder makes objects and attaches scripts inside a build; the scripts' creation steps run
// when the build is complete, then their activation steps, then (for a loaded scene, with Start)
// their start steps. Objects created later, from a template or by hand, run their creation step
// at once and their start step before their first tick.
//
// Destroy() and scene changes take effect at the end of the current tick; until then the object
// is still there and its handles still read.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/DelayedCalls.hpp"
#include "platform/Math.hpp"
#include "platform/PauseState.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Template.hpp"

namespace oy {

class PhysicsWorld;
class SceneDirector;
class Script;

class Scene {
  public:
    explicit Scene(std::string name, SceneDirector* director = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    // Making and destroying objects. A new object is a root unless a parent is given.
    SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
    SceneObject& Create(const Template& from, Vec3 position, float angle = 0,
                        SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(ObjectHandle object);

    // Groups the creation of several objects so their scripts' creation steps run together once
    // the outermost build ends (scene builders and templates use it).
    class Build {
      public:
        explicit Build(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }
        ~Build() {
            if (--scene_.buildDepth_ == 0) scene_.CompleteBuild();
        }
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;

      private:
        Scene& scene_;
    };

    // Runs the scene-start step of a freshly built scene.
    void Start();

    // Finders. Active objects are preferred; an inactive one is found when no active one fits.
    template <class T>
    T* FindScript() const;
    template <class T>
    std::vector<T*> FindScripts() const;
    SceneObject* FindByName(std::string_view name) const;
    // A name, or a path of names whose first name may stand anywhere ("Rocket/RedesignedRocket").
    SceneObject* FindByPath(std::string_view path) const;
    SceneObject* FindByTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllByTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    // Services shared by the scene's scripts.
    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    DelayedCalls& Calls() { return calls_; }
    const DelayedCalls& Calls() const { return calls_; }
    PhysicsWorld& Physics() { return *physics_; }
    // Why this scene stands still (the in-game menu); the application's reasons are the loop's.
    PauseState& Pause() { return pause_; }
    const PauseState& Pause() const { return pause_; }
    // The director that loaded this scene; scene changes go through it (null in bare tests).
    SceneDirector* Director() const { return director_; }

    // The loop's steps, in the order one frame runs them.
    void BeginFrame() { clock_.BeginFrame(); }
    void PhysicsTick();
    void RunDelayedCalls() { calls_.RunDue(clock_.Time()); }
    void FrameTick();
    // A paused frame's tick: only the scripts that run while paused (Script::RunsWhilePaused).
    void PausedFrameTick();
    void FlushDestroyed();

  private:
    friend class SceneObject;
    void ScriptAttached(Script& script);
    void ActivityChanged(Script& script, bool active);
    void CompleteBuild();
    void RunCreation(Script& script);
    void RunStarts();
    void TickScripts(bool pausedOnly);
    void DestroyNow(SceneObject& object);
    void MarkDestroyPending(SceneObject& object);
    template <class Match>
    SceneObject* FindObject(Match match) const;

    std::string name_;
    SceneDirector* director_;
    Clock clock_;
    PauseState pause_;
    DelayedCalls calls_;
    std::unique_ptr<PhysicsWorld> physics_;  // outlives the objects, whose bodies it holds
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Script*> scripts_;           // every script, in creation order
    std::vector<Script*> awaitingCreation_;  // attached during a build
    std::vector<Script*> awaitingStart_;
    std::vector<ObjectHandle> destroyQueue_;
    int buildDepth_ = 0;
};

template <class T>
std::vector<T*> Scene::FindScripts() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        for (const auto& component : object->Components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* Scene::FindScript() const {
    T* inactive = nullptr;
    for (const auto& object : objects_) {
        if (object->IsDestroyPending()) continue;
        if (T* match = object->Get<T>()) {
            if (object->IsActive()) return match;
            if (!inactive) inactive = match;
        }
    }
    return inactive;
}

}  // namespace oy
