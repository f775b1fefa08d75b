/*
 * Runs the real program to its end or its time limit, then splits what it left into an
 * UnattendedResult. RunAutoplay() only builds arguments and goes through RunUnattended(), which
 * does the running and the parsing. Stored() and LogHas() read the finished result and start
 * nothing.
 */
#include "support/UnattendedRuns.hpp"

#include <fstream>
#include <sstream>

#include "support/ChildProgram.hpp"

namespace oy::test {

namespace {

bool IsSummary(const std::string& line) {
    return line.starts_with("autoplay: ") || line.starts_with("run: ");
}

}  // namespace

UnattendedResult RunUnattended(const TempFolder& folder, const std::vector<std::string>& args,
                               std::chrono::seconds limit) {
    const std::string storePath = folder / "settings.json";
    std::vector<std::string> all = {"--headless", "--store", storePath, "--log"};
    all.insert(all.end(), args.begin(), args.end());
    UnattendedResult result;
    result.program = RunWithEnvironment(ORBITALYARD_PATH, all, {}, limit);

    std::istringstream out(result.program.out);
    for (std::string line; std::getline(out, line);) result.logLines.push_back(line);
    // Only a last line with a known prefix is taken as the summary. Otherwise it stays among the
    // log lines, and the summary and hash stay empty.
    if (!result.logLines.empty() && IsSummary(result.logLines.back())) {
        result.summary = result.logLines.back();
        result.logLines.pop_back();
        const std::size_t at = result.summary.rfind(", state ");
        // 8 is the length of ", state ", so a summary ending in ", state 0x1f" gives "0x1f".
        if (at != std::string::npos) result.stateHash = result.summary.substr(at + 8);
    }
    std::ifstream store(storePath);
    result.store = nlohmann::json::parse(store, nullptr, false);
    return result;
}

UnattendedResult RunAutoplay(const TempFolder& folder, int stage, std::uint32_t seed,
                             const std::vector<std::string>& extra, std::chrono::seconds limit) {
    std::vector<std::string> args = {"--autoplay", "--until-stage", std::to_string(stage), "--seed",
                                     std::to_string(seed)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunUnattended(folder, args, limit);
}

// Each level is checked before it is indexed, because the const operator[] requires the key to
// exist. A store of {"values": {"K": {"int": 4}}} gives 4 for "K".
nlohmann::json Stored(const UnattendedResult& run, const std::string& key) {
    if (!run.store.is_object() || !run.store.contains("values")) return nullptr;
    const nlohmann::json& values = run.store["values"];
    if (!values.contains(key) || !values[key].is_object() || values[key].empty()) return nullptr;
    return values[key].begin().value();  // {"int": 4} or {"string": "000000"}
}

// Matches part of a line; a recognised summary is not searched, as it has been taken off logLines.
bool LogHas(const UnattendedResult& run, const std::string& text) {
    for (const std::string& line : run.logLines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace oy::test
