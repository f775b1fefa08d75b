// The build status pages, the supply gauges and the life icons of the mission board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/MissionBoardFixture.hpp"
#include "missions/StandardTaskScript.hpp"
#include "state/AnimationController.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using test::MissionBoardTest;
using S = StandardTaskScript;

// Which pictures of a list are lit, as a string of 1s and 0s.
std::string LitPattern(const S& board, const std::vector<Ref<Image> S::*>& pictures) {
    // One character per picture, in the order of the given list, so a failed comparison shows
    // which picture is wrong. The test is for an alpha of exactly 1; the faint 0.2 of an unbuilt
    // picture, or any value between, reads as 0.
    std::string pattern;
    for (auto field : pictures) pattern += (board.*field)->GetColor().a == 1.0f ? '1' : '0';
    return pattern;
}

// Listed in the order the parts light up, not by name: the first delivery lights pod3sprite, so
// stage 1 reads "1000". Reordering the list would break the expected patterns.
const std::vector<Ref<Image> S::*> kPod{&S::pod3sprite, &S::pod2sprite, &S::pod1sprite,
                                        &S::pod31sprite};
const std::vector<Ref<Image> S::*> kLander{&S::ml1, &S::ml2, &S::ml3, &S::ml4, &S::ml5};
// Mounts, the first module's three pictures, the last module's mast, fuel pod, store pod, the
// two arrays: one of each group the page lights.
const std::vector<Ref<Image> S::*> kStation{
    &S::outsidemount, &S::insidemount, &S::station1, &S::station1j, &S::station1m,
    &S::station8m,    &S::fuelpod,     &S::storepod, &S::mainsolar, &S::centresolar};

// The page shown: "pod", "station", "lander", or "" unless exactly one is.
std::string ShownPage(const S& board) {
    // The flags add up as whole numbers, so no page (0) and two pages at once (2) both give "". A
    // status method that opens its page without closing the previous one therefore fails the
    // check.
    const bool pod = board.buildstatuspod->IsActiveSelf();
    const bool station = board.buildstatusstation->IsActiveSelf();
    const bool lander = board.buildstatusmoonlander->IsActiveSelf();
    if (pod + station + lander != 1) return "";
    return pod ? "pod" : station ? "station" : "lander";
}

// Loading already runs one PodStatus from the board's start, which uses up the silent call and
// leaves nobeep at 1. The explicit call at the end is therefore the second one, and it beeps.
TEST_F(MissionBoardTest, TheStartDrawsEveryPictureFaintAndShowsThePodPageSilently) {
    S& tasks = Load();
    EXPECT_EQ(ShownPage(tasks), "pod");
    EXPECT_FALSE(Beeped()) << "the first PodStatus of a scene is silent";
    EXPECT_EQ(tasks.nobeep, 1);
    EXPECT_EQ(LitPattern(tasks, kStation), "0000000000");
    EXPECT_EQ(LitPattern(tasks, kLander), "00000");
    // LitPattern only tells opaque from not opaque, so one picture is also checked for the exact
    // faint alpha.
    EXPECT_FLOAT_EQ(tasks.station5j->GetColor().a, 0.2f);
    tasks.PodStatus();
    EXPECT_TRUE(Beeped());
}

TEST_F(MissionBoardTest, PodStatusShowsAQuarterPerDeliveredPart) {
    S& tasks = Load();
    // The rows share one scene and their order matters. Stage 2 after stage 13 shows that pictures
    // go faint again when the stage drops, and it leaves "50%" and "1100" on the page for the -1
    // row to find unchanged.
    const struct {
        int stage;
        std::string text, lit;
    } cases[] = {{0, "0%", "0000"},  {1, "25%", "1000"},  {2, "50%", "1100"},
                 {3, "75%", "1110"}, {4, "100%", "1111"}, {13, "100%", "1111"},
                 {2, "50%", "1100"}, {-1, "50%", "1100"}};  // below 0 leaves the page as it was
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        StaticsnVariables::buildstation = c.stage;
        tasks.PodStatus();
        EXPECT_EQ(tasks.constructionpercent->Text(), c.text);
        EXPECT_EQ(LitPattern(tasks, kPod), c.lit);
    }
    // The pod page has been open since the start, so the lander page is opened first to make
    // PodStatus really switch pages.
    tasks.LanderStatus();
    tasks.PodStatus();
    EXPECT_EQ(ShownPage(tasks), "pod");
}

TEST_F(MissionBoardTest, StationStatusLightsTheStationByBuildStep) {
    S& tasks = Load();
    // The station counts from stage 4 on. At stage 3 the build step is ignored: step 41 would give
    // 50%, yet the text is 0% and nothing lights.
    StaticsnVariables::buildstation = 3;
    AnimationController::drone1buildstatestation = 41;
    tasks.StationStatus();
    EXPECT_EQ(ShownPage(tasks), "station");
    EXPECT_EQ(tasks.constructionpercent->Text(), "0%") << "no station before the pod is done";
    EXPECT_EQ(LitPattern(tasks, kStation), "0000000000");

    StaticsnVariables::buildstation = 5;
    tasks.StationStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "50%");  // 41 x 100/82
    EXPECT_EQ(LitPattern(tasks, kStation), "1111111000");

    // Step 82 makes 100.0, not below 100: the text stays, the arrays light.
    AnimationController::drone1buildstatestation = 82;
    tasks.StationStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "50%");
    EXPECT_EQ(LitPattern(tasks, kStation), "1111111111");
}

TEST_F(MissionBoardTest, StationStatusGroupsAndTheCompleteStation) {
    // The steps sit on both sides of each change: 12 and 13, 16 and 17, 76 and 77, 80 and 81. Step
    // 16 lights six of the listed pictures, for example, and 17 adds the seventh, the fuel pod.
    const struct {
        int step;
        std::string lit;
    } cases[] = {{0, "1100000000"},  {12, "1100000000"}, {13, "1111110000"}, {16, "1111110000"},
                 {17, "1111111000"}, {76, "1111111000"}, {77, "1111111100"}, {80, "1111111100"},
                 {81, "1111111111"}, {83, "0000000000"}};  // past the last step nothing is lit
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        S& tasks = Load();  // a fresh scene: pictures start faint
        StaticsnVariables::buildstation = 4;
        AnimationController::drone1buildstatestation = c.step;
        tasks.StationStatus();
        EXPECT_EQ(LitPattern(tasks, kStation), c.lit);
    }
    S& tasks = Load();
    // A spacestationanime of 1000 means complete and overrides the build step. Step 1000 alone
    // lies past the last step, where the 83 row lights nothing, so the full pattern here can only
    // come from the complete state.
    StaticsnVariables::buildstation = 5;
    AnimationController::spacestationanime = 1000;
    AnimationController::drone1buildstatestation = 1000;
    tasks.StationStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "100%");
    EXPECT_EQ(LitPattern(tasks, kStation), "1111111111");
}

TEST_F(MissionBoardTest, LanderStatusLightsStagesOnlyOnceTheStationIsComplete) {
    S& tasks = Load();
    StaticsnVariables::buildstation = 5;
    AnimationController::moonlanderanime = 1;
    AnimationController::drone1buildstatelander = 37;
    // 999 is one short of complete. The percentage follows the lander's own step regardless, while
    // the pictures wait for the station.
    AnimationController::spacestationanime = 999;
    tasks.LanderStatus();
    EXPECT_EQ(ShownPage(tasks), "lander");
    EXPECT_EQ(tasks.constructionpercent->Text(), "50%");  // 37 x 100/74
    EXPECT_EQ(LitPattern(tasks, kLander), "00000") << "no lander before the station";

    // Step 37 is the first that lights the fourth stage; the table in the next test has 36, the
    // last step with three.
    AnimationController::spacestationanime = 1000;
    tasks.LanderStatus();
    EXPECT_EQ(LitPattern(tasks, kLander), "11110");

    // Nothing is dimmed either: the four pictures lit at step 37 stay lit because the scene was
    // not reloaded.
    AnimationController::drone1buildstatelander = 65;  // past the last step: nothing more lit
    tasks.LanderStatus();
    EXPECT_EQ(LitPattern(tasks, kLander), "11110");

    AnimationController::moonlanderanime = 0;
    tasks.LanderStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "0%");
    // The step is still 65, so a text worked out afresh would read 88% (65 x 100/74 = 87.8).
    // Keeping "0%" shows that the unknown state wrote nothing.
    AnimationController::moonlanderanime = 7;  // no such state: the text stays
    tasks.LanderStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "0%");
    AnimationController::moonlanderanime = 1000;
    tasks.LanderStatus();
    EXPECT_EQ(tasks.constructionpercent->Text(), "100%");
    EXPECT_EQ(LitPattern(tasks, kLander), "11111");
}

TEST_F(MissionBoardTest, LanderStageCountsByBuildStep) {
    // A further stage lights at steps 13, 25, 37 and 49. Each row loads a new scene because lit
    // pictures stay lit, and an earlier row could otherwise supply the expected pattern.
    const struct {
        int step;
        std::string lit;
    } cases[] = {{12, "10000"}, {13, "11000"}, {24, "11000"}, {25, "11100"},
                 {36, "11100"}, {48, "11110"}, {49, "11111"}, {64, "11111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        S& tasks = Load();
        StaticsnVariables::buildstation = 4;
        AnimationController::spacestationanime = 1000;
        AnimationController::moonlanderanime = 1;
        AnimationController::drone1buildstatelander = c.step;
        tasks.LanderStatus();
        EXPECT_EQ(LitPattern(tasks, kLander), c.lit);
    }
}

TEST_F(MissionBoardTest, TheGaugesAndTheStoresTextFollowTheBlackboard) {
    S& tasks = Load();
    // Setting the blackboard changes no gauge by itself; the board copies the values when a frame
    // runs, hence the Frames(1) before each group of checks.
    StaticsnVariables::fuelpodfuel = 25000;
    StaticsnVariables::compA = 100;
    StaticsnVariables::compB = 200;
    StaticsnVariables::compC = 300;
    StaticsnVariables::stores = 99;
    Frames(1);
    EXPECT_FLOAT_EQ(tasks.fuel->Value(), 25000);
    EXPECT_FLOAT_EQ(tasks.compa->Value(), 100);
    EXPECT_FLOAT_EQ(tasks.compb->Value(), 200);
    EXPECT_FLOAT_EQ(tasks.compc->Value(), 300);
    EXPECT_FLOAT_EQ(tasks.stores->Value(), 99);
    EXPECT_EQ(tasks.storestext->Text(), "Resupply!");
    // 100 is the lowest level shown as a number; 99 still asks for a resupply.
    StaticsnVariables::stores = 100;
    Frames(1);
    EXPECT_EQ(tasks.storestext->Text(), "100");
}

TEST_F(MissionBoardTest, TheLifeIconsShowTheDronesLeftFromMissionTwoOn) {
    S& tasks = Load();
    const ObjectHandle S::*icons[] = {&S::life1, &S::life2, &S::life3,
                                      &S::life4, &S::life5, &S::life6};
    // From stage 4 on, 3 - lives icons show while lives is between 2 and -3: lives -1 gives four.
    // They fill in the order life3, life2, life1, life6, life5, life4. Outside that range none
    // shows, and the rows share a scene, so lives 3 right after -3 also checks that all six go
    // dark.
    const struct {
        int lives, stage;
        std::string shown;  // life1 ... life6
    } cases[] = {
        {2, 4, "001000"},  {1, 4, "011000"},   {0, 4, "111000"}, {-1, 4, "111001"},
        {-2, 5, "111011"}, {-3, 13, "111111"}, {3, 4, "000000"}, {5, 4, "000000"},
        {-4, 4, "000000"}, {-1, 3, "000000"},  {0, 0, "000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lives " << c.lives << ", stage " << c.stage);
        StaticsnVariables::lives = c.lives;
        StaticsnVariables::buildstation = c.stage;
        Frames(1);
        std::string shown;
        for (auto icon : icons) shown += (tasks.*icon)->IsActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(StandardTaskScriptPercent, RoundsToAWholeNumber) {
    EXPECT_EQ(StandardTaskScript::Percent(50.0000002f), "50%");
    EXPECT_EQ(StandardTaskScript::Percent(49.6f), "50%");
    // 1.2195122 is one station step, 100/82. The 49.6 case above tells rounding from cutting off,
    // which would give 49%.
    EXPECT_EQ(StandardTaskScript::Percent(1.2195122f), "1%");
    EXPECT_EQ(StandardTaskScript::Percent(0), "0%");
}

}  // namespace
}  // namespace oy
