/*
 * Checks the station builder from two sides: what a hand-over through BuildButton does, and what
 * loading a scene restores from stored progress. A test writes the preferences first, then calls
 * Load, which brings them into the shared static variables, then sets the dashboard flags and
 * presses the button. The results are read from the statics, the preferences, the visible parts
 * and the spoken log. Table-driven tests call NextCase before each row, so that a row is judged by
 * its own lines and parts. The timed effects of a hand-over need frames to run and are followed
 * separately.
 */
#include "station/StandardSpaceStationBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drone/DroneFixture.hpp"
#include "platform/DebugLog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/TankSizes.hpp"
#include "station/BuildSiteFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using A = AnimationController;
using P = PlayerPrefsManager;
using Names = std::vector<std::string>;

class StandardSpaceStationBuilderTest : public test::BuildSiteTest {
  protected:
    // The parts shown now that were not in `before`.
    Names NewlyShown(const Names& before) {
        // Keeps the order of ShownParts, which the expected lists rely on. A part that was visible
        // before and has since been hidden isn't reported, so this shows additions and no
        // removals.
        Names shown;
        for (const std::string& part : ShownParts()) {
            if (std::find(before.begin(), before.end(), part) == before.end()) {
                shown.push_back(part);
            }
        }
        return shown;
    }
};

TEST_F(StandardSpaceStationBuilderTest, EachFirstMissionHandOverPlacesItsPodReportsAndSaves) {
    struct Case {
        int entry;
        Names shown;
        test::Said said;
    };
    // The animation numbers run against the spoken ones: stage 0 shows constructionpod3anime but
    // announces pod1, and stage 2 shows constructionpod1anime but announces pod3. Lines are
    // compared exactly, down to the small letter in the last row's "earth".
    const Case cases[] = {
        {0,
         {"spacestationpayload", "constructionpod3anime", "radarhighlight"},
         {"StationDrone# Construction pod1 placed in orbit",
          "MissionControl# Return to Earth for reload"}},
        {1,
         {"spacestationpayload", "constructionpod2anime", "radarhighlight"},
         {"StationDrone# Construction pod2 placed in orbit",
          "MissionControl# Return to Earth for reload"}},
        {2,
         {"spacestationpayload", "constructionpod1anime", "radarhighlight"},
         {"StationDrone# Construction pod3 placed in orbit",
          "MissionControl# Return to earth for reload"}},
    };
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(c.entry);
        P::SetPodBuildAnime(c.entry);  // the last pod is in place: the start restarts nothing
        // A stored 2 makes the reset visible: stage 0 turns it into 0, while stages 1 and 2 leave
        // it at 2.
        P::SetAnimationController(2);
        P::SetLives(1);
        Load();
        board->payloadbool = true;
        board->satellitepayload = true;
        builder->buildbutton->SetActive(true);
        // Taken after Load, because at stages 1 and 2 the load itself already shows pods that are
        // in place; those must not count as the work of the hand-over.
        const Names before = ShownParts();
        builder->BuildButton();
        EXPECT_EQ(S::buildstation, c.entry + 1) << c.entry;
        EXPECT_EQ(P::GetStationBuild(), c.entry + 1) << c.entry;
        EXPECT_EQ(NewlyShown(before), c.shown) << c.entry;
        EXPECT_EQ(log->said, c.said) << c.entry;
        EXPECT_FALSE(board->payloadbool);
        EXPECT_FALSE(board->satellitepayload);
        EXPECT_TRUE(board->commandmodstabiliser);
        // Only the first pod resets the animation selector; nothing is booked before stage 4.
        EXPECT_EQ(A::animator, c.entry == 0 ? 0 : 2) << c.entry;
        EXPECT_EQ(P::GetAnimationController(), A::animator) << c.entry;
        EXPECT_EQ(S::lives, 1) << c.entry;
        EXPECT_EQ(S::compA, 0) << c.entry;
        EXPECT_EQ(S::startselector, 0) << c.entry;
    }
}

TEST_F(StandardSpaceStationBuilderTest, TheFuelPodHandOverOpensTheJunkMissionAndBooksAResupply) {
    P::SetStationBuild(3);
    P::SetCompA(100);
    P::SetCompB(200);
    P::SetCompC(300);
    P::SetLives(2);
    // Stage 3 with a value of 3 counts as finished, so Load restarts no animation and the parts
    // seen later come from the button.
    P::SetPodBuildAnime(3);
    Load();
    const Names before = ShownParts();
    builder->BuildButton();
    EXPECT_EQ(S::buildstation, 4);
    EXPECT_EQ(S::lives, -3);
    EXPECT_EQ(S::fuelpodfuel, tank::kFuelPod);
    // The resupply adds 10 to compA and to compB and nothing to compC: 100 becomes 110, 200
    // becomes 210, and 300 stays.
    EXPECT_EQ(S::compA, 110);
    EXPECT_EQ(S::compB, 210);
    EXPECT_EQ(S::compC, 300);
    EXPECT_EQ(S::startselector, 1);
    EXPECT_EQ(log->said, (test::Said{"StationDrone# Construction fuelpod placed in Orbit",
                                     "MissionControl# Capture ministation",
                                     "StationDrone# Fuel supply at full",
                                     "MissionControl# SEE MISSION UPDATE"}));
    // The pod is not ready to take a resupply payload yet.
    EXPECT_TRUE(DebugLog::Contains("Issue here"));
    // Unlike the three hand-overs before it, this one makes no pod animation visible at once;
    // fuelpodanime would appear in this list if it did.
    EXPECT_EQ(NewlyShown(before), (Names{"spacestationpayload", "radarhighlight"}));
    // All of it is stored.
    EXPECT_EQ(P::GetStationBuild(), 4);
    EXPECT_EQ(P::GetLives(), -3);
    EXPECT_EQ(P::GetFuelPodFuel(), tank::kFuelPod);
    EXPECT_EQ(P::GetCompA(), 110);
    EXPECT_EQ(P::GetCompB(), 210);
    EXPECT_EQ(P::GetCompC(), 300);
}

TEST_F(StandardSpaceStationBuilderTest, FromStageFourAHandOverWithNothingCarriedIsAResupply) {
    struct Case {
        int entry;
        int after;
    };
    // Stage 4 is the one that still moves on, to 5. Stages 5 and 13 are kept, so repeated
    // resupplies can't push the stage further.
    const Case cases[] = {{4, 5}, {5, 5}, {13, 13}};
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(c.entry);
        // At 8 the finished pod is in the scene and can take the payload, so
        // constructionpodpayload appears and the "Issue here" message of the fuel pod's own
        // hand-over doesn't.
        P::SetPodBuildAnime(8);
        P::SetMinistation(6);
        Load();
        board->payload = true;
        builder->BuildButton();
        EXPECT_EQ(S::buildstation, c.after) << c.entry;
        EXPECT_EQ(P::GetStationBuild(), c.after) << c.entry;
        EXPECT_EQ(P::GetMinistation(), 6) << c.entry;
        EXPECT_EQ(S::startselector, 1) << c.entry;
        EXPECT_FALSE(board->payload) << c.entry;
        EXPECT_TRUE(Shown("constructionpodpayload")) << c.entry;
        EXPECT_FALSE(DebugLog::Contains("Issue here")) << c.entry;
        EXPECT_EQ(S::compA, 10) << c.entry;
        EXPECT_EQ(S::lives, -3) << c.entry;
        EXPECT_EQ(log->said, (test::Said{"StationDrone# Fuel supply at full",
                                         "MissionControl# SEE MISSION UPDATE"}))
            << c.entry;
    }
}

TEST_F(StandardSpaceStationBuilderTest,
       ANegativeStageIsNeitherAdvancedNorBookedButStillPushesAway) {
    P::SetStationBuild(-1);
    Load();
    // A carried item would normally be booked and its flag cleared. Here it has to survive, which
    // shows that the booking is skipped as a whole and not merely worth nothing.
    board->satpayload = true;
    builder->buildbutton->SetActive(true);
    builder->BuildButton();
    EXPECT_EQ(S::buildstation, -1);
    EXPECT_TRUE(board->satpayload);
    EXPECT_EQ(S::compA, 0);
    EXPECT_EQ(S::startselector, 0);
    EXPECT_TRUE(log->said.empty());
    EXPECT_EQ(ShownParts(), Names{"radarhighlight"});
    EXPECT_TRUE(board->commandmodstabiliser);
}

TEST_F(StandardSpaceStationBuilderTest, DeliveredJunkIsShownAtTheStationAndBookedAsMaterial) {
    struct Case {
        // A pointer to member lets one loop set and check a different dashboard flag in each row,
        // through board->*c.flag.
        bool S::*flag;
        const char* display;
        int compA, compB, compC;
        bool satellite;
    };
    // The satellites and the telescope have amounts of their own, while the station pods all bring
    // 100, 100 and 400. Display names such as "stoprepod" and "compod" must match the names of the
    // scene parts letter for letter.
    const Case cases[] = {
        {&S::satpayload, "satellite", 400, 300, 100, true},
        {&S::satpayload2, "satellite2", 200, 400, 100, true},
        {&S::satpayload3, "satellite3", 100, 100, 300, true},
        {&S::telpayload, "telescope", 400, 400, 100, true},
        {&S::airlock1pod, "airlock1", 100, 100, 400, false},
        {&S::airlock2pod, "airlock2", 100, 100, 400, false},
        {&S::hab1pod, "hab1", 100, 100, 400, false},
        {&S::hab2pod, "hab2", 100, 100, 400, false},
        {&S::lab2pod, "lab2", 100, 100, 400, false},
        {&S::lab3pod, "lab3", 100, 100, 400, false},
        {&S::lab4pod, "lab4", 100, 100, 400, false},
        {&S::lab5pod, "lab5", 100, 100, 400, false},
        {&S::storepod, "stoprepod", 100, 100, 400, false},
        {&S::cmdpod, "cmdpod", 100, 100, 400, false},
        {&S::commpod, "compod", 100, 100, 400, false},
    };
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(5);
        // Starting from 1000 keeps the sums clear of the cap of 3000; the largest gain of 400 ends
        // at 1400.
        P::SetCompA(1000);
        P::SetCompB(1000);
        P::SetCompC(1000);
        P::SetLives(1);
        Load();
        board->*c.flag = true;
        // Set in all rows, though only the satellites and the telescope clear it; a station pod
        // has to leave it set.
        board->retract = true;
        board->satellitepayload = true;
        builder->BuildButton();
        EXPECT_EQ(ShownParts(), (Names{c.display, "radarhighlight"})) << c.display;
        EXPECT_FALSE(board->*c.flag) << c.display;
        EXPECT_EQ(S::compA, 1000 + c.compA) << c.display;
        EXPECT_EQ(S::compB, 1000 + c.compB) << c.display;
        EXPECT_EQ(S::compC, 1000 + c.compC) << c.display;
        EXPECT_EQ(P::GetCompC(), 1000 + c.compC) << c.display;
        EXPECT_EQ(board->retract, !c.satellite) << c.display;
        EXPECT_FALSE(board->satellitepayload);
        EXPECT_EQ(S::lives, 1) << "junk is no resupply: " << c.display;
        const char* docked = c.satellite ? "StationDrone# Satellite payload docked"
                                         : "StationDrone# Pod payload docked";
        EXPECT_EQ(log->said, (test::Said{docked, "MissionControl# Capture next object"}))
            << c.display;
    }
}

TEST_F(StandardSpaceStationBuilderTest, OnlyTheFirstCarriedItemInOrderIsBooked) {
    P::SetStationBuild(5);
    Load();
    // Set in the reverse of the order in which the builder looks, so the result can't come from
    // the order of setting. The telescope goes first and airlock1 second; the flags of waiting
    // items stay set for a later press.
    board->commpod = true;
    board->airlock1pod = true;
    board->telpayload = true;
    builder->BuildButton();
    EXPECT_EQ(ShownParts(), (Names{"telescope", "radarhighlight"}));
    EXPECT_FALSE(board->telpayload);
    EXPECT_TRUE(board->airlock1pod);
    EXPECT_TRUE(board->commpod);
    builder->BuildButton();
    EXPECT_TRUE(Shown("airlock1"));
    EXPECT_TRUE(board->commpod);
}

TEST_F(StandardSpaceStationBuilderTest, NoComponentStoreRisesAboveItsCap) {
    struct Case {
        int before;
        int after;
    };
    // A first-look satellite adds 400 to compA.
    const Case cases[] = {{2500, 2900}, {2600, 3000}, {2950, 3000}, {3000, 3000}, {3200, 3000}};
    // 2600 plus 400 lands exactly on the cap, and 2950 plus 400 is cut from 3350 to 3000. A store
    // that already starts above it, at 3200, is brought down to 3000 as well.
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(5);
        P::SetCompA(c.before);
        Load();
        board->satpayload = true;
        builder->BuildButton();
        EXPECT_EQ(S::compA, c.after) << c.before;
        EXPECT_EQ(P::GetCompA(), c.after) << c.before;
    }
}

TEST_F(StandardSpaceStationBuilderTest, AfterAHandOverTheDroneIsHeldThenEmptiedThenPushedAway) {
    P::SetStationBuild(1);
    Load();
    // The waits below add up, and each change is sampled just before and just after it is due. The
    // drop-off begins between 0.1 and 0.233 s, the hold gives way to the downward thrust by 0.333
    // s, the thrust ends by 2.333 s and the drop-off by 5.266 s.
    builder->BuildButton();
    EXPECT_TRUE(board->commandmodstabiliser);
    Seconds(0.1);
    EXPECT_FALSE(board->payloaddropoff);
    Seconds(0.133);  // 0.233 s
    EXPECT_TRUE(board->payloaddropoff);
    EXPECT_TRUE(board->commandmodstabiliser);
    // The thrust may not start while the stabiliser still holds the drone; both flags change
    // together in the next sample.
    EXPECT_FALSE(board->navthrustdown);
    Seconds(0.1);  // 0.333 s
    EXPECT_FALSE(board->commandmodstabiliser);
    EXPECT_TRUE(board->navthrustdown);
    Seconds(1.9);  // 2.233 s
    EXPECT_TRUE(board->navthrustdown);
    Seconds(0.1);  // 2.333 s
    EXPECT_FALSE(board->navthrustdown);
    Seconds(2.833);  // 5.166 s
    EXPECT_TRUE(board->payloaddropoff);
    Seconds(0.1);  // 5.266 s
    EXPECT_FALSE(board->payloaddropoff);
    EXPECT_EQ(log->said, (test::Said{"StationDrone# Construction pod2 placed in orbit",
                                     "MissionControl# Return to Earth for reload",
                                     "StationDrone# Payload received",
                                     "CommandMod# Auto undock sequence triggered",
                                     "CommandMod# Auto undock sequence complete"}));
}

TEST_F(StandardSpaceStationBuilderTest, TheDeliveredPayloadGoesOnceTheDropOffHasFinished) {
    Load();
    builder->spacestationpayload->SetActive(true);
    // The payload is hidden once the counter reaches 100, so 99 is the last value that keeps it.
    A::payloaddropanimeint = 99;
    loop.RunFrame();
    EXPECT_TRUE(Shown("spacestationpayload"));
    A::payloaddropanimeint = 100;
    loop.RunFrame();
    EXPECT_FALSE(Shown("spacestationpayload"));
    // The next hand-over starts the drop-off afresh.
    builder->BuildButton();
    // Left at 100, the counter would make the next frame hide the payload that this hand-over has
    // just shown.
    EXPECT_EQ(A::payloaddropanimeint, 0);
    loop.RunFrame();
    EXPECT_TRUE(Shown("spacestationpayload"));
}

TEST_F(StandardSpaceStationBuilderTest, AFreshGameTouchesNoPartOfTheBuildSite) {
    Load(false);
    // The builder reports a missing part when it reaches for it, so a second of quiet frames shows
    // that its per-frame work asks for none.
    for (int frame = 0; frame < 30; ++frame) loop.RunFrame();
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_FALSE(DebugLog::Contains("StandardSpaceStationBuilder"))
        << "no part is needed before a hand-over";
}

TEST_F(StandardSpaceStationBuilderTest, AHandOverWithoutItsScenePartsStillAdvancesAndReportsThem) {
    Load(false);
    // A missing part is named in the debug log and passed over. The stage is still raised and
    // stored, so progress doesn't depend on the scene being complete.
    builder->BuildButton();
    EXPECT_EQ(S::buildstation, 1);
    EXPECT_EQ(P::GetStationBuild(), 1);
    EXPECT_TRUE(DebugLog::Contains("no radarhighlight in this scene"));
    EXPECT_TRUE(DebugLog::Contains("no constructionpod3anime in this scene"));
}

TEST_F(StandardSpaceStationBuilderTest, AnUnfinishedPodAnimationRestartsWithBothBuildDrones) {
    struct Case {
        int stage;
        int podbuildanime;
        const char* animation;  // null: finished, nothing restarts
    };
    // At a given stage the animation is unfinished while podbuildanime is one behind it: stage 2
    // with 1 restarts constructionpod2anime, stage 2 with 2 restarts nothing.
    const Case cases[] = {
        {1, 0, "constructionpod3anime"}, {1, 1, nullptr},
        {2, 1, "constructionpod2anime"}, {2, 2, nullptr},
        {3, 2, "constructionpod1anime"}, {3, 3, nullptr},
        {4, 3, "fuelpodanime"},          {4, 4, nullptr},
    };
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(c.stage);
        P::SetPodBuildAnime(c.podbuildanime);
        Load();
        const std::string at =
            std::to_string(c.stage) + " with podbuildanime " + std::to_string(c.podbuildanime);
        EXPECT_EQ(Shown("payloaddummyscreen"), c.animation != nullptr) << at;
        EXPECT_EQ(Shown("drone1") && Shown("drone2"), c.animation != nullptr) << at;
        EXPECT_EQ(A::interruptedanimations, c.animation ? 1 : 0) << at;
        EXPECT_EQ(A::payloadinposition, c.animation != nullptr) << at;
        EXPECT_EQ(A::payloadinpositionint, c.animation ? 1 : 0) << at;
        // Goes through all four animations, so a restart that showed a second one beside the right
        // one would fail.
        for (const char* anime : {"constructionpod3anime", "constructionpod2anime",
                                  "constructionpod1anime", "fuelpodanime"}) {
            EXPECT_EQ(Shown(anime), c.animation && std::string(anime) == c.animation)
                << at << ": " << anime;
        }
    }
}

TEST_F(StandardSpaceStationBuilderTest, TheFinishedStationAndMoonVehicleAreShownOnceComplete) {
    struct Case {
        int stage;
        int podbuildanime, station, lander;
        bool stationShown, landerShown;
        int stageAfter;
    };
    // The station needs podbuildanime 8 and a station value of 1000, and even then stays hidden
    // when the stored stage is 3. A lander value of 1000 raises the stage to 13 in all its rows,
    // including the two where nothing is shown: with podbuildanime 7, and from stage 3.
    const Case cases[] = {
        {4, 8, 1000, 0, true, false, 4},      {5, 8, 1000, 1000, true, true, 13},
        {5, 8, 1, 0, false, false, 5},        {5, 7, 1000, 1000, false, false, 13},
        {3, 8, 1000, 1000, false, false, 13}, {13, 8, 1000, 1000, true, true, 13},
    };
    for (const Case& c : cases) {
        NextCase();
        P::SetStationBuild(c.stage);
        P::SetPodBuildAnime(c.podbuildanime);
        P::SetStationBuildAnime(c.station);
        P::SetMoonLanderBuildAnime(c.lander);
        Load();
        const std::string at = "stage " + std::to_string(c.stage) + ", station " +
                               std::to_string(c.station) + ", lander " + std::to_string(c.lander);
        EXPECT_EQ(Shown("spacestationfull"), c.stationShown) << at;
        EXPECT_EQ(Shown("moonlanderfull"), c.landerShown) << at;
        EXPECT_EQ(S::buildstation, c.stageAfter) << at;
        // The raised 13 lives in the static variable alone; the stored stage stays at 5 or 3, and
        // a later load works it out again from the lander value.
        EXPECT_EQ(P::GetStationBuild(), c.stage) << "the restore saves nothing: " << at;
    }
}

TEST_F(StandardSpaceStationBuilderTest, TheConstructionPodIsShownAsFarAsItsBuildHasCome) {
    struct Case {
        int podbuildanime;
        Names shown;
    };
    // Values 1 to 3 add one pod in place and one dummy payload each. At 4 the master pod replaces
    // the three pods and a fourth dummy joins; 5 to 8 then take the dummies away from the first
    // onwards, until the master stands alone. At 9 nothing is shown.
    const Case cases[] = {
        {0, {}},
        {1, {"pod3inplace", "dummypayload1"}},
        {2, {"pod3inplace", "pod2inplace", "dummypayload1", "dummypayload2"}},
        {3,
         {"pod3inplace", "pod2inplace", "pod1inplace", "dummypayload1", "dummypayload2",
          "dummypayload3"}},
        {4,
         {"dummypayload1", "dummypayload2", "dummypayload3", "dummypayload4",
          "constructionpodmaster"}},
        {5, {"dummypayload2", "dummypayload3", "dummypayload4", "constructionpodmaster"}},
        {6, {"dummypayload3", "dummypayload4", "constructionpodmaster"}},
        {7, {"dummypayload4", "constructionpodmaster"}},
        {8, {"constructionpodmaster"}},
        {9, {}},
    };
    for (const Case& c : cases) {
        NextCase();
        // Stage 5 with the station under way: no restart and no finished station to show.
        P::SetStationBuild(5);
        P::SetPodBuildAnime(c.podbuildanime);
        Load();
        EXPECT_EQ(ShownParts(), c.shown) << c.podbuildanime;
    }
}

TEST_F(StandardSpaceStationBuilderTest, WhereThePodLookSaysUnchangedTheSceneKeepsItsState) {
    P::SetStationBuild(5);
    P::SetPodBuildAnime(2);
    // Builds its own scene because the master pod has to be active when the builder starts. At 2
    // the builder must leave it so, which means that its absence from the table row for 2 is no
    // order to hide it.
    director.Register("Game", [this](Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        scene.CreateObject("AnimationController").Add<AnimationController>();
        builder = &scene.CreateObject("Builder").Add<B>();
        builder->constructionpodmaster = scene.CreateObject("constructionpodmaster").Handle();
    });
    // The builder pointer is filled while the scene is built, so a failed load has to stop the
    // test before the next line uses it.
    ASSERT_TRUE(director.LoadNow("Game"));
    EXPECT_TRUE(builder->constructionpodmaster->IsActiveSelf());
}

// The drone's own scene still reaches DriftAway the way refuelling at the station ends.
class BuilderDriftAwayTest : public test::DroneTest {};

TEST_F(BuilderDriftAwayTest, DriftAwayReleasesTheStabiliserAndThrustsDownForTwoSeconds) {
    Build({3000, 5000, 0});
    // Set by hand, since no hand-over comes before this call to do it.
    board->commandmodstabiliser = true;
    StandardSpaceStationBuilder* builder = Active().FindScript<StandardSpaceStationBuilder>();
    ASSERT_NE(builder, nullptr);
    builder->DriftAway();
    EXPECT_FALSE(board->commandmodstabiliser);
    EXPECT_TRUE(board->navthrustdown);
    // 57 frames at 30 a second are 1.9 s; the 6 further ones reach 2.1 s, so the end of the thrust
    // is caught within 0.2 s.
    for (int frame = 0; frame < 57; ++frame) loop.RunFrame();  // 1.9 s
    EXPECT_TRUE(board->navthrustdown);
    for (int frame = 0; frame < 6; ++frame) loop.RunFrame();
    EXPECT_FALSE(board->navthrustdown);
    EXPECT_EQ(log->said, (test::Said{"CommandMod# Auto undock sequence triggered",
                                     "CommandMod# Auto undock sequence complete"}));
}

}  // namespace
}  // namespace oy
