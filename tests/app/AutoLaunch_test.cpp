// The launch flown by the autopilot, played by the real program, headless, from a fresh store:
// tests/scripts/autolaunch.txt only presses AUTO; the autopilot rolls the rocket out, fuels it,
// goes, keeps the stress in range, ejects the stages and brings the freed drone onto the payload.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LaunchStory.hpp"
#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

using test::MissingInOrder;
using test::ObjectActive;

TEST(AutoLaunch, TheAutopilotFliesTheLaunchUntilThePayloadIsDocked) {
    test::TempFolder folder;
    // The payload docks near 102 s; the run ends before the drone, carrying it on at the
    // rocket's speed with no space autopilot in this run, would leave the play area.
    const test::ProgramRun run = test::Play(folder, "autolaunch.txt", 112);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> story = test::LaunchStory();
    story.push_back("CommandMod# Payload docked successfully");
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Abort"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Collision, damage detected"), std::string::npos) << run.out;

    const nlohmann::json state = test::ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 1);
    // The drone carries the payload; the one the rocket lifted is hidden.
    EXPECT_EQ(ObjectActive(state, "Drone0/DronePicture/DockedPayload"), true);
    EXPECT_EQ(ObjectActive(state, "Rocket/RedesignedRocket/Payload"), false);
    // The launch is over and handed to the space autopilot (6 s after the docking).
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["scene.payloadbool"], true);
    EXPECT_EQ(board["scene.autolaunch"], false);
    EXPECT_EQ(board["scene.autopilononoff"], true);
    EXPECT_EQ(board["scene.inspace"], true);
    EXPECT_EQ(board["damageindicator"], 10);
}

}  // namespace
}  // namespace oy
