#include "missions/MissionBriefingCue.hpp"

#include <gtest/gtest.h>

#include "missions/MissionBoardFixture.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {
namespace {

using test::MissionBoardTest;

TEST_F(MissionBoardTest, TheButtonsFlashAtTheFirstStartAndAfterEachNewStage) {
    // The board's builder adds the cue; each load reads the stage from the store.
    EXPECT_TRUE(Load().flashingbutton) << "the first start of a run";
    EXPECT_FALSE(Load().flashingbutton) << "the same stage again";
    store.SetInt(PlayerPrefsManager::kStationBuild, 1);
    EXPECT_TRUE(Load().flashingbutton) << "a delivery advanced the stage";
    EXPECT_EQ(MissionBriefingCue::cuedstage, 1);
    store.SetInt(PlayerPrefsManager::kStationBuild, 2);
    EXPECT_FALSE(Load("Other").flashingbutton) << "only the game scene cues";
}

}  // namespace
}  // namespace oy
