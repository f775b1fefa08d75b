// The station's assembly as the "Game" scene builds it: the parts' layout and stock, a build run
// from the complete construction dock to the finished station, and a reload in the middle that
// shows the placed parts and lets the drones carry on.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "animations/SpaceStationAnime.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameStationParts.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using A = AnimationController;
using P = PlayerPrefsManager;
using S = StaticsnVariables;
namespace station = world::game::station;

TEST(GameStationParts, EachDroneHasItsShareOfPartsWithTurnsOneWay) {
    EXPECT_EQ(StationDroneParts(1).size(), 82u);
    EXPECT_EQ(StationDroneParts(2).size(), 81u);
    std::set<std::string> names;
    for (const StationPart& part : StationBuildOrder()) {
        SCOPED_TRACE(part.name);
        EXPECT_TRUE(names.insert(part.name).second);
        EXPECT_GE(part.angle, 0);
        EXPECT_LT(part.angle, 180);
        // Inside the station's extent.
        EXPECT_LE(std::fabs(part.at.x), station::kExtent.x / 2);
        EXPECT_LE(std::fabs(part.at.y), station::kExtent.y / 2);
    }
}

TEST(GameStationParts, StockWaitsInItsRegionSmallerThanInPlace) {
    EXPECT_LT(kStationStockScale, 1);
    const Vec2 from = station::kStockFrom - station::kCentre,
               to = station::kStockTo - station::kCentre;
    for (int drone : {1, 2}) {
        const auto& parts = StationDroneParts(drone);
        const auto& places = StationStockPlaces(drone);
        ASSERT_EQ(parts.size(), places.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(parts[i].name);
            const Vec2 half = StationPartSize(parts[i].kind) * (kStationStockScale / 2);
            EXPECT_GE(places[i].x - half.x, from.x - 1e-3f);
            EXPECT_LE(places[i].x + half.x, to.x + 1e-3f);
            EXPECT_GE(places[i].y - half.y, from.y - 1e-3f);
            EXPECT_LE(places[i].y + half.y, to.y + 1e-3f);
            // Carried up to its target's height, never down.
            EXPECT_LT(places[i].y, parts[i].at.y);
        }
    }
}

TEST(GameStationParts, EveryBayHasADockingPortWithItsMouthOnTheBay) {
    int ports = 0;
    for (const StationPart& part : StationBuildOrder()) {
        if (part.kind != StationPartKind::Port) continue;
        ++ports;
        const Vec2 mouth = station::kCentre + part.at - Vec2{0, StationPartSize(part.kind).y / 2};
        const Vec2 bay = station::Bay(ports);
        EXPECT_NEAR(mouth.x, bay.x, 1e-4);
        EXPECT_NEAR(mouth.y, bay.y, 1e-4);
    }
    EXPECT_EQ(ports, station::kBays);
}

class GameStationTest : public test::GameSceneTest {
  protected:
    // The construction dock complete, the station build begun, full material stores.
    void LoadDockComplete(int drone1 = 0, int drone2 = 0) {
        P::SetStationBuild(4);
        P::SetPodBuildAnime(8);
        P::SetAnimationController(4);
        P::SetStationBuildAnime(1);
        P::SetDrone1BuildState(drone1);
        P::SetDrone2BuildState(drone2);
        P::SetCompA(3000);
        P::SetCompB(3000);
        P::SetCompC(3000);
        P::SetLives(-1);
        LoadGame();
    }
    SpaceStationAnime& Anime() { return *Active().FindScript<SpaceStationAnime>(); }
    SceneObject* Full() { return Active().FindByPath(name::kSpaceStationFull); }
};

TEST_F(GameStationTest, TheDronesAssembleTheStationFromTheCompleteDock) {
    LoadDockComplete();
    SpaceStationAnime& anime = Anime();
    ASSERT_EQ(anime.drone1gameobjects.size(), 82u);
    ASSERT_EQ(anime.drone2gameobjects.size(), 81u);
    ASSERT_TRUE(anime.drone1 && anime.drone2 && anime.fullstation);
    EXPECT_FALSE(Full()->IsActiveSelf());
    // About 21 minutes of game time; within the 25 that full stores last.
    const double from = Active().GetClock().Time();
    RunUntil([] { return A::animator == 5; }, 25 * 60);
    ASSERT_EQ(A::animator, 5) << A::drone1buildstatestation << " " << anime.drone1counter << " "
                              << A::drone2buildstatestation << " " << anime.drone2counter << " "
                              << S::compA << " " << S::compB << " " << A::podbuildanime;
    EXPECT_GT(Active().GetClock().Time() - from, 20 * 60);
    EXPECT_TRUE(Full()->IsActiveSelf());
    EXPECT_FALSE(anime.stationmover->IsActiveSelf());
    EXPECT_EQ(P::GetStationBuildAnime(), 1000);
    EXPECT_EQ(P::GetMoonLanderBuildAnime(), 1);
    EXPECT_EQ(S::dronestate, "112000");
    for (std::size_t i = 0; i < anime.drone1gameobjects.size(); ++i) {
        EXPECT_EQ(anime.drone1gameobjects[i]->transform.Position(),
                  anime.drone1stat[i]->transform.Position());
    }
    // The material the build used: a unit of each of compA and compB every half second, less
    // the frames of the parts that use compB and compC.
    EXPECT_LT(S::compA, 3000);
    EXPECT_LT(S::compC, 3000);
    // A later start shows the finished station from the builder's restore.
    LoadGame();
    EXPECT_TRUE(Full()->IsActiveSelf());
    for (const ObjectHandle& part : Anime().alldroneobjects) EXPECT_FALSE(part->IsActiveSelf());
}

TEST_F(GameStationTest, AReloadInTheMiddleShowsThePlacedPartsAndTheDronesCarryOn) {
    LoadDockComplete();
    RunUntil([] { return P::GetDrone1BuildStat() >= 3 && P::GetDrone2BuildStat() >= 2; }, 10 * 60);
    const int saved1 = P::GetDrone1BuildStat(), saved2 = P::GetDrone2BuildStat();
    ASSERT_GE(saved1, 3);
    LoadGame();
    SpaceStationAnime& anime = Anime();
    for (int i = 0; i < saved1; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        EXPECT_TRUE(anime.drone1gameobjects[at]->IsActiveSelf());
        EXPECT_EQ(anime.drone1gameobjects[at]->transform.Position(),
                  anime.drone1stat[at]->transform.Position());
        // In place at full size, not at the smaller stock scale.
        EXPECT_EQ(anime.drone1gameobjects[at]->transform.LocalScale(),
                  anime.drone1stat[at]->transform.LocalScale());
    }
    for (int i = 0; i < saved2; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        EXPECT_EQ(anime.drone2gameobjects[at]->transform.Position(),
                  anime.drone2stat[at]->transform.Position());
    }
    // The drones take up the last saved parts again and go on past them.
    EXPECT_EQ(anime.drone1targetsource, anime.drone1gameobjects[static_cast<std::size_t>(saved1)]);
    RunUntil([&] { return A::drone1buildstatestation > saved1 + 1; }, 3 * 60);
    EXPECT_GT(A::drone1buildstatestation, saved1 + 1);
}

}  // namespace
}  // namespace oy
