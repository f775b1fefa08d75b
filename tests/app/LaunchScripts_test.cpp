// The launch and abort scripts played by the real program, headless, from a fresh store: the
// system log it prints (--log) tells the launch's story in order and the drone ends free.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/LaunchStory.hpp"
#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

using test::MissingInOrder;
using test::ObjectActive;
using test::ObjectField;
using test::Play;
using test::PlayFile;
using test::ReadFile;
using test::ReadState;

TEST(LaunchScripts, TheLaunchScriptFreesTheDroneAboveTheAtmosphere) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "launch.txt", 90);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string>& story = test::LaunchStory();
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Abort"), std::string::npos) << run.out;

    // The drone flies free above the last gravity band, away from where it was made.
    const std::string state = ReadFile(folder / "state.json");
    const std::size_t at = state.find("\"cmdmody\"");
    ASSERT_NE(at, std::string::npos) << state;
    const double height = std::stod(state.substr(state.find(':', at) + 1));
    EXPECT_GT(height, 1500);
    EXPECT_LT(height, 5000);
}

TEST(LaunchScripts, TheAbortScriptSeparatesThreeTimes) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "abort.txt", 38);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> story{
        "LaunchControl# Vehicle free",
        "Rocket# Abort initiated",
        "Rocket# Rocket seperation initiated",
        "Rocket# Stage 1 seperation initiated",
        "Rocket# Abort eject peak",
        "Rocket# Panel eject initiated",
        "Rocket# Abort eject panels",
        "Rocket# Command Mod undock initiated",
        "CommandMod# Seperation complete, navigate to payload",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
}

// The drone carries the payload's picture; the one the rocket lifted is hidden.
void ExpectPayloadCarried(const nlohmann::json& state) {
    EXPECT_EQ(ObjectActive(state, "Drone0/DronePicture/DockedPayload"), true);
    EXPECT_EQ(ObjectActive(state, "Rocket/RedesignedRocket/Payload"), false);
}

// How far the dumped drone is from "SpaceTarget" at (2985, 5000).
double DistanceToSpaceTarget(const nlohmann::json& state) {
    const nlohmann::json& board = state["StaticsnVariables"];
    return std::hypot(board["cmdmodx"].get<double>() - 2985, board["cmdmody"].get<double>() - 5000);
}

TEST(LaunchScripts, TheDroneScriptFliesTheFreedDroneTowardsTheSpaceTargetOnItsFuel) {
    test::TempFolder flown;
    const test::ProgramRun run = Play(flown, "drone.txt", 92);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    const nlohmann::json state = ReadState(flown);
    ASSERT_TRUE(state.is_object());
    // The same launch left to coast: the flown drone ends nearer the target.
    test::TempFolder coasted;
    ASSERT_EQ(Play(coasted, "launch.txt", 92).status, 0);
    const nlohmann::json coast = ReadState(coasted);
    ASSERT_TRUE(coast.is_object());
    EXPECT_LT(DistanceToSpaceTarget(state), DistanceToSpaceTarget(coast) - 50);

    // Thrusters: 10 ticks of the separation's drift push and 100 of the up thrusters, one unit a
    // tick each. Main engine: one unit a tick from the first throttle step at 88 s to the end.
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["navigationalThrustersfuel"], 15000 - 10 - 100);
    const int mainUsed = 10000 - board["multilandermainenginefuel"].get<int>();
    EXPECT_GE(mainUsed, 195);
    EXPECT_LE(mainUsed, 205);
    EXPECT_EQ(coast["StaticsnVariables"]["navigationalThrustersfuel"], 15000 - 10);

    // The read-outs describe the drone: speeds cut to whole numbers, distances to the target
    // (still the rocket, which the drone has passed, as the rendezvous is on) rounded, each
    // coloured by its sign; the clock counts the 92 s since the scene loaded.
    const nlohmann::json& shown = state["DashboardIndicators"];
    const auto whole = [](double value) { return std::to_string(static_cast<long>(value)); };
    const auto rounded = [](double value) { return std::to_string(std::lround(value)); };
    const double vx = board["cmdmodxvelocity"].get<double>();
    const double vy = board["cmdmodyvelocity"].get<double>();
    EXPECT_EQ(shown["shown.horizontalspeed"], whole(std::fabs(vx)));
    EXPECT_EQ(shown["shown.verticalspeed"], whole(std::fabs(vy)));
    EXPECT_EQ(shown["shown.horizontalspeed.colour"], vx < 0 ? "red" : "green");
    EXPECT_EQ(shown["shown.target"], 3);
    const nlohmann::json& target = shown["shown.targetposition"];
    EXPECT_EQ(target[0], board["rocketx"]);
    EXPECT_EQ(target[1], board["rockety"]);
    const double dx = target[0].get<double>() - board["cmdmodx"].get<double>();
    const double dy = target[1].get<double>() - board["cmdmody"].get<double>();
    EXPECT_EQ(shown["shown.horizontaltotarget"], rounded(std::fabs(dx)));
    EXPECT_EQ(shown["shown.verticaltotarget"], rounded(std::fabs(dy)));
    EXPECT_EQ(shown["shown.verticaltotarget.colour"], dy < 0 ? "red" : "green");
    EXPECT_EQ(shown["shown.missionclock"], "0 : 0 : 1 : 32");
    EXPECT_EQ(shown["shown.mainengine"], "2");  // two throttle steps
}

TEST(LaunchScripts, TheSpaceStartRollsTheDroneOutOfTheDockFollowsItAndLetsItFly) {
    test::TempFolder folder;
    {
        std::ofstream store(folder / "settings.json");
        store << R"({"version": 1, "values": {"Master_Station_Build": {"int": 4}}})";
    }
    const test::ProgramRun run = Play(folder, "spacestart.txt", 15);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("StationDrone# Vehicle restoration completed\n"), std::string::npos)
        << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["scene.camerafocus"], 4);
    EXPECT_EQ(board["scene.fixvehicle"], false);
    EXPECT_EQ(board["scene.allbuttondisabled"], false);
    // A second of thrust along the nose on top of the dock's one unit a second; the camera
    // follows the drone (it is where the camera looks, give or take the camera's offsets).
    EXPECT_GT(board["cmdmodxvelocity"].get<double>(), 5);
    EXPECT_EQ(board["navigationalThrustersfuel"], 15000 - 50);
    EXPECT_LT(
        std::fabs(board["scene.cameramain1xpos"].get<double>() - board["cmdmodx"].get<double>()),
        15);
}

TEST(LaunchScripts, TheDockScriptDocksTheFreedDroneWithThePayloadDuringTheRendezvous) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "dock.txt", 95);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    const std::vector<std::string> story{
        "CommandMod# Seperation complete, navigate to payload",
        "CommandMod# Payload docked successfully",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("damage detected"), std::string::npos) << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["scene.launchsuccess"], true);
    EXPECT_EQ(board["scene.rendezvous"], false);
    EXPECT_EQ(board["damageindicator"], 10);
    ExpectPayloadCarried(state);
}

// The drone flew in with the payload and stands still inside the build location, whole, on fuel
// and on the signal, with the Build button offered; it has not left the location since entering.
void ExpectParkedAtTheBuildLocation(const test::ProgramRun& run, const nlohmann::json& state) {
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    const std::vector<std::string> story{
        "CommandMod# Payload docked successfully",
        "CommandMod# Drop off payload at this location",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Leaving optimal build location"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("damage detected"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 1);
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_NEAR(board["cmdmodx"].get<double>(), 3000, 3);
    EXPECT_NEAR(board["cmdmody"].get<double>(), 5000, 3);
    EXPECT_NEAR(board["cmdmodxvelocity"].get<double>(), 0, 0.5);
    EXPECT_NEAR(board["cmdmodyvelocity"].get<double>(), 0, 0.5);
    EXPECT_EQ(board["damageindicator"], 10);
    EXPECT_GT(board["navigationalThrustersfuel"].get<int>(), 0);
    EXPECT_GT(board["multilandermainenginefuel"].get<int>(), 0);
    EXPECT_EQ(board["scene.payloadbool"], true);
    ExpectPayloadCarried(state);
    EXPECT_EQ(ObjectActive(state, "Canvas/Dashboard/Build"), true) << "the Build button is offered";
}

TEST(LaunchScripts, TheBuildScriptParksTheDockedDroneAtTheBuildLocation) {
    // Arrival at about 172.5 s; Build is pressed at 175 s.
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "build.txt", 174.9);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectParkedAtTheBuildLocation(run, ReadState(folder));
}

// The build script up to its Build click, played to a minute after the arrival at about 172.5 s:
// the drone is left parked and creeps under a unit a minute.
TEST(LaunchScripts, TheParkedDroneStaysInTheBuildLocationForAMinute) {
    test::TempFolder folder;
    const std::string flight = ReadFile(std::string(OY_TEST_SCRIPTS) + "/build.txt");
    const std::size_t build = flight.find("click   Canvas/Dashboard/Build\n");
    ASSERT_NE(build, std::string::npos) << flight;
    const std::string script = folder / "park.txt";
    std::ofstream(script) << flight.substr(0, flight.rfind('\n', build) + 1);
    const test::ProgramRun run = PlayFile(folder, script, 233);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectParkedAtTheBuildLocation(run, ReadState(folder));
}

// The hand-over at the build location: the drone is held, relieved of its payload and pushed
// away; the drop-off sets the payload down, the two build drones assemble the first construction
// pod, and the completion is saved.
TEST(LaunchScripts, TheBuildScriptHandsThePayloadOverAndTheFirstPodIsAssembled) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "build.txt", 280);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> story{
        "CommandMod# Drop off payload at this location",
        "StationDrone# Construction pod1 placed in orbit",
        "MissionControl# Return to Earth for reload",
        "StationDrone# Payload received",
        "CommandMod# Auto undock sequence triggered",
        "CommandMod# Auto undock sequence complete",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["AnimationController"]["podbuildanime"], 1);
    EXPECT_EQ(state["AnimationController"]["animator"], 1);
    EXPECT_EQ(ObjectActive(state, "Pod3InPlace"), true);
    EXPECT_EQ(ObjectActive(state, "DummyPayload1Rest"), true);
    EXPECT_EQ(ObjectActive(state, "SpaceStationPayload"), false);
    const nlohmann::json stored = nlohmann::json::parse(ReadFile(folder / "settings.json"));
    EXPECT_EQ(stored["values"]["Master_Station_Build"]["int"], 1);
    EXPECT_EQ(stored["values"]["Master_PODBUILD_Int"]["int"], 1);
    EXPECT_EQ(stored["values"]["Master_ANIMATOR_CONTROLLER_Int"]["int"], 1);
}

// The same run, but the player restarts the mission while the drones are still at work: the new
// scene restores the build site from the stored stage and assembles the first pod again to the
// end.
TEST(LaunchScripts, RestartingTheMissionMidAssemblyRestoresThePodAndFinishesIt) {
    test::TempFolder folder;
    const std::string script = folder / "build-restart.txt";
    std::ofstream(script) << ReadFile(std::string(OY_TEST_SCRIPTS) + "/build.txt")
                          << "200.0  click   Canvas/Dashboard/TopBar/Menu\n"
                          << "200.5  click   InGameMenu/Card/RestartMission\n";
    const test::ProgramRun run = PlayFile(folder, script, 320);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 2);
    EXPECT_EQ(state["AnimationController"]["podbuildanime"], 1);
    EXPECT_EQ(state["AnimationController"]["interruptedanimations"], 0);
    EXPECT_EQ(ObjectActive(state, "Pod3InPlace"), true);
    EXPECT_EQ(ObjectActive(state, "ScreenPayload"), false) << "the picture payload was laid down";
    // The restarted stage carried the picture payload to the first payload's resting place.
    EXPECT_EQ(ObjectField(state, "ScreenPayload", "position"),
              ObjectField(state, "DummyPayload1Rest", "position"));
    const nlohmann::json stored = nlohmann::json::parse(ReadFile(folder / "settings.json"));
    EXPECT_EQ(stored["values"]["Master_Station_Build"]["int"], 1);
    EXPECT_EQ(stored["values"]["Master_PODBUILD_Int"]["int"], 1);
}

TEST(LaunchScripts, TheCrashScriptsDiveAfterTheAbortOpensTheParachutesAndEndsInALossOfSignal) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "crash.txt", 60);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> story{
        "CommandMod# Seperation complete, navigate to payload",
        "CommandMod# Landing abort system triggered",
        "CommandMod# Parachutes enabled",
        "MissionControl# Loss of Signal, resetting terminal",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Landing abort system armed"), std::string::npos) << "aborted launch";
    // The canopy keeps the drone off the sea; the lost drone is charged and the scene reloaded.
    EXPECT_EQ(run.out.find("DAMAGE!!"), std::string::npos) << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 2);
    EXPECT_EQ(state["StaticsnVariables"]["lives"], 1);
}

// The mission board script, played to each of its pages: the page it opened is the one shown,
// and every screenshot it takes is written. Its screenshots go to the run's own folder.
TEST(LaunchScripts, TheMissionMenuScriptVisitsEveryPageOfTheBoard) {
    test::TempFolder folder;
    std::string script = ReadFile(std::string(OY_TEST_SCRIPTS) + "/missionmenu.txt");
    for (std::size_t at = script.find("screenshot "); at != std::string::npos;
         at = script.find("screenshot ", at + 1)) {
        script.insert(at + std::string("screenshot ").size(), folder.Path() + "/");
    }
    std::ofstream(folder / "missionmenu.txt") << script;

    const std::string board = "Canvas/MissionBoard";
    const struct {
        double seconds;
        std::vector<std::pair<std::string, bool>> active;
    } pages[] = {
        {2.6, {{"Canvas/MissionPopup", true}, {board, false}}},
        {4.6,
         {{"Canvas/MissionPopup", false}, {board + "/PodPage", true}, {board + "/Line4", true}}},
        {5.6, {{board + "/Line2", true}, {board + "/Line3", false}}},
        {7.6, {{board + "/StationPage", true}, {board + "/PodPage", false}}},
        {8.6, {{board + "/LanderPage", true}, {board + "/StationPage", false}}},
        {10.6, {{board + "/PodPage", true}, {"Canvas/MissionPopup", true}}},
        {14,
         {{board, false},
          {"Canvas/MissionPopup", false},
          {"Canvas/FaderPanel", true},
          {"FadeCover", false}}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.seconds);
        const test::ProgramRun run = PlayFile(folder, folder / "missionmenu.txt", page.seconds);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json state = ReadState(folder);
        for (const auto& [path, active] : page.active) {
            EXPECT_EQ(ObjectActive(state, path), active) << path;
        }
    }
    for (const char* shot :
         {"popup", "task1", "task2", "task3", "station", "lander", "pod", "briefing", "fader"}) {
        EXPECT_GT(ReadFile(folder / ("missionmenu-" + std::string(shot) + ".png")).size(), 1000u)
            << shot;
    }
}

// ---- The parachute script: build.txt's flight, then the drone comes home under its parachute.

const std::vector<std::string> kParachuteStory{
    "StationDrone# Payload received",         "CommandMod# Landing gear down",
    "CommandMod# Landing abort system armed", "CommandMod# Landing abort system triggered",
    "CommandMod# Parachutes enabled",
};

// Five seconds after the PARACHUTE click at 301 s: upright under the canopy, the fall held,
// the gear down, the flight controls locked.
TEST(LaunchScripts, TheParachuteScriptBringsTheDroneDownUprightUnderItsCanopy) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "parachute.txt", 306);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    EXPECT_EQ(MissingInOrder(run.out, kParachuteStory), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    EXPECT_EQ((run.out + run.err).find("damaging command mod"), std::string::npos)
        << "nothing carried";
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 1);
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["scene.parachuteenable"], true);
    EXPECT_EQ(board["scene.parachutepanel"], false);
    EXPECT_EQ(board["mainenginethrustlevel"], 0);
    EXPECT_NEAR(board["cmdmodrotationz"].get<double>(), 0, 1e-3) << "upright";
    const double height = board["cmdmody"].get<double>();
    EXPECT_GT(height, 300);
    EXPECT_LT(height, 650) << "fallen since the click at about 660";
    // The hold allows 15 units/s above height 300.
    EXPECT_NEAR(board["cmdmodyvelocity"].get<double>(), -15, 0.1);
    EXPECT_LT(std::fabs(board["cmdmodxvelocity"].get<double>()), 0.6) << "the drift damped";
    EXPECT_EQ(ObjectActive(state, "Drone0/DronePicture/Parachute"), true);
    // The legs down: their feet level with the bottom of the drone's collider, 0.4675 below it.
    const double droneY = ObjectField(state, "Drone0", "position")[1].get<double>();
    for (const char* leg : {"LeftLeg", "RightLeg"}) {
        const nlohmann::json at =
            ObjectField(state, std::string("Drone0/DronePicture/LegMount/") + leg, "position");
        ASSERT_TRUE(at.is_array()) << leg;
        EXPECT_NEAR(at[1].get<double>() - droneY, -0.4675, 0.01) << leg;
    }
    EXPECT_EQ(ObjectActive(state, "Drone0/GearMotor"), false) << "the gear is at rest";
}

// 8 s after the click the signal is cut: the loss-of-signal reset charges the drone and the
// scene reloads.
TEST(LaunchScripts, TheParachuteScriptEndsTheFlight8sAfterTheClickWithALossOfSignal) {
    test::TempFolder folder;
    const test::ProgramRun before = Play(folder, "parachute.txt", 308.9);
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(before.out.find("Loss of Signal"), std::string::npos) << before.out;
    EXPECT_EQ(ReadState(folder)["sceneLoads"], 1);

    test::TempFolder again;
    const test::ProgramRun run = Play(again, "parachute.txt", 310);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> story = kParachuteStory;
    story.push_back("MissionControl# Loss of Signal, resetting terminal");
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    const nlohmann::json state = ReadState(again);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 2);
    EXPECT_EQ(state["StaticsnVariables"]["lives"], 1) << "a drone charged";
    EXPECT_EQ(state["StaticsnVariables"]["scene.parachuteenable"], false) << "a fresh scene";
}

}  // namespace
}  // namespace oy
