/*
 * Checks the moon vehicle's build from the first hidden part to the live vehicle. Each drone works
 * through its own list, sharing the material stores, and records its part index in memory and in
 * the stored preferences, from which a reload places the finished parts and resumes. When both
 * drones are done the finished model is shown for one frame, and the next frame replaces it with a
 * vehicle made from the template. A test must therefore store its progress before calling Build,
 * because loading the scene is what reads it.
 */
#include "animations/MoonlanderAnime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/PodFixture.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/DebugLog.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using A = AnimationController;
using S = StaticsnVariables;
using M = MoonlanderAnime;
using P = PlayerPrefsManager;

// A small moon vehicle site (on the pod scripts' fixture, for its runs and placing): the waypoint
// at (10, 10), every part waiting a little left of it and above its marker (turned kMarkerAngle,
// scale 1), which stands a little right of the waypoint and below it; the drones' homes left of the
// waypoint at its height. The stored progress is written before the scene loads, as a saved game
// would have it.
class MoonlanderAnimeTest : public test::PodTest {
  protected:
    // The three points differ in both x and y, so each leg of a part's way can be told apart:
    // right from 8.8 to 10, down from 10.6 to 9.1, right again to 10.9.
    static constexpr Vec3 kWaypoint{10, 10, 0};
    static constexpr Vec3 kStock{8.8f, 10.6f, 0};
    static constexpr Vec3 kTarget{10.9f, 9.1f, 0};
    static constexpr Vec3 kHome1{7, 10, 0}, kHome2{8, 10, 0};
    // Different from the marker's scale of 1 on both axes, so a part placed without taking over
    // the scale is noticed.
    static constexpr Vec3 kStockScale{0.98f, 0.99f, 1};
    static constexpr float kMarkerAngle = 10;

    // The station complete with plenty of material; `progress` 0 is the frame the station is
    // finished (the parts still hidden), 1 a reload during the moonlander's build.
    void StoreBuildReady(int drone1 = 0, int drone2 = 0, int materials = 3000, int progress = 0) {
        // `drone1` and `drone2` are the stored part indexes, or kFinished. An index counts as in
        // place on a reload: 40 means that parts 0 to 40 stand on their markers.
        P::SetAnimationController(M::kBuilding);
        P::SetStationBuild(4);
        P::SetStationBuildAnime(M::kFinished);
        P::SetPodBuildAnime(8);
        P::SetMoonLanderBuildAnime(progress);
        P::SetDrone1BuildStateLander(drone1);
        P::SetDrone2BuildStateLander(drone2);
        P::SetCompA(materials);
        P::SetCompB(materials);
        P::SetCompC(materials);
    }

    // The default counts give the indexes 0 to 72 and 0 to 71, so both lists end exactly at the
    // drones' limits. Longer lists show what the limits do by themselves.
    M& Build(int parts1 = 73, int parts2 = 72) {
        // The lambda runs when the scene is loaded, not here, and fills in `made`, `mover` and
        // `popup`. The counts are captured by value, so it does not depend on the parameters still
        // existing.
        director.Register("Game", [this, parts1, parts2](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AnimationController").Add<AnimationController>();
            StandardTaskScript& tasks = scene.CreateObject("Tasks").Add<StandardTaskScript>();
            popup = &scene.CreateObject("PopupMission");
            // Hidden at first, so that finding it active later proves the mission popup was opened
            // by the swap.
            popup->SetActive(false);
            tasks.popupmission = popup->Handle();
            SceneObject& site = scene.CreateObject("Site");
            M& anime = site.Add<M>();
            made = &anime;
            mover = &Place(scene, "Mover", {});
            AddParts(scene, anime, anime.drone1gameobjects, anime.drone1stat, parts1);
            AddParts(scene, anime, anime.drone2gameobjects, anime.drone2stat, parts2);
            anime.moonlandermover = mover->Handle();
            anime.interstatialpos = Place(scene, "Waypoint", kWaypoint).Handle();
            anime.dronepos1 = Place(scene, "Home1", kHome1).Handle();
            anime.dronepos2 = Place(scene, "Home2", kHome2).Handle();
            anime.drone1 = Place(scene, "Drone1", kHome1).Handle();
            anime.drone2 = Place(scene, "Drone2", kHome2).Handle();
            anime.moonlanderinplace = Place(scene, "InPlace", {}).Handle();
            anime.moonlanderinplace->SetActive(false);
            // The callback runs for each vehicle made from the template, which lets the tests
            // notice a second one.
            anime.moonlanderprefab = {"MoonVehicle", [this](SceneObject&) { ++vehicles; }};
        });
        EXPECT_TRUE(director.LoadNow("Game"));
        return *made;
    }

    // Reads `made`, which is null until Build has loaded the scene.
    bool Done() const { return made->drone1counter == M::kDone && made->drone2counter == M::kDone; }
    int Vehicles() const { return vehicles; }
    SceneObject* Vehicle() const { return director.Active()->FindByName("MoonVehicle"); }
    // The scale is checked along with the position, so a part that was rescaled without being
    // moved no longer counts as waiting.
    static bool AtStock(const SceneObject& part) {
        return part.transform.Position() == kStock && part.transform.LocalScale() == kStockScale;
    }
    static void ExpectPlaced(const SceneObject& part) {
        EXPECT_TRUE(part.IsActiveSelf());
        EXPECT_EQ(part.transform.Position(), kTarget);
        EXPECT_NEAR(part.transform.Angle(), kMarkerAngle, 1e-3);
        EXPECT_EQ(part.transform.LocalScale(), (Vec3{1, 1, 1}));
    }

    M* made = nullptr;
    SceneObject* mover = nullptr;
    SceneObject* popup = nullptr;
    int vehicles = 0;  // live vehicles created from the template

  private:
    void AddParts(Scene& scene, M& anime, std::vector<ObjectHandle>& parts,
                  std::vector<ObjectHandle>& markers, int count) {
        // Part and marker are added in the same pass, so index i means the same pair in both
        // lists. The names start at Part0 for each drone and are therefore not unique; the tests
        // reach parts through the handles.
        for (int i = 0; i < count; ++i) {
            SceneObject& marker = Place(scene, "Marker", kTarget, mover);
            marker.transform.SetEulerAngles({0, 0, kMarkerAngle});
            SceneObject& part = Place(scene, "Part" + std::to_string(i), kStock, mover);
            part.transform.SetLocalScale(kStockScale);
            parts.push_back(part.Handle());
            markers.push_back(marker.Handle());
            anime.alldroneobjects.push_back(part.Handle());
        }
    }
};

TEST_F(MoonlanderAnimeTest, BuildsEveryPartThenSwapsOnceToTheLiveVehicle) {
    StoreBuildReady();
    M& anime = Build();
    for (const ObjectHandle& part : anime.alldroneobjects) EXPECT_FALSE(part->IsActiveSelf());
    RunUntil([&] { return Done(); });
    ASSERT_TRUE(Done());
    for (const auto* list : {&anime.drone1gameobjects, &anime.drone2gameobjects}) {
        for (const ObjectHandle& part : *list) ExpectPlaced(*part);
    }
    EXPECT_EQ(A::moonlanderanime, M::kFinished);
    EXPECT_EQ(A::animator, M::kBuilt);
    EXPECT_EQ(P::GetMoonLanderBuildAnime(), M::kFinished);
    EXPECT_EQ(P::GetAnimationController(), M::kBuilt);
    EXPECT_EQ(P::GetDrone1BuildStatLander(), M::kFinished);
    EXPECT_EQ(P::GetDrone2BuildStatLander(), M::kFinished);
    EXPECT_EQ(A::drone1buildstatelander, M::kFinished);
    EXPECT_TRUE(DebugLog::Contains("End of drone1 animation"));
    EXPECT_TRUE(DebugLog::Contains("End of drone2 animation"));
    // The finishing frame shows the finished vehicle in place of the one under construction.
    EXPECT_TRUE(anime.moonlanderinplace->IsActiveSelf());
    EXPECT_FALSE(mover->IsActiveSelf());
    // The finishing frame must not create the vehicle yet.
    EXPECT_EQ(Vehicles(), 0);

    // The swap takes the following frame: the finished model is hidden again, the station's build
    // stage is recorded and one vehicle appears at the spawn point.
    loop.RunFrame();
    EXPECT_FALSE(anime.moonlanderinplace->IsActiveSelf());
    EXPECT_EQ(S::buildstation, M::kComplete);
    EXPECT_EQ(P::GetStationBuild(), M::kComplete);
    EXPECT_TRUE(DebugLog::Contains("13"));
    ASSERT_EQ(Vehicles(), 1);
    EXPECT_EQ(Vehicle()->transform.Position(), StandardGameManager::kMoonlanderSpawn);
    EXPECT_NEAR(Vehicle()->transform.Angle(), 0, 1e-4);
    EXPECT_TRUE(popup->IsActiveSelf());
    // The condition for the swap could still hold on later frames, so 30 more are run to show that
    // it happens once.
    Run(30);
    EXPECT_EQ(Vehicles(), 1);
}

TEST_F(MoonlanderAnimeTest, WaitsForTheFinishedStation) {
    StoreBuildReady();
    P::SetStationBuildAnime(1);
    M& anime = Build();
    // Twenty frames are more than the 15 between two uses of material, so a build that had started
    // wrongly would show in compA.
    Run(20);
    EXPECT_EQ(anime.drone1counter, 0);
    EXPECT_EQ(S::compA, 3000);
    EXPECT_FALSE(anime.drone1gameobjects[0]->IsActiveSelf());
}

TEST_F(MoonlanderAnimeTest, ReloadWithDroneOneDoneLetsDroneTwoFinishBeforeTheSwap) {
    StoreBuildReady(M::kFinished, 40, 3000, 1);
    M& anime = Build();
    // Drone 1's parts and drone 2's first 41 stand in place after the reload.
    for (const ObjectHandle& part : anime.drone1gameobjects) ExpectPlaced(*part);
    for (int i = 0; i <= 40; ++i) ExpectPlaced(*anime.drone2gameobjects[i]);
    EXPECT_TRUE(AtStock(*anime.drone2gameobjects[41]));
    // Moved 5 units to the right of its home, so that the finished drone has a flight to make
    // before it may report done.
    anime.drone1->transform.SetPosition({12, 10, 0});

    loop.RunFrame();
    // The drone resumes with part 40, which is already in place, and not with part 41.
    EXPECT_EQ(anime.drone2targetsource, anime.drone2gameobjects[40]);
    RunUntil([&] { return anime.drone1counter == M::kDone; }, 100);
    EXPECT_EQ(anime.drone1counter, M::kDone);
    EXPECT_EQ(anime.drone1->transform.Position(), kHome1);
    EXPECT_EQ(A::drone1buildstatelander, M::kFinished);
    EXPECT_NE(anime.drone2counter, M::kDone);

    // Stopping at a vehicle as well keeps an early swap from going unnoticed: the count checked
    // next would then be 1.
    RunUntil([&] { return anime.drone2counter == M::kDone || Vehicles() > 0; });
    EXPECT_EQ(Vehicles(), 0);
    EXPECT_EQ(A::drone2buildstatelander, M::kFinished);
    ExpectPlaced(*anime.drone2gameobjects[41]);
    ExpectPlaced(*anime.drone2gameobjects[71]);
    Run(2);
    EXPECT_EQ(Vehicles(), 1);
}

TEST_F(MoonlanderAnimeTest, ReloadMidBuildResumesWithTheLastSavedPart) {
    StoreBuildReady(10, 9, 3000, 1);
    M& anime = Build();
    for (int i = 0; i <= 10; ++i) ExpectPlaced(*anime.drone1gameobjects[i]);
    for (int i = 0; i <= 9; ++i) ExpectPlaced(*anime.drone2gameobjects[i]);
    EXPECT_TRUE(AtStock(*anime.drone1gameobjects[11]));
    loop.RunFrame();
    EXPECT_EQ(anime.drone1targetsource, anime.drone1gameobjects[10]);
    EXPECT_EQ(anime.drone2targetsource, anime.drone2gameobjects[9]);
    // When the index in memory moves on to 12, the store holds 11, the last part placed. A reload
    // at this moment would therefore put parts 0 to 11 in place and lose nothing.
    RunUntil([&] { return A::drone1buildstatelander == 12; });
    EXPECT_EQ(P::GetDrone1BuildStatLander(), 11);
    ExpectPlaced(*anime.drone1gameobjects[11]);
}

TEST_F(MoonlanderAnimeTest, PartSixteenUsesCompCButNotCompA) {
    StoreBuildReady(16, 0, 100, 1);
    // Overrides the 100 just stored for compC, and has to come before Build to be loaded.
    P::SetCompC(5);
    Build();
    // Material is used on every 15th frame: nothing after 14 frames, one unit at 15 and a second
    // at 30. compC goes from 5 to 3 and compB from 100 to 98.
    Run(14);
    EXPECT_EQ(S::compC, 5);
    Run(1);
    EXPECT_EQ(S::compC, 4);
    Run(15);
    EXPECT_EQ(S::compC, 3);
    EXPECT_EQ(S::compB, 98);
    EXPECT_EQ(S::compA, 100);
    // Parts 15 to 17 use the same materials, so the amounts above hold even if the drone has moved
    // on by a part meanwhile.
    EXPECT_GE(A::drone1buildstatelander, 15);
    EXPECT_LE(A::drone1buildstatelander, 17);
}

TEST_F(MoonlanderAnimeTest, MaterialsFollowDroneOnesPartIndex) {
    struct Case {
        int k;
        bool a, b, c;
    };
    // The indexes sit on both sides of each change. compC is used at 2, from 14 to 17 and from 51
    // to 57; compA pauses from 15 to 17; from 65 on nothing is used. Index 14, for example, takes
    // all three, while 15 has already dropped compA.
    const Case cases[] = {
        {-1, true, true, false},    {1, true, true, false},  {2, true, true, true},
        {3, true, true, false},     {13, true, true, false}, {14, true, true, true},
        {15, false, true, true},    {17, false, true, true}, {18, true, true, false},
        {50, true, true, false},    {51, true, true, true},  {57, true, true, true},
        {58, true, true, false},    {64, true, true, false}, {65, false, false, false},
        {1000, false, false, false}};
    for (const Case& c : cases) {
        const M::Materials use = M::MaterialsFor(c.k);
        EXPECT_EQ(use.a, c.a) << c.k;
        EXPECT_EQ(use.b, c.b) << c.k;
        EXPECT_EQ(use.c, c.c) << c.k;
    }
}

TEST_F(MoonlanderAnimeTest, FromPartSixtyFiveNothingIsUsedButANewPartWaitsForMaterial) {
    StoreBuildReady(65, 0, 10, 1);
    // Only compA is emptied, which shows that one missing material is enough to hold both drones
    // back.
    P::SetCompA(0);
    M& anime = Build();
    // Without compA drone 1 stays on part 65 and part 66 waits at the stock; so does drone 2's.
    Run(60);
    EXPECT_EQ(A::drone1buildstatelander, 65);
    EXPECT_TRUE(AtStock(*anime.drone1gameobjects[66]));
    EXPECT_FALSE(anime.drone2gameobjects[1]->transform.Position().x > kStock.x);
    // Sixty frames cover four uses of material, so the unchanged amounts mean that part 65 takes
    // nothing.
    EXPECT_EQ(S::compB, 10);
    EXPECT_EQ(S::compC, 10);
    // Raised in memory while the scene is running; the waiting drones have to notice it without a
    // reload.
    S::compA = 5;
    RunUntil([&] { return !AtStock(*anime.drone1gameobjects[66]); }, 200);
    EXPECT_EQ(A::drone1buildstatelander, 66);
    Run(60);
    // The 5 units are still there: from part 65 on material must be present for a new part, but is
    // not spent.
    EXPECT_EQ(S::compA, 5);
    EXPECT_EQ(S::compB, 10);
    EXPECT_EQ(S::compC, 10);
}

// The part goes right to the waypoint's x, down to its target's height, right onto it; the
// drone then leaves left to the waypoint's x, up to its height and left home.
TEST_F(MoonlanderAnimeTest, CarriesDownThenRightAndLeavesLeftThenUp) {
    // Drone 2 is stored as finished, so it carries no parts during the recording.
    StoreBuildReady(0, M::kFinished);
    M& anime = Build();
    SceneObject& part = *anime.drone1gameobjects[0];
    SceneObject& drone = *anime.drone1;
    std::string partPath, dronePath;
    // Turns a frame's movement into one letter and adds it only when the direction changes, so a
    // leg of many frames reads as a single letter. Movements below 1e-4 are taken as rounding. A
    // diagonal step would read as U or D, since the vertical tests come last.
    const auto record = [](std::string& path, Vec3 from, Vec3 to) {
        char way = 0;
        if (to.x > from.x + 1e-4f) way = 'R';
        if (to.x < from.x - 1e-4f) way = 'L';
        if (to.y > from.y + 1e-4f) way = 'U';
        if (to.y < from.y - 1e-4f) way = 'D';
        if (way && (path.empty() || path.back() != way)) path += way;
    };
    while (A::drone1buildstatelander == 0) {
        const Vec3 partAt = part.transform.Position(), droneAt = drone.transform.Position();
        // Taken before the frame, because the frame may advance the counter: the movement belongs
        // to the step that was in force when it began.
        const int step = anime.drone1counter;
        loop.RunFrame();
        record(partPath, partAt, part.transform.Position());
        // From kLeave on the part has been set down, so the drone's way is recorded separately
        // from the carrying.
        if (step >= M::kLeave) record(dronePath, droneAt, drone.transform.Position());
    }
    EXPECT_EQ(partPath, "RDR");
    EXPECT_EQ(dronePath, "LUL");
    EXPECT_EQ(drone.transform.Position(), kHome1);
}

// The limits 72 and 71 are checked once a part is placed: past them a drone takes the one part
// it moved on to, then stops, whatever its list holds beyond.
TEST_F(MoonlanderAnimeTest, DronesStopPastPartsSeventyTwoAndSeventyOne) {
    // Drone 1 goes through 70, 71 and 72. As 72 is not past its limit it moves on to 73, places it
    // and stops; drone 2 does the same one index lower and ends with 72.
    StoreBuildReady(70, 69, 3000, 1);
    M& anime = Build(76, 76);
    RunUntil([&] { return Done(); });
    ASSERT_TRUE(Done());
    ExpectPlaced(*anime.drone1gameobjects[73]);
    ExpectPlaced(*anime.drone2gameobjects[72]);
    EXPECT_TRUE(AtStock(*anime.drone1gameobjects[74]));
    EXPECT_TRUE(AtStock(*anime.drone2gameobjects[73]));
    // The end message belongs to running out of parts. Here the limit stops the drone while its
    // list still holds some, yet it is recorded as finished all the same.
    EXPECT_FALSE(DebugLog::Contains("End of drone1 animation"));
    EXPECT_EQ(P::GetDrone1BuildStatLander(), M::kFinished);
}

TEST_F(MoonlanderAnimeTest, FinishedBuildHidesThePartsOnStart) {
    // All stored values say finished, as after a completed build. Loading must then neither show
    // the parts nor start the drones, and this script must not create another vehicle.
    StoreBuildReady(M::kFinished, M::kFinished);
    P::SetMoonLanderBuildAnime(M::kFinished);
    P::SetAnimationController(M::kBuilt);
    M& anime = Build();
    for (const ObjectHandle& part : anime.alldroneobjects) EXPECT_FALSE(part->IsActiveSelf());
    Run(30);
    EXPECT_EQ(Vehicles(), 0);
    EXPECT_EQ(anime.drone1counter, 0);
}

}  // namespace
}  // namespace oy
