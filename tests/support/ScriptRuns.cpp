/*
 * Runs the real program on an input script and turns what it leaves into values a test can check.
 * Play() finds a named script and hands it to PlayFile(), which puts the store and the state dump
 * into the caller's folder. ReadState() then parses that dump, so the folder must outlive both
 * calls.
 */
#include "support/ScriptRuns.hpp"

#include <fstream>
#include <sstream>

namespace oy::test {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> MissingInOrder(const std::string& out,
                                        const std::vector<std::string>& lines) {
    std::vector<std::string> missing;
    std::size_t from = 0;
    for (const std::string& line : lines) {
        // The added newline makes a match end where an output line ends, though it may begin
        // inside one. With "A\nB\n" and {B, A}, B is found at 2 and A is not found from there, so
        // only A is returned.
        const std::size_t at = out.find(line + "\n", from);
        if (at == std::string::npos) {
            missing.push_back(line);
        } else {
            from = at;
        }
    }
    return missing;
}

ProgramRun PlayFile(const TempFolder& folder, const std::string& path, double seconds) {
    return RunProgram(ORBITALYARD_PATH,
                      {"--headless", "--scene", "Game", "--seconds", std::to_string(seconds),
                       "--seed", "3", "--store", folder / "settings.json", "--log", "--script",
                       path, "--dump-state", folder / "state.json"});
}

ProgramRun Play(const TempFolder& folder, const std::string& script, double seconds) {
    return PlayFile(folder, std::string(OY_TEST_SCRIPTS) + "/" + script, seconds);
}

nlohmann::json ReadState(const TempFolder& folder) {
    std::ifstream in(folder / "state.json");
    return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json ObjectField(const nlohmann::json& state, const std::string& path,
                           const std::string& field) {
    // Needs a parsed dump: indexing a discarded value throws.
    for (const nlohmann::json& object : state["objects"]) {
        if (object["path"] == path) return object[field];
    }
    return nullptr;
}

nlohmann::json ObjectActive(const nlohmann::json& state, const std::string& path) {
    return ObjectField(state, path, "active");
}

}  // namespace oy::test
