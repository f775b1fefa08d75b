// The regression net of the real game: the "Game" scene played headless under the launch and the
// abort scripts ends in a state dump (every object's path, pose and body velocity, the
// blackboard, the stored progress) whose hash was recorded once. Any change to what the game
// does, however small, changes the hash; a change that is meant re-records it here and says why
// in its commit.
//
// Exact for the compiler that recorded it (g++ of Debian 12; the optimised and the sanitizer
// builds agree): another compiler may round Box2D's and the game's floating point otherwise.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/StateHash.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

struct GoldenRun {
    const char* script;
    double seconds;
    std::uint64_t hash;  // StateHash of the dump's text
};

constexpr GoldenRun kLaunch{"launch.txt", 90, 0x148612f88c5636f2ull};
constexpr GoldenRun kAbort{"abort.txt", 38, 0xe8cd874245232c9cull};

// As the hash is written in this file.
std::string Hex(std::uint64_t value) {
    return StateHashText(value) + "ull";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump that `run` leaves, played from a fresh store in a folder of its own.
std::string PlayAndDump(const GoldenRun& run, const std::string& name) {
    test::TempFolder folder;
    const test::ProgramRun program = test::RunProgram(
        ORBITALYARD_PATH,
        {"--headless", "--scene", "Game", "--seconds", std::to_string(run.seconds), "--seed", "3",
         "--store", folder / "settings.json", "--script",
         std::string(OY_TEST_SCRIPTS) + "/" + run.script, "--dump-state", folder / name});
    EXPECT_EQ(program.status, 0) << program.err;
    return ReadFile(folder / name);
}

// Plays `run` twice: the two dumps must agree, and their hash must be the one recorded.
void ExpectRecordedState(const GoldenRun& run) {
    const std::string first = PlayAndDump(run, "first.json");
    const std::string second = PlayAndDump(run, "second.json");
    ASSERT_NE(first.find("\"objects\""), std::string::npos) << first;
    // Two runs of one build must agree before a hash means anything.
    ASSERT_EQ(first, second) << "the game is not deterministic under " << run.script;
    if (StateHash(first) != run.hash) {
        // Kept beside the test program, to compare with the dump of the commit before.
        const std::string kept = std::string("golden-") + run.script + ".json";
        std::ofstream(kept, std::ios::binary) << first;
        ADD_FAILURE() << "the game under " << run.script << " no longer ends where it did: hash "
                      << Hex(StateHash(first)) << ", recorded " << Hex(run.hash) << ". The dump is "
                      << "in " << kept << ". If the change is meant, record the new hash in "
                      << "tests/app/GoldenHash_test.cpp and say why in the commit.";
    }
}

TEST(GoldenHash, TheLaunchEndsInTheRecordedState) {
    ExpectRecordedState(kLaunch);
}

TEST(GoldenHash, TheAbortEndsInTheRecordedState) {
    ExpectRecordedState(kAbort);
}

}  // namespace
}  // namespace oy
