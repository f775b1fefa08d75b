#include "platform/StateDump.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/DebugLog.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"

namespace oy {
namespace {

std::map<std::string, StateDump::SectionWriter>& Sections() {
    static std::map<std::string, StateDump::SectionWriter> sections;
    return sections;
}

}  // namespace

void StateWriter::Int(std::string_view name, std::int64_t value) {
    section_[std::string(name)] = value;
}
void StateWriter::Float(std::string_view name, double value) {
    section_[std::string(name)] = value;
}
void StateWriter::Bool(std::string_view name, bool value) {
    section_[std::string(name)] = value;
}
void StateWriter::String(std::string_view name, std::string_view value) {
    section_[std::string(name)] = std::string(value);
}
void StateWriter::Vector(std::string_view name, Vec3 value) {
    section_[std::string(name)] = {value.x, value.y, value.z};
}

void StateDump::Register(std::string section, SectionWriter writer) {
    Sections()[std::move(section)] = std::move(writer);
}

std::string StateDump::Render(const SceneDirector& director, double runTime) {
    nlohmann::json dump;
    const Scene* scene = director.Active();
    dump["scene"] = scene ? scene->Name() : "";
    dump["sceneTime"] = scene ? scene->GetClock().Time() : 0.0;
    dump["runTime"] = runTime;
    dump["sceneLoads"] = director.LoadCount();

    nlohmann::json& store = dump["settings"] = nlohmann::json::object();
    for (const auto& [key, value] : SettingsStore::Shared().Values()) {
        std::visit([&, &k = key](const auto& v) { store[k] = v; }, value);
    }
    for (const auto& [name, writer] : Sections()) {
        nlohmann::json& section = dump[name] = nlohmann::json::object();
        StateWriter out(section);
        writer(out);
    }
    return dump.dump(2) + "\n";
}

bool StateDump::WriteFile(const std::filesystem::path& file, const SceneDirector& director,
                          double runTime) {
    const std::string text = Render(director, runTime);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            DebugLog::Write("could not write the state dump to " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        DebugLog::Write("could not write the state dump to " + file.string() + ": " +
                        error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace oy
