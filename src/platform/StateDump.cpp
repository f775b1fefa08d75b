/*
 * Builds one JSON document from the active scene, the shared settings store and the registered
 * section writers, then puts it on disk. Writers are kept in a process-wide map and run only when
 * Render is called, so they report the values of that moment. WriteFile renders the whole text
 * first and touches the disk afterwards.
 */
#include "platform/StateDump.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"

namespace oy {
namespace {

// A function-local static is built on first use, so a registration made during static
// initialization finds the map ready.
std::map<std::string, StateDump::SectionWriter>& Sections() {
    static std::map<std::string, StateDump::SectionWriter> sections;
    return sections;
}

// Every live object of the scene: its path, whether it is active, its world pose and, with a
// body, its velocities. Entries are sorted by path (then by the rest) so that the same world
// gives the same list whatever order its objects were made in.
nlohmann::json ObjectsOf(const Scene& scene) {
    std::vector<nlohmann::json> entries;
    entries.reserve(scene.Objects().size());
    for (const auto& object : scene.Objects()) {
        // An object waiting for destruction is still in the scene's list but no longer counts as
        // live.
        if (object->IsDestroyPending()) continue;
        const Transform& t = object->transform;
        const Vec3 p = t.Position(), e = t.EulerAngles(), s = t.LossyScale();
        nlohmann::json entry = {{"path", object->Path()},
                                {"active", object->IsActive()},
                                {"position", {p.x, p.y, p.z}},
                                {"euler", {e.x, e.y, e.z}},
                                {"scale", {s.x, s.y, s.z}}};
        if (const PhysicsBody* body = object->Get<PhysicsBody>()) {
            const Vec2 v = body->Velocity();
            entry["velocity"] = {v.x, v.y};
            entry["angularVelocity"] = body->AngularVelocity();
        }
        entries.push_back(std::move(entry));
    }
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        // The newline ends the path and sorts below printable characters, so a parent comes before
        // its children: "A\n..." precedes "A/B\n...". Objects that share a path are ordered by
        // their full JSON text, and the index only separates entries that are identical.
        order.emplace_back(entries[n]["path"].get<std::string>() + '\n' + entries[n].dump(), n);
    }
    std::sort(order.begin(), order.end());
    nlohmann::json list = nlohmann::json::array();
    // The sort keys hold their own text and each index occurs once, so the entries can be moved
    // out.
    for (const auto& [text, n] : order) list.push_back(std::move(entries[n]));
    return list;
}

}  // namespace

void StateWriter::Int(std::string_view name, std::int64_t value) {
    section_[std::string(name)] = value;
}
void StateWriter::Float(std::string_view name, double value) {
    // JSON has no NaN or infinity; the library renders such a value as null.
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
    // Without an active scene the same keys are still written, with an empty name, time 0 and an
    // empty object list.
    dump["scene"] = scene ? scene->Name() : "";
    dump["sceneTime"] = scene ? scene->GetClock().Time() : 0.0;
    dump["runTime"] = runTime;
    dump["sceneLoads"] = director.LoadCount();
    dump["objects"] = scene ? ObjectsOf(*scene) : nlohmann::json::array();

    nlohmann::json& store = dump["settings"] = nlohmann::json::object();
    for (const auto& [key, value] : SettingsStore::Shared().Values()) {
        // The visitor stores each value under its own type, so an integer stays a JSON integer and
        // a string stays a string.
        std::visit([&, &k = key](const auto& v) { store[k] = v; }, value);
    }
    for (const auto& [name, writer] : Sections()) {
        // Sections share the top level with the keys above and are written last, so one registered
        // as "objects" would replace the object list.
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
    // The suffix follows the whole name (run.json becomes run.json.tmp), which keeps both files in
    // one folder and lets the rename replace the target in one step.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // those as well as the flush.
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
        // This call overwrites error, so the rename's message has to be logged before it.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace oy
