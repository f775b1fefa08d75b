#pragma once
// The scenes of the program, registered by name, and the one that is loaded. Scripts ask for a
// scene change (load by name, reload the active one); the change happens at the end of the
// frame, when the loop calls ApplyPending(): the old scene with all its objects, scripts and
// pending delayed calls goes, the new one is built and started. Class-wide (static) values of
// the game's classes are untouched by this, so they carry over; the request to keep the screen
// awake does not (AppServices), nor the in-game menu's pause (the scene's own).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.hpp"

namespace oy {

using SceneBuilder = std::function<void(Scene&)>;

class SceneDirector {
  public:
    SceneDirector() = default;
    ~SceneDirector();
    SceneDirector(const SceneDirector&) = delete;
    SceneDirector& operator=(const SceneDirector&) = delete;

    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Requests, carried out by ApplyPending(); the last request of a frame wins. An unknown
    // name is refused with a debug-log line and the active scene stays.
    void Load(std::string_view name);
    void ReloadActive();
    bool HasPending() const { return !pending_.empty(); }

    // Builds and starts a scene at once (the program's first scene, tests). False when unknown.
    bool LoadNow(std::string_view name);
    // Carries out a pending request; true when a new scene was loaded.
    bool ApplyPending();

    Scene* Active() const { return active_.get(); }
    // How many scenes were loaded so far (a reload counts).
    int LoadCount() const { return loads_; }

  private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    const Entry* FindEntry(std::string_view name) const;

    std::vector<Entry> scenes_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    int loads_ = 0;
};

}  // namespace oy
