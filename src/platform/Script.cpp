#include "platform/Script.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneDirector.hpp"

namespace oy {

void Script::LoadScene(std::string_view name) const {
    if (SceneDirector* director = GetScene().Director()) {
        director->Load(name);
    } else {
        DebugLog::Write("scene \"" + std::string(name) +
                        "\" not loaded: this scene has no director");
    }
}

void Script::ReloadScene() const {
    if (SceneDirector* director = GetScene().Director()) {
        director->ReloadActive();
    } else {
        DebugLog::Write("scene not reloaded: this scene has no director");
    }
}

}  // namespace oy
