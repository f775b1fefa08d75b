// Taking over from the autopilot: tests/scripts/takeover.txt switches it off in the middle of
// the delivery, flies the drone by hand for a second and switches it on again.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

nlohmann::json BoardAt(double seconds) {
    test::TempFolder folder;
    const test::ProgramRun run = test::Play(folder, "takeover.txt", seconds);
    EXPECT_EQ(run.status, 0) << run.err;
    return test::ReadState(folder)["StaticsnVariables"];
}

TEST(TakeOver, SwitchedOffTheDroneIsThePlayersAndSwitchedOnTheAutopilotFliesOn) {
    const nlohmann::json before = BoardAt(129.9);
    ASSERT_EQ(before["scene.autopilononoff"], true);
    const double cruise = before["cmdmodxvelocity"].get<double>();

    // Off: nothing fires by itself, the drone coasts; the player's thruster is obeyed.
    const nlohmann::json off = BoardAt(130.9);
    EXPECT_EQ(off["scene.autopilononoff"], false);
    for (const char* flag : {"scene.navthrustup", "scene.navthrustdown", "scene.navthrustleft",
                             "scene.navthrustright", "scene.navthrusttopleft"}) {
        EXPECT_EQ(off[flag], false) << flag;
    }
    EXPECT_NEAR(off["cmdmodxvelocity"].get<double>(), cruise, 0.01);
    const nlohmann::json flown = BoardAt(139.9);
    EXPECT_GT(flown["cmdmodxvelocity"].get<double>(), cruise + 5) << "the player's Up pushed it";

    // On again: the autopilot brakes back into its bands from where the player left it.
    const nlohmann::json again = BoardAt(145);
    EXPECT_EQ(again["scene.autopilononoff"], true);
    EXPECT_LT(again["cmdmodxvelocity"].get<double>(), flown["cmdmodxvelocity"].get<double>() - 5);
}

TEST(TakeOver, TheDeliveryTakenBackIsFinished) {
    test::TempFolder folder;
    const test::ProgramRun run = test::Play(folder, "takeover.txt", 400);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("StationDrone# Construction pod1 placed in orbit"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace oy
