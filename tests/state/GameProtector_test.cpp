/*
 * Stores a station build number and a pod animation step, loads the game scene and checks whether
 * GameProtector moved the animation on. With build 4 and a pod step below 8, the load must end
 * with animator 4, station step 1 and pod step 8; otherwise the stored values stay.
 */
#include <gtest/gtest.h>

#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/GameProtector.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using A = AnimationController;

class GameProtectorTest : public test::StateTest {};

struct ProtectorCase {
    int buildstation;
    int podbuildanime;
    bool repaired;
};

TEST_F(GameProtectorTest, AnInterruptedFuelPodCountsAsAssembledWhenTheGameStarts) {
    // 4/7 and 4/8 sit on both sides of the pod limit. 3/3 and 5/4 have low pod steps too, but
    // another build number, so they are left alone.
    const ProtectorCase cases[] = {
        {4, 5, true}, {4, 7, true}, {4, 8, false}, {3, 3, false}, {5, 4, false}};
    for (const ProtectorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buildstation << "/" << c.podbuildanime);
        PlayerPrefsManager::SetStationBuild(c.buildstation);
        PlayerPrefsManager::SetPodBuildAnime(c.podbuildanime);
        // 3 here and 0 below differ from the repaired 4 and 1, so a repair cannot be missed.
        PlayerPrefsManager::SetAnimationController(3);
        PlayerPrefsManager::SetStationBuildAnime(0);
        SceneDirector director;
        director.Register("Game", [](Scene& scene) {
            SceneObject& object = scene.CreateObject("StaticsnVariables");
            object.Add<StaticsnVariables>();
            object.Add<A>();
            scene.CreateObject("GameProtector").Add<GameProtector>();
        });
        ASSERT_TRUE(director.LoadNow("Game"));

        EXPECT_EQ(A::animator, c.repaired ? 4 : 3);
        EXPECT_EQ(A::spacestationanime, c.repaired ? 1 : 0);
        EXPECT_EQ(A::podbuildanime, c.repaired ? 8 : c.podbuildanime);
        // The store is checked beside the statics: a repair kept only in memory would be lost at
        // the next load.
        EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), c.repaired ? 4 : 3);
        EXPECT_EQ(PlayerPrefsManager::GetStationBuildAnime(), c.repaired ? 1 : 0);
        EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), c.repaired ? 8 : c.podbuildanime);
    }
}

}  // namespace
}  // namespace oy
