/*
 * Runs the station build from stored progress to the finished station and checks what each stage
 * leaves in the scene, in the live counters and in the stored progress. Two drones work through
 * their own part lists, carrying each part from the stock to the marker with the same index, while
 * materials are used up as they work. A test first stores progress, then loads the site and runs
 * frames until a live value such as `animator` changes. When both drones are done, `animator` goes
 * from 4 to 5 and both stored drone indexes become 1000.
 */
#include "animations/SpaceStationAnime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/PodFixture.hpp"
#include "platform/DebugLog.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using A = AnimationController;
using S = StaticsnVariables;
using P = PlayerPrefsManager;
using Anime = SpaceStationAnime;

// A small station site (on the pod scripts' fixture, for its frame running): each drone's parts in
// a stock column right of their markers, below the waypoint's x; markers in a row above (turned
// kTargetTurn, scale 1), the drones at their homes under the stock. The stored progress is written
// before the scene loads, as a saved game has it.
class SpaceStationAnimeTest : public test::PodTest {
  protected:
    static constexpr float kTargetTurn = 30;
    // Differs from the markers' scale of 1, so a part that was moved but not scaled fails
    // ExpectPlaced.
    static constexpr Vec3 kStockScale{0.97f, 0.98f, 1};
    static constexpr Vec3 kWaypoint{20, -2, 0};

    // The defaults describe a finished dock with the station just begun, so a test names only what
    // it changes. `drone1` and `drone2` are part indexes, with 1000 for a drone that has finished;
    // `material` is the amount stored for each of the three materials.
    struct Progress {
        int spacestationanime = 1;
        int drone1 = 0, drone2 = 0;
        int animator = 4, buildstation = 4, podbuildanime = 8;
        int material = 3000;
    };

    // Stores the progress, then loads a new site and returns its script. Values a test stores
    // beforehand survive only if they are not among those written here. Each call replaces the
    // scene, so references from an earlier call must not be used afterwards.
    Anime& Build(const Progress& progress, int parts1 = 3, int parts2 = 3) {
        P::SetAnimationController(progress.animator);
        P::SetStationBuild(progress.buildstation);
        P::SetPodBuildAnime(progress.podbuildanime);
        P::SetStationBuildAnime(progress.spacestationanime);
        P::SetDrone1BuildState(progress.drone1);
        P::SetDrone2BuildState(progress.drone2);
        P::SetCompA(progress.material);
        P::SetCompB(progress.material);
        P::SetCompC(progress.material);
        Anime* made = nullptr;
        // The builder captures this call's locals by reference, so it may run only while Build is
        // active; that is why each call registers it again and loads at once.
        director.Register("Game", [&](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AnimationController").Add<AnimationController>();
            Anime& anime = scene.CreateObject("Station").Add<Anime>();
            made = &anime;
            SceneObject& mover = scene.CreateObject("StationMover");
            anime.stationmover = mover.Handle();
            AddParts(scene, mover, anime, anime.drone1gameobjects, anime.drone1stat, parts1, 0);
            AddParts(scene, mover, anime, anime.drone2gameobjects, anime.drone2stat, parts2, 1);
            anime.fullstation = Place(scene, "Full", {}).Handle();
            anime.fullstation->SetActive(false);
            anime.interstatialpos = Place(scene, "Waypoint", kWaypoint).Handle();
            anime.dronepos1 = Place(scene, "Home1", {12, -2, 0}).Handle();
            anime.dronepos2 = Place(scene, "Home2", {14, -2, 0}).Handle();
            anime.drone1 = Place(scene, "Drone1", {12, -2, 0}).Handle();
            anime.drone2 = Place(scene, "Drone2", {14, -2, 0}).Handle();
            anime.drone1->SetActive(false);
            anime.drone2->SetActive(false);
        });
        EXPECT_TRUE(director.LoadNow("Game"));
        return *made;
    }

    static void ExpectPlaced(const SceneObject& part, const SceneObject& marker) {
        EXPECT_TRUE(part.IsActiveSelf());
        EXPECT_EQ(part.transform.Position(), marker.transform.Position());
        EXPECT_NEAR(part.transform.Angle(), kTargetTurn, 1e-3);
        EXPECT_EQ(part.transform.LocalScale(), marker.transform.LocalScale());
    }

  private:
    // Appends each part and its marker together, since the script pairs the two lists by index.
    // For the second drone (`drone` is 1), part 1 is named D2P1 and waits at (12, 0.1), and its
    // marker StatD2P1 stands at (3, 10).
    static void AddParts(Scene& scene, SceneObject& mover, Anime& anime,
                         std::vector<ObjectHandle>& parts, std::vector<ObjectHandle>& markers,
                         int count, int drone) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "D" + std::to_string(drone + 1) + "P" + std::to_string(i);
            const float x = static_cast<float>(i) * 2 + static_cast<float>(drone);
            SceneObject& marker = Place(scene, "Stat" + name, {x, 10, 0}, &mover);
            marker.transform.SetEulerAngles({0, 0, kTargetTurn});
            SceneObject& part = Place(
                scene, name,
                {10.0f + static_cast<float>(drone) * 2, static_cast<float>(i) * 0.1f, 0}, &mover);
            part.transform.SetLocalScale(kStockScale);
            part.SetActive(false);
            parts.push_back(part.Handle());
            markers.push_back(marker.Handle());
            anime.alldroneobjects.push_back(part.Handle());
        }
    }
};

TEST_F(SpaceStationAnimeTest, BuildPlacesEveryPartThenShowsTheFinishedStation) {
    P::SetLives(0);
    Anime& anime = Build({});
    // RunUntil gives up after 20000 frames by default, so a smaller count shows that the build
    // really ended.
    const int frames = RunUntil([] { return A::animator == 5; });
    ASSERT_LT(frames, 20000);
    for (const auto* lists : {&anime.drone1gameobjects, &anime.drone2gameobjects}) {
        const auto& markers =
            lists == &anime.drone1gameobjects ? anime.drone1stat : anime.drone2stat;
        for (std::size_t i = 0; i < lists->size(); ++i) {
            SCOPED_TRACE(i);
            ExpectPlaced(*(*lists)[i], *markers[i]);
        }
    }
    EXPECT_TRUE(anime.fullstation->IsActiveSelf());
    EXPECT_FALSE(anime.stationmover->IsActiveSelf());
    EXPECT_EQ(A::spacestationanime, 1000);
    EXPECT_EQ(P::GetStationBuildAnime(), 1000);
    EXPECT_EQ(P::GetAnimationController(), 5);
    EXPECT_EQ(A::moonlanderanime, 1);
    EXPECT_EQ(P::GetMoonLanderBuildAnime(), 1);
    EXPECT_EQ(A::drone1buildstatestation, 1000);
    EXPECT_EQ(P::GetDrone1BuildStat(), 1000);
    EXPECT_EQ(P::GetDrone2BuildStat(), 1000);
    EXPECT_EQ(S::dronestate, "111200");
    EXPECT_TRUE(DebugLog::Contains("End of drone1 animation"));
    EXPECT_TRUE(DebugLog::Contains("End of drone2 animation"));
    // The build is over: nothing moves, no material is used any more.
    const int compA = S::compA;
    // Sixty frames of work would cost four units at one unit per fifteen frames, enough to reveal
    // a build still running.
    Run(60);
    EXPECT_EQ(S::compA, compA);
}

// A part (or its marker) missing from the scene is reported once and passed over; the drones
// place the rest and the station still gets finished.
TEST_F(SpaceStationAnimeTest, AMissingPartOrMarkerIsPassedOverAndTheBuildEnds) {
    Anime& anime = Build({});
    // The entries are emptied rather than erased, so parts 0 and 2 keep the same index as their
    // markers. One drone lacks a part and the other a marker, which covers both reports.
    anime.drone1gameobjects[1] = ObjectHandle{};
    anime.drone2stat[1] = ObjectHandle{};
    ASSERT_LT(RunUntil([] { return A::animator == 5; }), 20000);
    for (std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        ExpectPlaced(*anime.drone1gameobjects[i], *anime.drone1stat[i]);
        ExpectPlaced(*anime.drone2gameobjects[i], *anime.drone2stat[i]);
    }
    // Without its marker drone 2's second part stays where it waits in the stock.
    EXPECT_EQ(anime.drone2gameobjects[1]->transform.Position(), (Vec3{12, 0.1f, 0}));
    EXPECT_TRUE(DebugLog::Contains("no part in this scene"));
    EXPECT_TRUE(DebugLog::Contains("no part marker in this scene"));
    EXPECT_EQ(A::spacestationanime, 1000);
}

TEST_F(SpaceStationAnimeTest, WaitsForTheFinishedDock) {
    // Each case spoils just one of the three conditions, so every one of them is shown to hold the
    // build back by itself.
    for (const Progress& progress :
         {Progress{.animator = 3}, Progress{.buildstation = 3}, Progress{.podbuildanime = 7}}) {
        Anime& anime = Build(progress);
        const Vec3 waiting = anime.drone1gameobjects[0]->transform.Position();
        Run(100);
        EXPECT_FALSE(anime.drone1->IsActiveSelf());
        EXPECT_EQ(anime.drone1counter, 0);
        EXPECT_EQ(anime.drone1gameobjects[0]->transform.Position(), waiting);
        EXPECT_EQ(S::compA, 3000);
    }
}

TEST_F(SpaceStationAnimeTest, WithoutCompAThePartInHandIsFinishedButNoNewOneMoves) {
    Anime& anime = Build({});
    SceneObject& first = *anime.drone1gameobjects[0];
    // The material is taken away only once the first part is being carried, to separate finishing
    // a part in hand from starting another.
    RunUntil([&] { return anime.drone1counter == Anime::kCarry; });
    S::compA = 0;
    RunUntil([&] { return A::drone1buildstatestation == 1; });
    ExpectPlaced(first, *anime.drone1stat[0]);
    SceneObject& second = *anime.drone1gameobjects[1];
    const Vec3 waiting = second.transform.Position();
    Run(300);
    EXPECT_EQ(anime.resourcecheck, 0);
    EXPECT_EQ(anime.drone1counter, Anime::kCollect);
    EXPECT_EQ(second.transform.Position(), waiting);
    // The drone has already gone to the second part and waits there with it.
    EXPECT_EQ(anime.drone1->transform.Position(), waiting);
    // A delivery brings the drones back to work.
    S::compA = 50;
    Run(1);
    // The waypoint lies at x 20 and the stock at x 10, so the first movement of a carried part is
    // to the right.
    EXPECT_GT(second.transform.Position().x, waiting.x);
}

TEST_F(SpaceStationAnimeTest, MaterialsUsedFollowDrone1sPartIndex) {
    struct Case {
        int index;
        bool a, b, c;
    };
    // The pairs 12 and 13, 16 and 17, 76 and 77 straddle the points where the mix changes: A and
    // B, then B and C, then A and B again, then all three.
    const Case cases[] = {{0, true, true, false},  {12, true, true, false}, {13, false, true, true},
                          {16, false, true, true}, {17, true, true, false}, {76, true, true, false},
                          {77, true, true, true},  {80, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Lists of 82 and 81 parts make every index in the table a real part. The amounts must
        // stay at 100 through frame 14 and drop on frame 15.
        Build({.drone1 = c.index, .material = 100}, 82, 81);
        // Fifteen frames of work use one unit of each material in use.
        Run(14);
        EXPECT_EQ(S::compA, 100);
        Run(1);
        EXPECT_EQ(S::compA, c.a ? 99 : 100);
        EXPECT_EQ(S::compB, c.b ? 99 : 100);
        EXPECT_EQ(S::compC, c.c ? 99 : 100);
    }
}

TEST_F(SpaceStationAnimeTest, AMaterialRunOutHoldsItsCounterAtZero) {
    Anime& anime = Build({.material = 1});
    Run(15);
    EXPECT_EQ(S::compA, 0);
    // Twenty more frames pass the next fifteen-frame mark, where an unguarded counter would fall
    // to -1.
    Run(20);
    EXPECT_EQ(S::compA, 0);
    EXPECT_EQ(anime.countera, 0);
}

TEST_F(SpaceStationAnimeTest, WithoutCompCAtPart80TheBuildGoesOn) {
    P::SetCompC(0);
    Anime& anime = Build({.drone1 = 80, .drone2 = 1000, .material = 3000}, 82, 81);
    // Build has just stored 3000 of every material, so the live amount has to be emptied after the
    // load.
    S::compC = 0;
    RunUntil([] { return A::drone1buildstatestation == 81; }, 2000);
    // The live index names the next part and the stored one the last part placed, so they read 81
    // and 80 here.
    EXPECT_EQ(P::GetDrone1BuildStat(), 80);
    EXPECT_EQ(anime.drone1counter, Anime::kCollect);
    RunUntil([] { return A::animator == 5; });
    EXPECT_EQ(A::spacestationanime, 1000);
    EXPECT_EQ(S::compC, 0);
}

// The placed parts come back in their full pose, scale included: at their stock scale they would
// show a shrunken station after every reload.
TEST_F(SpaceStationAnimeTest, AReloadShowsThePlacedPartsAndResumesWithTheLastSaved) {
    // A stored index counts as placed, so drone 1 shows parts 0 to 10 and drone 2 parts 0 to 9,
    // before any frame has run.
    Anime& anime = Build({.drone1 = 10, .drone2 = 9}, 20, 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = static_cast<std::size_t>(i);
        const SceneObject& part1 = *anime.drone1gameobjects[at];
        const SceneObject& part2 = *anime.drone2gameobjects[at];
        EXPECT_EQ(part1.IsActiveSelf(), i <= 10);
        EXPECT_EQ(part2.IsActiveSelf(), i <= 9);
        if (i <= 10) ExpectPlaced(part1, *anime.drone1stat[at]);
        if (i <= 9) ExpectPlaced(part2, *anime.drone2stat[at]);
        if (i > 10) {
            EXPECT_EQ(part1.transform.LocalScale(), kStockScale);
        }
    }
    Run(1);
    // The first frame picks the last saved part again, not the one after it, and also shows the
    // parts still waiting in the stock, up to the last.
    EXPECT_EQ(anime.drone1targetsource, anime.drone1gameobjects[10]);
    EXPECT_EQ(anime.drone2targetsource, anime.drone2gameobjects[9]);
    EXPECT_TRUE(anime.drone1gameobjects[19]->IsActiveSelf());
}

TEST_F(SpaceStationAnimeTest, AStartWithTheStationNotBegunOrDoneHidesEveryPart) {
    for (int progress : {0, 1000}) {
        SCOPED_TRACE(progress);
        // An index of 5 covers all three parts of each drone, so only the station's own progress
        // can keep them hidden.
        Anime& anime = Build({.spacestationanime = progress, .drone1 = 5, .drone2 = 5});
        for (const ObjectHandle& part : anime.alldroneobjects) EXPECT_FALSE(part->IsActiveSelf());
    }
}

TEST_F(SpaceStationAnimeTest, EachDroneSavesUpToItsLimitThenFinishes) {
    struct Case {
        int drone, from, limit;
    };
    // Each drone starts on the last index of its list while the other is already finished at 1000,
    // so only the drone under test works.
    for (const Case c : {Case{1, 81, 81}, Case{2, 80, 80}}) {
        SCOPED_TRACE(c.drone);
        Build({.drone1 = c.drone == 1 ? c.from : 1000, .drone2 = c.drone == 2 ? c.from : 1000}, 82,
              81);
        const auto saved = c.drone == 1 ? &P::GetDrone1BuildStat : &P::GetDrone2BuildStat;
        // A reference to the live counter, so the condition below sees it change as frames run.
        int& index = c.drone == 1 ? A::drone1buildstatestation : A::drone2buildstatestation;
        // The live index steps one past the limit while the stored one stays at it; 1000 is stored
        // by the time the build ends.
        RunUntil([&] { return index == c.limit + 1; });
        EXPECT_EQ(saved(), c.limit);
        RunUntil([] { return A::animator == 5; });
        EXPECT_EQ(saved(), 1000);
    }
}

TEST_F(SpaceStationAnimeTest, DroneStateAfterBuildByDronesUsed) {
    struct Case {
        int lives;
        const char* state;
    };
    // From -3 to 2 the digit 2 stands at position lives + 3, counted from zero, with 1s before it
    // and 0s after: 0 gives position 3 and "111200". Outside that range the state passed in comes
    // back unchanged.
    const Case cases[] = {{-3, "200000"}, {-2, "120000"}, {-1, "112000"}, {0, "111200"},
                          {1, "111120"},  {2, "111112"},  {3, "101010"},  {-4, "101010"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Anime::DroneStateAfterBuild(c.lives, "101010"), c.state) << c.lives;
    }
}

TEST_F(SpaceStationAnimeTest, ThreeDronesUsedLeaveTheDroneStateAsItWas) {
    // Lives and drone state are stored before Build because the scene takes them over when it
    // loads. With both drones already at 1000, a single frame ends the build.
    P::SetLives(3);
    P::SetDroneState("101010");
    Build({.drone1 = 1000, .drone2 = 1000});
    Run(1);
    EXPECT_EQ(A::animator, 5);
    EXPECT_EQ(S::dronestate, "101010");
}

}  // namespace
}  // namespace oy
