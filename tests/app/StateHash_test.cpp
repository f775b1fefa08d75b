#include "app/StateHash.hpp"

#include <gtest/gtest.h>

#include "support/ScriptRuns.hpp"
#include "support/UnattendedRuns.hpp"

namespace oy {
namespace {

TEST(StateHash, IsSixtyFourBitFnv1aOfTheDumpsBytes) {
    // The published FNV-1a test values: the offset basis for no bytes, then "a" and "foobar".
    EXPECT_EQ(StateHash(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(StateHash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(StateHash("foobar"), 0x85944171f73967e8ull);
    // Bytes above 127 count as themselves, not sign-extended.
    EXPECT_NE(StateHash("\xff"), StateHash("\x7f"));
    EXPECT_EQ(StateHashText(0xabcull), "0x0000000000000abc");
    EXPECT_EQ(StateHashText(0xffffffffffffffffull), "0xffffffffffffffff");
}

// The first delivery (tests/scripts/build.txt presses BUILD at 175 s) played with a stop at
// stage 1: one seed, two runs, one end state, and the summary's hash is the dump's.
TEST(StateHash, TwoRunsOfAScriptWithTheSameSeedEndWithTheSameHash) {
    auto play = [](const test::TempFolder& folder) {
        return test::RunUnattended(
            folder,
            {"--scene", "Game", "--until-stage", "1", "--seconds", "280", "--seed", "5", "--script",
             std::string(OY_TEST_SCRIPTS) + "/build.txt", "--dump-state", folder / "state.json"});
    };
    test::TempFolder one, two;
    const test::UnattendedResult first = play(one);
    const test::UnattendedResult second = play(two);
    ASSERT_EQ(first.program.status, 0) << first.program.err << first.program.out;
    ASSERT_EQ(second.program.status, 0) << second.program.err;
    EXPECT_EQ(first.summary.substr(0, 30), "run: stage 1 reached in 175.0 ") << first.summary;
    ASSERT_EQ(first.stateHash.size(), 18u) << first.summary;
    EXPECT_EQ(first.stateHash, second.stateHash);
    EXPECT_EQ(first.stateHash, StateHashText(StateHash(test::ReadFile(one / "state.json"))))
        << "the summary's hash is not the hash of the run's dump";
    EXPECT_EQ(test::Stored(first, "Master_Station_Build"), 1);
}

}  // namespace
}  // namespace oy
