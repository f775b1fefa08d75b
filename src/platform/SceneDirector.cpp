#include "platform/SceneDirector.hpp"

#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/audio/AudioMixer.hpp"

namespace oy {

SceneDirector::~SceneDirector() = default;

void SceneDirector::Register(std::string name, SceneBuilder builder) {
    for (Entry& entry : scenes_) {
        if (entry.name == name) {
            entry.builder = std::move(builder);
            return;
        }
    }
    scenes_.push_back({std::move(name), std::move(builder)});
}

const SceneDirector::Entry* SceneDirector::FindEntry(std::string_view name) const {
    for (const Entry& entry : scenes_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool SceneDirector::Has(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

std::vector<std::string> SceneDirector::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : scenes_) names.push_back(entry.name);
    return names;
}

void SceneDirector::Load(std::string_view name) {
    if (!Has(name)) {
        DebugLog::Write("no scene is called \"" + std::string(name) + "\"; staying in \"" +
                        (active_ ? active_->Name() : std::string("(none)")) + "\"");
        return;
    }
    pending_ = name;
}

void SceneDirector::ReloadActive() {
    if (active_) pending_ = active_->Name();
}

bool SceneDirector::LoadNow(std::string_view name) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        DebugLog::Write("no scene is called \"" + std::string(name) + "\"");
        return false;
    }
    pending_.clear();
    // The old scene goes entirely before the new one is built: its handles read empty then.
    active_.reset();
    // Sounds that belong to no object (one-shots) end with the scene that played them.
    AudioMixer::Shared().StopAll();
    // Keeping the screen awake is the new scene's to ask for (a game scene does, a menu not).
    AppServices::SetKeepScreenAwake(false);
    active_ = std::make_unique<Scene>(entry->name, this);
    {
        Scene::Build build(*active_);
        entry->builder(*active_);
    }
    active_->Start();
    ++loads_;
    return true;
}

bool SceneDirector::ApplyPending() {
    if (pending_.empty()) return false;
    const std::string name = std::move(pending_);
    pending_.clear();
    return LoadNow(name);
}

}  // namespace oy
