#pragma once
// Playing an input script of tests/scripts/ with the real program, headless, in the "Game"
// scene from a fresh store in `folder` (seed 3, the system log printed), and reading what it
// leaves: the state dump (state.json) and the store (settings.json).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.hpp"

namespace oy::test {

std::string ReadFile(const std::string& path);

// The lines missing from `out`, or found out of the given order.
std::vector<std::string> MissingInOrder(const std::string& out,
                                        const std::vector<std::string>& lines);

// Plays the script at `path`, or the one named `script` in tests/scripts/, for `seconds`.
ProgramRun PlayFile(const TempFolder& folder, const std::string& path, double seconds);
ProgramRun Play(const TempFolder& folder, const std::string& script, double seconds);

// The state dump the run left (a discarded value when it is missing or broken).
nlohmann::json ReadState(const TempFolder& folder);

// A field of the dump's object at `path` (null when the dump has no such object).
nlohmann::json ObjectField(const nlohmann::json& state, const std::string& path,
                           const std::string& field);
nlohmann::json ObjectActive(const nlohmann::json& state, const std::string& path);

}  // namespace oy::test
