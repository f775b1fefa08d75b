#include <gtest/gtest.h>

#include "missions/StandardTaskScript.hpp"
#include "platform/DebugLog.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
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

}  // namespace
}  // namespace oy
