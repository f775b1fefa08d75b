#pragma once
// Unattended runs of the real program as a child process: --autoplay and --until-* runs from a
// fresh store in a test's own folder, with the system log printed. What a run leaves is split
// into the log lines, the one-line summary (the last line of standard output) with the state
// hash it names, and the store the run saved.

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.hpp"

namespace oy::test {

struct UnattendedResult {
    ProgramRun program;
    std::vector<std::string> logLines;  // standard output's lines before the summary
    std::string summary;                // "autoplay: stage 4 reached in ..."; empty when missing
    std::string stateHash;              // "0x..." as the summary names it; empty when missing
    nlohmann::json store;               // the settings file at the end (discarded when missing)
};

// `--headless --store FOLDER/settings.json --log` and `args`; killed after `limit`.
UnattendedResult RunUnattended(const TempFolder& folder, const std::vector<std::string>& args,
                               std::chrono::seconds limit = std::chrono::seconds(120));

// `--headless --autoplay --until-stage STAGE --store NEW --log --seed SEED`, and `extra`.
UnattendedResult RunAutoplay(const TempFolder& folder, int stage, std::uint32_t seed,
                             const std::vector<std::string>& extra = {},
                             std::chrono::seconds limit = std::chrono::seconds(120));

// A value of the saved store ("Master_Station_Build"): a number or a text, null when missing.
nlohmann::json Stored(const UnattendedResult& run, const std::string& key);

// Whether any log line holds `text`.
bool LogHas(const UnattendedResult& run, const std::string& text);

}  // namespace oy::test
