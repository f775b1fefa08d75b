/*
 * Ties a script to the debug log and the scene director: it works out the class name used in
 * reports, logs each absent part once per script, and hands scene changes to the director or logs
 * their refusal.
 */
#include "platform/Script.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/DebugLog.hpp"
#include "platform/SceneDirector.hpp"

namespace oy {

std::string Script::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A failed demangling falls back to the raw type name, and free below accepts the null pointer
    // that leaves.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const std::size_t scope = name.rfind("::");
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

void Script::ReportMissing(std::string_view what) {
    // The list belongs to this one script, so two scripts lacking the same part each write a line.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), what) !=
        reportedMissing_.end()) {
        return;
    }
    reportedMissing_.emplace_back(what);
    DebugLog::Write(ClassName() + ": no " + std::string(what) +
                    " in this scene; the steps that need it are skipped");
}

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
