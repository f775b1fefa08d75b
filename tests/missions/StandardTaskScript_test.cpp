#include <gtest/gtest.h>

#include "missions/StandardTaskScript.hpp"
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
    EXPECT_EQ(director.Active()->FindScript<test::RecordingLog>()->said.back(),
              "MissionControl# Radard on/off toggle switch");
    board.EnableRadar();
    EXPECT_FALSE(board.radarpanel->IsActive());
    EXPECT_EQ(board.radartoggle, 0);
}

TEST_F(StandardTaskScriptTest, EnableRadarOnlyNotesHereWhileTheMenuIsOpenAndAStartClosesIt) {
    StandardTaskScript::mainmenupanel = true;
    ASSERT_TRUE(director.LoadNow("Board"));
    EXPECT_FALSE(StandardTaskScript::mainmenupanel);  // every scene starts with it closed
    StandardTaskScript::mainmenupanel = true;
    StandardTaskScript& board = *director.Active()->FindScript<StandardTaskScript>();
    board.EnableRadar();
    EXPECT_FALSE(board.radarpanel->IsActive());
    EXPECT_EQ(board.radartoggle, 0);
    EXPECT_TRUE(DebugLog::Contains("here"));
    EXPECT_TRUE(director.Active()->FindScript<test::RecordingLog>()->said.empty());
}

// The docking pop-up after the drone docked with the moon vehicle, step by step.
class LanderDockedTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Board", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            tasks = &scene.CreateObject("Board").Add<StandardTaskScript>();
            SceneObject& popup = scene.CreateObject("Popup");
            popup.SetActive(false);
            tasks->popupmission = popup.Handle();
            tasks->popmissiontext = &scene.CreateObject("Text", &popup).Add<TextLabel>();
            tasks->popupclosebutton = &scene.CreateObject("Close", &popup).Add<Button>("X");
        });
        ASSERT_TRUE(director.LoadNow("Board"));
        board = StaticsnVariables::Instance();
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
    StandardTaskScript* tasks = nullptr;
    StaticsnVariables* board = nullptr;
};

TEST_F(LanderDockedTest, TheSequenceLocksTheButtonsForFourSecondsAndClosesAfterFive) {
    tasks->LanderDocked();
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
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) Seconds(1);
        EXPECT_TRUE(tasks->popupmission->IsActiveSelf());
        EXPECT_EQ(tasks->popmissiontext->Text(), steps[i].text);
        EXPECT_EQ(tasks->popupclosebutton->IsInteractable(), steps[i].closable);
        EXPECT_EQ(board->allbuttondisabled, !steps[i].closable);
    }
    Seconds(0.9);
    EXPECT_TRUE(tasks->popupmission->IsActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(tasks->popupmission->IsActiveSelf());
    EXPECT_EQ(tasks->popmissiontext->Text(), released);
}

}  // namespace
}  // namespace oy
