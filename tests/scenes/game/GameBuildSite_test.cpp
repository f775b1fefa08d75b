// The build site as the "Game" scene builds it: the builder restores it from the stored progress
// at scene start (after the start-up repair), and the four hand-overs, drop-offs and pod stages
// chain through the animation controller to the complete construction pod, with every part the
// scripts need in the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using A = AnimationController;
using P = PlayerPrefsManager;
using S = StaticsnVariables;

constexpr const char* kMissingPart = " in this scene; the steps that need it are skipped";

class GameBuildSiteTest : public test::GameSceneTest {
  protected:
    // Loads "Game" from stored progress.
    void LoadAt(int stage, int podbuildanime, int animator) {
        P::SetStationBuild(stage);
        P::SetPodBuildAnime(podbuildanime);
        P::SetAnimationController(animator);
        DebugLog::Clear();
        LoadGame();
    }
    bool Shown(const std::string& path) {
        SceneObject* object = Active().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->IsActiveSelf();
    }
    // "1" or "0" for each object shown or hidden.
    std::string ShownOf(const std::vector<std::string>& paths) {
        std::string out;
        for (const std::string& path : paths) out += Shown(path) ? '1' : '0';
        return out;
    }
    std::string PodsInPlace() { return ShownOf({"Pod3InPlace", "Pod2InPlace", "Pod1InPlace"}); }
    std::string Rests() {
        return ShownOf(
            {"DummyPayload1Rest", "DummyPayload2Rest", "DummyPayload3Rest", "DummyPayload4Rest"});
    }
    static std::vector<std::string> MissingParts() {
        std::vector<std::string> out;
        for (const std::string& line : DebugLog::Lines()) {
            if (line.find(kMissingPart) != std::string::npos) out.push_back(line);
        }
        return out;
    }
    // The hand-over with the drone's payload last seen at the build location.
    void HandOver() {
        S::docketpayloadvector3 = {world::game::flight::kBuildLocation.x,
                                   world::game::flight::kBuildLocation.y + 1.45f, 0};
        S::docketpayloadrotation = Quaternion::FromEuler({});
        Active().FindScript<StandardSpaceStationBuilder>()->BuildButton();
    }
};

// A stage interrupted by a reload is started again with the picture payload and both drones,
// and finishes: the pod in place, the payload at rest, the completion stored.
TEST_F(GameBuildSiteTest, AReloadMidAssemblyRestartsTheStageAndFinishesIt) {
    const struct {
        int stage;
        const char* anime;
        const char* inPlace;
        const char* rest;
    } cases[] = {
        {1, "ConstructionPod3Anime", "Pod3InPlace", "DummyPayload1Rest"},
        {2, "ConstructionPod2Anime", "Pod2InPlace", "DummyPayload2Rest"},
        {3, "ConstructionPod1Anime", "Pod1InPlace", "DummyPayload3Rest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anime);
        LoadAt(c.stage, c.stage - 1, c.stage - 1);
        EXPECT_EQ(ShownOf({c.anime, "ScreenPayload", "StationDrone1", "StationDrone2"}), "1111");
        EXPECT_EQ(A::interruptedanimations, 1);
        ASSERT_TRUE(RunUntil([&] { return A::podbuildanime == c.stage; }, 120));
        EXPECT_EQ(A::animator, c.stage);
        EXPECT_EQ(P::GetPodBuildAnime(), c.stage);
        EXPECT_EQ(P::GetAnimationController(), c.stage);
        EXPECT_EQ(A::interruptedanimations, 0);
        EXPECT_TRUE(Shown(c.inPlace));
        EXPECT_FALSE(Shown(std::string(c.anime) + "/PodMover"));
        EXPECT_FALSE(Shown("ScreenPayload"));
        EXPECT_TRUE(Shown(c.rest));
        EXPECT_EQ(MissingParts(), std::vector<std::string>{});
    }
}

// Past the first mission's deliveries the builder shows the pod as far as it came, and starts
// nothing.
TEST_F(GameBuildSiteTest, TheStoredPodProgressShowsThePodAsFarAsItCame) {
    const struct {
        int podbuildanime;
        const char* pods;
        bool master;
        const char* rests;
    } cases[] = {
        {1, "100", false, "1000"}, {2, "110", false, "1100"}, {3, "111", false, "1110"},
        {4, "000", true, "1111"},  {6, "000", true, "0011"},  {8, "000", true, "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("podbuildanime " + std::to_string(c.podbuildanime));
        LoadAt(5, c.podbuildanime, 4);
        EXPECT_EQ(PodsInPlace(), c.pods);
        EXPECT_EQ(Shown("ConstructionPodMaster"), c.master);
        EXPECT_EQ(Rests(), c.rests);
        EXPECT_EQ(ShownOf({"ConstructionPod3Anime", "ConstructionPod2Anime",
                           "ConstructionPod1Anime", "ScreenPayload"}),
                  "0000");
    }
}

// A reload during the intake resumes it with the payload podbuildanime names; the last one
// completes the pod, adds the completion's material and starts the station.
TEST_F(GameBuildSiteTest, AReloadDuringTheIntakeResumesItAndCompletesThePod) {
    P::SetCompA(2995);
    LoadAt(5, 6, 3);
    EXPECT_EQ(Rests(), "0011");
    ASSERT_TRUE(RunUntil([&] { return A::podbuildanime == 7; }, 60));
    ASSERT_TRUE(RunUntil([&] { return A::animator == 4; }, 60));
    EXPECT_EQ(A::spacestationanime, 1);
    EXPECT_EQ(S::compA, 3015) << "the completion's 20 are not capped";
    EXPECT_EQ(P::GetCompA(), 3015);
    EXPECT_EQ(P::GetPodBuildAnime(), 8);
    EXPECT_EQ(MissingParts(), std::vector<std::string>{});
}

// At stage 4 the start-up repair runs before the builder looks: an unfinished fuel pod counts as
// assembled, so the builder shows the complete pod instead of restarting the fuel pod's stage.
TEST_F(GameBuildSiteTest, AtStageFourTheRepairedFuelPodIsShownComplete) {
    LoadAt(4, 3, 3);
    EXPECT_EQ(A::podbuildanime, 8);
    EXPECT_EQ(A::animator, 4);
    EXPECT_TRUE(Shown("ConstructionPodMaster"));
    EXPECT_EQ(PodsInPlace(), "000");
    EXPECT_FALSE(Shown("ScreenPayload"));
    EXPECT_EQ(MissingParts(), std::vector<std::string>{});
}

// Four deliveries build the whole construction pod: each hand-over's drop-off sets the payload
// down, its stage is assembled and saved, and the fourth carries the pod into place and feeds the
// four payloads into it.
TEST_F(GameBuildSiteTest, FourHandOversBuildTheWholeConstructionPod) {
    LoadAt(0, 0, 0);
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        HandOver();
        EXPECT_EQ(S::buildstation, stage);
        EXPECT_EQ(P::GetStationBuild(), stage);
        ASSERT_TRUE(RunUntil([&] { return A::payloaddropanimeint == 100; }, 60));
        Frames(1);
        EXPECT_FALSE(Shown("SpaceStationPayload")) << "hidden once set down";
        ASSERT_TRUE(RunUntil([&] { return A::podbuildanime == stage; }, 120));
        EXPECT_EQ(P::GetPodBuildAnime(), stage);
        EXPECT_EQ(P::GetAnimationController(), stage);
    }
    HandOver();
    EXPECT_EQ(S::buildstation, 4);
    ASSERT_TRUE(RunUntil([&] { return A::podbuildanime == 4; }, 180));
    EXPECT_TRUE(Shown("ConstructionSite/FinalPodMover"));
    EXPECT_EQ(PodsInPlace(), "000");
    ASSERT_TRUE(RunUntil([&] { return A::animator == 4; }, 120));
    EXPECT_EQ(A::podbuildanime, 8);
    EXPECT_EQ(A::spacestationanime, 1);
    EXPECT_EQ(P::GetStationBuildAnime(), 1);
    EXPECT_TRUE(Shown("ConstructionPodMaster"));
    EXPECT_FALSE(Shown("ConstructionSite/FinalPodMover"));
    // The whole pod stands where the drone started in space rolls out of its docking box.
    const Vec3 dock =
        Active().FindByPath("ConstructionPodMaster/Stage4/dockingBox")->transform.Position();
    EXPECT_NEAR(dock.x, StandardGameManager::kSpaceDroneSpawn.x, 0.05f);
    EXPECT_NEAR(dock.y, StandardGameManager::kSpaceDroneSpawn.y, 0.05f);
    EXPECT_EQ(MissingParts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace oy
