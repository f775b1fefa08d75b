/*
 * Writes build progress through PlayerPrefsManager, loads a scene whose one object carries an
 * AnimationController, and checks that the matching statics now hold the stored numbers. The same
 * load must clear the payload and interruption statics and set the two step sizes. No frame is
 * run, so everything checked has to happen within LoadNow.
 */
#include <gtest/gtest.h>

#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

using A = AnimationController;

class AnimationControllerTest : public test::StateTest {};

TEST_F(AnimationControllerTest, CreationLoadsTheBuildProgressAndStartSetsTheStepSizes) {
    PlayerPrefsManager::SetAnimationController(5);
    PlayerPrefsManager::SetPodBuildAnime(8);
    PlayerPrefsManager::SetStationBuildAnime(1000);
    PlayerPrefsManager::SetMoonLanderBuildAnime(1);
    // The four drone values differ, so a station value swapped with a lander value, or drone 1
    // with drone 2, fails below.
    PlayerPrefsManager::SetDrone1BuildState(11);
    PlayerPrefsManager::SetDrone2BuildState(12);
    PlayerPrefsManager::SetDrone1BuildStateLander(13);
    PlayerPrefsManager::SetDrone2BuildStateLander(14);
    // Set away from their start values, so the zeros and false after the load show that the load
    // cleared them.
    A::payloaddropanimeint = 100;
    A::interruptedanimations = 1;
    A::payloadinpositionint = 1;
    A::payloadinposition = true;

    SceneDirector director;
    director.Register("Game", [](Scene& scene) { scene.CreateObject("a").Add<A>(); });
    ASSERT_TRUE(director.LoadNow("Game"));

    EXPECT_EQ(A::animator, 5);
    EXPECT_EQ(A::podbuildanime, 8);
    EXPECT_EQ(A::spacestationanime, 1000);
    EXPECT_EQ(A::moonlanderanime, 1);
    EXPECT_EQ(A::drone1buildstatestation, 11);
    EXPECT_EQ(A::drone2buildstatestation, 12);
    EXPECT_EQ(A::drone1buildstatelander, 13);
    EXPECT_EQ(A::drone2buildstatelander, 14);
    EXPECT_EQ(A::payloaddropanimeint, 0);
    EXPECT_EQ(A::interruptedanimations, 0);
    EXPECT_EQ(A::payloadinpositionint, 0);
    EXPECT_FALSE(A::payloadinposition);
    EXPECT_FLOAT_EQ(A::animationspeed, 0.3f);
    EXPECT_FLOAT_EQ(A::animationrotation, 1.0f);
}

}  // namespace
}  // namespace oy
