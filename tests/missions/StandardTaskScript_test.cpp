/*
 * Drives the mission board by calling the methods behind its buttons and reading back its panels,
 * texts, colours and flags. Three scenes serve this: a bare one for the radar, one with only a
 * pop-up for the docking sequence, and the builder's full scene for the rest. Progress reaches the
 * board through static counters and the blackboard, which the tests set before each call. Some
 * effects come only with time, so the tests run frames before checking them. The flag for the open
 * menu is static and outlives a scene, so the board clears it at its start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "missions/MissionBoardFixture.hpp"
#include "missions/MissionBriefingCue.hpp"
#include "missions/MissionTexts.hpp"
#include "missions/StandardTaskScript.hpp"
#include "state/AnimationController.hpp"
#include "state/CameraFocus.hpp"

#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

// The board gets only its two radar handles here, with no blackboard, menu or cover in the scene.
// Its start and EnableRadar must therefore work with the other references unset.
class StandardTaskScriptTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Board", [](Scene& scene) {
            scene.CreateObject("Log").Add<test::RecordingLog>();
            StandardTaskScript& board = scene.CreateObject("Board").Add<StandardTaskScript>();
            SceneObject& panel = scene.CreateObject("RadarPanel");
            board.radarpanel = panel.Handle();
            board.largeradar = scene.CreateObject("LargeRadar", &panel).Handle();
            // Closed before the board starts, matching a radartoggle of 0, so the first
            // EnableRadar opens it.
            panel.SetActive(false);
        });
    }
    SceneDirector director;
};

TEST_F(StandardTaskScriptTest, EnableRadarTogglesTheLargeRadar) {
    ASSERT_TRUE(director.LoadNow("Board"));
    StandardTaskScript& board = *director.Active()->FindScript<StandardTaskScript>();
    board.EnableRadar();
    EXPECT_TRUE(board.radarpanel->IsActive());
    EXPECT_TRUE(board.largeradar->IsActive());
    EXPECT_EQ(board.radartoggle, 1);
    // The line is compared character for character, "Radard" included, so a change of wording in
    // the board has to be made here too.
    EXPECT_EQ(director.Active()->FindScript<test::RecordingLog>()->said.back(),
              "MissionControl# Radard on/off toggle switch");
    board.EnableRadar();
    EXPECT_FALSE(board.radarpanel->IsActive());
    EXPECT_EQ(board.radartoggle, 0);
}

TEST_F(StandardTaskScriptTest, EnableRadarOnlyNotesHereWhileTheMenuIsOpenAndAStartClosesIt) {
    // Set before the load to stand for a menu left open in an earlier scene.
    StandardTaskScript::mainmenupanel = true;
    ASSERT_TRUE(director.LoadNow("Board"));
    EXPECT_FALSE(StandardTaskScript::mainmenupanel);  // every scene starts with it closed
    // The start has just cleared the flag, so it is set again; without this the radar would open
    // and the rest of the test would fail.
    StandardTaskScript::mainmenupanel = true;
    StandardTaskScript& board = *director.Active()->FindScript<StandardTaskScript>();
    board.EnableRadar();
    EXPECT_FALSE(board.radarpanel->IsActive());
    EXPECT_EQ(board.radartoggle, 0);
    // The refused press leaves its note in the debug log only; the system log, which the player's
    // messages go to, stays empty.
    EXPECT_TRUE(DebugLog::Contains("here"));
    EXPECT_TRUE(director.Active()->FindScript<test::RecordingLog>()->said.empty());
}

// The docking pop-up after the drone docked with the moon vehicle, step by step.
class LanderDockedTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The builder captures the fixture to hand the new board to the tests. The pointer belongs
        // to the loaded scene, so a second load in a test would replace it.
        director.Register("Board", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            tasks = &scene.CreateObject("Board").Add<StandardTaskScript>();
            SceneObject& popup = scene.CreateObject("Popup");
            // Hidden first, so that the pop-up being open later is the work of LanderDocked.
            popup.SetActive(false);
            tasks->popupmission = popup.Handle();
            tasks->popmissiontext = &scene.CreateObject("Text", &popup).Add<TextLabel>();
            tasks->popupclosebutton = &scene.CreateObject("Close", &popup).Add<Button>("X");
        });
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise use a
        // null tasks.
        ASSERT_TRUE(director.LoadNow("Board"));
        // Here board is the blackboard and tasks is the mission board. The blackboard is an object
        // of the scene, so it is fetched only after the load.
        board = StaticsnVariables::Instance();
    }
    void Seconds(double seconds) {
        // Thirty frames make a second: 0.9 gives 27 frames and 0.2 gives 6. Adding 0.5 before the
        // cast rounds to the nearest frame, so a product just under a whole number does not lose
        // one.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) loop.RunFrame();
    }

    SceneDirector director;
    // Must stay below director: members are built in the order they are declared, and the loop is
    // built from it.
    GameLoop loop{director};
    StandardTaskScript* tasks = nullptr;
    StaticsnVariables* board = nullptr;
};

TEST_F(LanderDockedTest, TheSequenceLocksTheButtonsForFourSecondsAndClosesAfterFive) {
    tasks->LanderDocked();
    // The first four texts grow, each one being the previous plus a new line, so they are built up
    // the same way here. The last message replaces them all, which is why released does not start
    // with sync.
    const std::string first = "Docking Sequence Commencing. \n\r \n\r";
    const std::string airlock = first + "Airlock engaged, beginning systems check \n\r \n\r";
    const std::string check =
        airlock + "Systems check ok, beginning control sync and alignment testing \n\r \n\r";
    const std::string sync = check +
                             "Sync and Alignment completed, confirming drone control construction "
                             "pod transfer complete \n\r \n\r";
    const std::string released =
        "Drone control confirms transfer complete, releasing controls, we are go for moon "
        "landing \n\r \n\r";
    // The text, the close button and the flight-button lock just after each step.
    const struct {
        const std::string& text;
        bool closable;
    } steps[] = {{first, false}, {airlock, false}, {check, false}, {sync, false}, {released, true}};
    // The first step is checked straight after the call, with no time passed, and each later one a
    // second on, so the buttons come free at four seconds.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) Seconds(1);
        EXPECT_TRUE(tasks->popupmission->IsActiveSelf());
        EXPECT_EQ(tasks->popmissiontext->Text(), steps[i].text);
        EXPECT_EQ(tasks->popupclosebutton->IsInteractable(), steps[i].closable);
        EXPECT_EQ(board->allbuttondisabled, !steps[i].closable);
    }
    // These two waits bracket the closing: still open at 4.9 seconds, closed at 5.1. Closing only
    // hides the pop-up, so its last text can still be read.
    Seconds(0.9);
    EXPECT_TRUE(tasks->popupmission->IsActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(tasks->popupmission->IsActiveSelf());
    EXPECT_EQ(tasks->popmissiontext->Text(), released);
}

// ---- The board in a small scene with the game's builder ---------------------------------------

using test::MissionBoardTest;

// The texts and check boxes of the task lines shown now.
struct TaskList {
    // lines and checked hold the shown lines only and share an index: checked[0] belongs to
    // lines[0].
    std::string description;
    std::vector<std::string> lines;  // the lines shown
    std::vector<bool> checked;
};
// Reads the panel as a player would see it. The three arrays run in parallel, entry i of each
// belonging to the same task line, and must keep the same order.
TaskList ShownTasks(const StandardTaskScript& board) {
    TaskList list{board.missiondescription->Text(), {}, {}};
    const Ref<TextLabel> texts[] = {board.t1text, board.t2text, board.t3text, board.t4text};
    const Ref<Image> boxes[] = {board.t1image, board.t2image, board.t3image, board.t4image};
    const ObjectHandle lines[] = {board.t1go, board.t2go, board.t3go, board.t4go};
    for (int i = 0; i < 4; ++i) {
        if (!lines[i]->IsActiveSelf()) {
            // Checked inside the helper so that every test reading the list also makes sure no old
            // text is left in a hidden line.
            EXPECT_EQ(texts[i]->Text(), "") << "a hidden line is emptied";
            continue;
        }
        list.lines.push_back(texts[i]->Text());
        // A box counts as checked only if it shows the board's own checked art; any other picture
        // reads as unchecked.
        list.checked.push_back(boxes[i]->GetArt() == board.boxchecked);
    }
    return list;
}

TEST_F(MissionBoardTest, TheFirstMenuPanelOpensOnTask1AndClosesTheOtherPanels) {
    StandardTaskScript& tasks = Load();
    // The fader is opened first so that MenuPanel has a panel to close.
    tasks.FaderPanel();
    EXPECT_TRUE(tasks.faderpanel->IsActiveSelf());
    tasks.MenuPanel();
    EXPECT_TRUE(StandardTaskScript::mainmenupanel);
    EXPECT_TRUE(tasks.menupanel->IsActiveSelf());
    EXPECT_FALSE(tasks.faderpanel->IsActiveSelf());
    EXPECT_FALSE(tasks.faderpanelvisible);
    EXPECT_FALSE(tasks.radarpanel->IsActiveSelf());
    const TaskList list = ShownTasks(tasks);
    EXPECT_EQ(list.description, missiontext::kTask1Description);
    // Fatal on a mismatch, since lines[3] below would otherwise read past the end.
    ASSERT_EQ(list.lines.size(), 4u);
    EXPECT_EQ(list.lines[3], "Deliver Fuel Pod to Build Location");

    // While it is open the fader and radar buttons do nothing.
    tasks.FaderPanel();
    tasks.EnableRadar();
    EXPECT_FALSE(tasks.faderpanel->IsActiveSelf());
    EXPECT_FALSE(tasks.radarpanel->IsActiveSelf());

    // The menu has two ways to close, a second MenuPanel and CloseMain; both must hide the panel
    // and clear the static flag, or the fader and radar buttons would stay blocked.
    tasks.MenuPanel();
    EXPECT_FALSE(StandardTaskScript::mainmenupanel);
    EXPECT_FALSE(tasks.menupanel->IsActiveSelf());
    tasks.MenuPanel();
    tasks.CloseMain();
    EXPECT_FALSE(tasks.menupanel->IsActiveSelf());
    EXPECT_FALSE(StandardTaskScript::mainmenupanel);
}

TEST_F(MissionBoardTest, Task1IsSilentOnlyOnItsFirstCallOfTheScene) {
    StandardTaskScript& tasks = Load();
    // The board's start has already made its silent PodStatus call, but the task list has its own
    // counter, nobeeptask, so the first Task1 is still silent.
    tasks.Task1();
    EXPECT_FALSE(Beeped());
    EXPECT_EQ(tasks.nobeeptask, 1);
    tasks.Task1();
    EXPECT_TRUE(Beeped());
    // Without this the beep from Task1 would still count as playing and the Task2 check would pass
    // on it.
    Quiet();
    tasks.Task2();
    EXPECT_TRUE(Beeped()) << "Task2 beeps every time";
}

TEST_F(MissionBoardTest, Task1ChecksOneLinePerPodDelivery) {
    StandardTaskScript& tasks = Load();
    // One box per stage up to four: stage 3 checks the first three lines. Later stages keep all
    // four checked.
    const struct {
        int stage;
        std::vector<bool> checked;
    } cases[] = {{0, {false, false, false, false}}, {1, {true, false, false, false}},
                 {2, {true, true, false, false}},   {3, {true, true, true, false}},
                 {4, {true, true, true, true}},     {13, {true, true, true, true}},
                 {-1, {true, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        StaticsnVariables::buildstation = c.stage;
        tasks.Task1();
        EXPECT_EQ(ShownTasks(tasks).checked, c.checked);
    }
}

TEST_F(MissionBoardTest, Task2AndTask3FollowTheStationTheLanderAndTheMoonFlight) {
    StandardTaskScript& tasks = Load();
    StaticsnVariables& blackboard = Blackboard();
    const std::vector<std::string> task2{"Build a Space Station", "Build a Moonlander"};
    const std::vector<std::string> task3{"Dock with Moonlander", "Land on the Moon"};
    tasks.Task1();  // all four lines shown, so Task2 has two to hide

    // Task2 needs stage 4: at 3 nothing is checked though both states are 1000. From there 1000
    // checks the station or the lander, and stage 13 checks both even with the states at 0. Task3
    // needs stage 13: before it docking and launch are ignored, and the description names what is
    // missing, both tasks at stage 2 but only Task 2 at stage 12.
    const struct {
        int stage, station, lander;
        bool docked, launched;
        bool second;  // Task3, else Task2
        std::string description;
        std::vector<bool> checked;
    } cases[] = {
        {3, 1000, 1000, false, false, false, "Task 1 Incomplete", {false, false}},
        {8, 1000, 500, false, false, false, missiontext::kTask2Description, {true, false}},
        {5, 1, 1000, false, false, false, missiontext::kTask2Description, {false, true}},
        {13, 0, 0, false, false, false, missiontext::kTask2Description, {true, true}},
        {2, 0, 0, true, true, true, "Task 1 and Task 2 Incomplete", {false, false}},
        {12, 0, 0, true, true, true, "Task 2 Incomplete", {false, false}},
        {13, 1000, 1000, true, false, true, missiontext::kTask3Description, {true, false}},
        {14, 1000, 1000, false, true, true, missiontext::kTask3Description, {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        StaticsnVariables::buildstation = c.stage;
        AnimationController::spacestationanime = c.station;
        AnimationController::moonlanderanime = c.lander;
        blackboard.landerdocked = c.docked;
        blackboard.finalmoonlaunch = c.launched;
        if (c.second) {
            tasks.Task3();
        } else {
            tasks.Task2();
        }
        const TaskList list = ShownTasks(tasks);
        EXPECT_EQ(list.description, c.description);
        EXPECT_EQ(list.lines, c.second ? task3 : task2);
        EXPECT_EQ(list.checked, c.checked);
    }
}

TEST_F(MissionBoardTest, PopupMissionChoosesTheBriefingByFocusAndStage) {
    StandardTaskScript& tasks = Load();
    StaticsnVariables& blackboard = Blackboard();
    const char* kept = nullptr;  // the text stays as it was
    // The stage is weighed differently for each focus. The launch pad changes text at 1 and 4 and
    // ignores negative stages; the lander has one text for every stage tried; the drone changes at
    // 4 and 13 and has none at 14. The rocket and focus 0 choose nothing.
    const struct {
        int focus, stage;
        const char* text;
    } cases[] = {
        {focus::kLaunchPad, 0, missiontext::kWelcome},
        {focus::kLaunchPad, 1, missiontext::kPadFirstPods},
        {focus::kLaunchPad, 3, missiontext::kPadFirstPods},
        {focus::kLaunchPad, 4, missiontext::kPadMissionTwo},
        {focus::kLaunchPad, 13, missiontext::kPadMissionTwo},
        {focus::kLaunchPad, -1, kept},
        {focus::kLander, 7, missiontext::kMoonVehicle},
        {focus::kLander, -5, missiontext::kMoonVehicle},
        {focus::kDrone, 3, missiontext::kReturnToEarth},
        {focus::kDrone, -2, missiontext::kReturnToEarth},
        {focus::kDrone, 4, missiontext::kDeliverJunk},
        {focus::kDrone, 12, missiontext::kDeliverJunk},
        {focus::kDrone, 13, missiontext::kDockWithMoonlander},
        {focus::kDrone, 14, kept},
        {focus::kRocket, 0, kept},
        {0, 0, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << c.focus << ", stage " << c.stage);
        // A known text and a closed pop-up before each row: rows marked kept must leave the text
        // alone, and the pop-up must open even then.
        tasks.popmissiontext->SetText("previous");
        tasks.popupmission->SetActive(false);
        blackboard.camerafocus = c.focus;
        StaticsnVariables::buildstation = c.stage;
        tasks.PopupMission();
        EXPECT_TRUE(tasks.popupmission->IsActiveSelf());
        EXPECT_EQ(tasks.popmissiontext->Text(), c.text ? c.text : "previous");
    }
    tasks.PopupMissionClose();
    EXPECT_FALSE(tasks.popupmission->IsActiveSelf());
}

TEST_F(MissionBoardTest, PopupMissionOutsideTheGameSceneKeepsItsText) {
    StandardTaskScript& tasks = Load("Other");
    // In the game scene this focus picks a text for every stage from 0 up, so the held text shows
    // that the scene's name decides. Both scenes come from the same builder.
    Blackboard().camerafocus = focus::kLaunchPad;
    tasks.popmissiontext->SetText("held");
    tasks.PopupMission();
    EXPECT_TRUE(tasks.popupmission->IsActiveSelf());
    EXPECT_EQ(tasks.popmissiontext->Text(), "held");
}

TEST_F(MissionBoardTest, FlashingTurnsRedWhiteRedOverFortyFiveTicksUntilTaskPanel) {
    // With the stage already cued, the load starts no flashing of its own, so the ticks below are
    // counted from the explicit FlashingButton call.
    MissionBriefingCue::cuedstage = StaticsnVariables::buildstation;  // no cue at the start
    StandardTaskScript& tasks = Load();
    Frames(1);
    tasks.FlashingButton();
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, green{0, 1, 0, 1};
    std::vector<Color> shown;  // the colour after each change
    Color last = tasks.taskbutton->Colors().normal;
    for (int tick = 1; tick <= 45; ++tick) {
        Frames(1);
        const Color now = tasks.taskbutton->Colors().normal;
        EXPECT_EQ(tasks.missionbutton->Colors().normal, now);
        // Only changes are recorded, and each must fall on a multiple of kFlashTicks; comparing
        // every tick also catches a change in between. Both buttons must match throughout.
        if (!(now == last)) {
            shown.push_back(now);
            EXPECT_EQ(tick % StandardTaskScript::kFlashTicks, 0) << "a change at tick " << tick;
        }
        last = now;
    }
    EXPECT_EQ(shown, (std::vector<Color>{red, white, red}));

    tasks.TaskPanel();
    EXPECT_FALSE(tasks.flashingbutton);
    // The buttons rest in different colours, white for tasks and green for the mission, though
    // they flash alike.
    EXPECT_EQ(tasks.taskbutton->Colors().normal, white);
    EXPECT_EQ(tasks.missionbutton->Colors().normal, green);
    EXPECT_TRUE(tasks.popupmission->IsActiveSelf());
    // Flashing replaces the normal colour only; the colour for a disabled button must survive it.
    EXPECT_EQ(tasks.missionbutton->Colors().disabled, (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    Frames(30);
    EXPECT_EQ(tasks.taskbutton->Colors().normal, white) << "no flashing after TaskPanel";

    // The menu panel stops it too, leaving the last colour (the fourth change: white again).
    tasks.FlashingButton();
    Frames(15);
    tasks.MenuPanel();
    EXPECT_FALSE(tasks.flashingbutton);
    Frames(30);
    EXPECT_EQ(tasks.taskbutton->Colors().normal, white);
    // The task button was white before this round too, so the mission button, green since
    // TaskPanel, is what proves that the fourth change took place.
    EXPECT_EQ(tasks.missionbutton->Colors().normal, white);
}

TEST_F(MissionBoardTest, TheDashboardGroupFollowsTheFaderOnTheNextTick) {
    StandardTaskScript& tasks = Load();
    Frames(1);
    EXPECT_FLOAT_EQ(tasks.canvasgroup->Alpha(), 1);
    tasks.faderslider->SetValue(0.3f);
    // Moving the slider does not touch the group at once; the board copies the value into
    // fadervalue and the alpha on its next tick.
    EXPECT_FLOAT_EQ(tasks.canvasgroup->Alpha(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(tasks.fadervalue, 0.3f);
    EXPECT_FLOAT_EQ(tasks.canvasgroup->Alpha(), 0.3f);
}

TEST_F(MissionBoardTest, TheFaderAndTheRadarCloseEachOther) {
    StandardTaskScript& tasks = Load();
    tasks.FaderPanel();
    EXPECT_TRUE(tasks.faderpanelvisible);
    EXPECT_TRUE(tasks.fadercontrols->IsActive());
    tasks.EnableRadar();
    EXPECT_TRUE(tasks.radarpanel->IsActiveSelf());
    EXPECT_FALSE(tasks.faderpanelvisible);
    EXPECT_FALSE(tasks.faderpanel->IsActiveSelf());
    tasks.FaderPanel();
    EXPECT_FALSE(tasks.radarpanel->IsActiveSelf());
    // The toggle goes back to 0 along with the panel, as the two must agree for the next press of
    // the radar button.
    EXPECT_EQ(tasks.radartoggle, 0);
    EXPECT_TRUE(tasks.faderpanel->IsActiveSelf());
    tasks.FaderPanel();
    EXPECT_FALSE(tasks.faderpanel->IsActiveSelf());
}

TEST_F(MissionBoardTest, TheCoverFadesOutOverFiftyTicksThenHides) {
    StandardTaskScript& tasks = Load();
    // The fixture sets only the cover's object handle; the board finds the picture itself when it
    // starts. The check is fatal because the lines below use it.
    ASSERT_TRUE(tasks.fadePanel);
    EXPECT_TRUE(tasks.fadepanelgo->IsActiveSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(tasks.fadePanel->GetColor().a, 1);
    EXPECT_EQ(tasks.fadePanel->GetColor().r, 0) << "its own colour is kept";
    // Each tick takes 1/50 off the alpha and the first frame still shows 1, so 25 more give 1 - 25
    // x 0.02 = 0.5. After 50 frames in all the cover is still there, and by 53 it is hidden.
    Frames(25);
    EXPECT_NEAR(tasks.fadePanel->GetColor().a, 0.5f, 0.01f);
    Frames(24);
    EXPECT_TRUE(tasks.fadepanelgo->IsActiveSelf());
    Frames(3);
    EXPECT_FALSE(tasks.fadepanelgo->IsActiveSelf());
}

TEST_F(MissionBoardTest, MainMenuSceneCancelsTheDockingSequence) {
    StandardTaskScript& tasks = Load();
    tasks.LanderDocked();
    tasks.MainMenuScene();
    // The scene change waits for the end of the frame; the pending step is gone already.
    Frames(60);
    EXPECT_EQ(tasks.popmissiontext->Text(), "Docking Sequence Commencing. \n\r \n\r");
}

}  // namespace
}  // namespace oy
