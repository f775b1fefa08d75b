// The moon vehicle's assembly as the "Game" scene builds it: from a store with the station
// complete the two build drones assemble the vehicle and it goes live beside the station with
// the build stage 13 stored; a reload in the middle resumes; the stock and the vehicle stand
// where the carrying moves can reach them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animations/MoonlanderAnime.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using A = AnimationController;
using M = MoonlanderAnime;
using P = PlayerPrefsManager;
using S = StaticsnVariables;
namespace layout = world::game::moonvehicle;

class GameMoonlanderBuildTest : public test::GameSceneTest {
  protected:
    // The station complete and the vehicle's build begun, the material stores full.
    void StoreStationComplete() {
        P::SetStationBuild(4);
        P::SetPodBuildAnime(8);
        P::SetStationBuildAnime(M::kFinished);
        P::SetDrone1BuildState(M::kFinished);
        P::SetDrone2BuildState(M::kFinished);
        P::SetAnimationController(M::kBuilding);
        P::SetMoonLanderBuildAnime(1);
        P::SetCompA(3000);
        P::SetCompB(3000);
        P::SetCompC(3000);
    }
    M& Anime() { return *Active().FindScript<M>(); }
    static bool NothingMissing() {
        return std::none_of(
            DebugLog::Lines().begin(), DebugLog::Lines().end(),
            [](const std::string& line) { return line.rfind("MoonlanderAnime", 0) == 0; });
    }
    static void ExpectOnMarker(const ObjectHandle& part, const ObjectHandle& marker) {
        ASSERT_TRUE(part && marker);
        EXPECT_TRUE(part->IsActiveSelf());
        const Vec3 at = part->transform.Position(), goal = marker->transform.Position();
        EXPECT_NEAR(at.x, goal.x, 1e-3);
        EXPECT_NEAR(at.y, goal.y, 1e-3);
        EXPECT_EQ(part->transform.LocalScale(), marker->transform.LocalScale());
    }
};

// The whole assembly, about 820 s of game time, ends with the live vehicle at its place.
TEST_F(GameMoonlanderBuildTest, AssemblesTheVehicleAndMakesItLive) {
    StoreStationComplete();
    LoadGame();
    M& anime = Anime();
    ASSERT_EQ(anime.drone1gameobjects.size(), static_cast<std::size_t>(kMoonDrone1Parts));
    ASSERT_EQ(anime.drone2gameobjects.size(), static_cast<std::size_t>(kMoonDrone2Parts));
    ASSERT_TRUE(RunUntil([] { return S::buildstation == M::kComplete; }, 1200));
    EXPECT_GT(Active().GetClock().Time(), 600);

    EXPECT_EQ(P::GetStationBuild(), M::kComplete);
    EXPECT_EQ(P::GetMoonLanderBuildAnime(), M::kFinished);
    EXPECT_EQ(P::GetAnimationController(), M::kBuilt);
    EXPECT_LT(S::compA, 3000);
    SceneObject* vehicle = Active().FindByName(name::kMoonVehicle);
    ASSERT_NE(vehicle, nullptr);
    const Vec3 at = vehicle->transform.Position();
    EXPECT_NEAR(at.x, StandardGameManager::kMoonlanderSpawn.x, 1e-3);
    EXPECT_NEAR(at.y, StandardGameManager::kMoonlanderSpawn.y, 1e-3);
    const PhysicsBody* body = vehicle->Get<PhysicsBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
    SceneObject* dock = Active().FindByPath(name::kMoonVehicleDockingBox);
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->CompareTag(tag::kMoonVehicleDockBox));
    EXPECT_FALSE(anime.moonlanderinplace->IsActiveSelf());
    EXPECT_FALSE(anime.moonlandermover->IsActiveSelf());
    EXPECT_TRUE(NothingMissing());
}

TEST_F(GameMoonlanderBuildTest, AReloadMidBuildResumesWithThePlacedPartsInPlace) {
    StoreStationComplete();
    LoadGame();
    ASSERT_TRUE(RunUntil([] { return A::drone1buildstatelander >= 20; }, 600));
    LoadGame();
    M& anime = Anime();
    const int saved1 = P::GetDrone1BuildStatLander(), saved2 = P::GetDrone2BuildStatLander();
    EXPECT_GE(saved1, 19);
    for (int i = 0; i <= saved1; ++i)
        ExpectOnMarker(anime.drone1gameobjects[i], anime.drone1stat[i]);
    for (int i = 0; i <= saved2; ++i)
        ExpectOnMarker(anime.drone2gameobjects[i], anime.drone2stat[i]);
    ASSERT_TRUE(RunUntil([] { return S::buildstation == M::kComplete; }, 1200));
    EXPECT_NE(Active().FindByName(name::kMoonVehicle), nullptr);
    EXPECT_TRUE(NothingMissing());
}

// A later game with everything built shows the live vehicle, not the scenery or the parts.
TEST_F(GameMoonlanderBuildTest, AFinishedVehicleIsLiveOnTheNextStart) {
    StoreStationComplete();
    P::SetStationBuild(M::kComplete);
    P::SetAnimationController(M::kBuilt);
    P::SetMoonLanderBuildAnime(M::kFinished);
    P::SetDrone1BuildStateLander(M::kFinished);
    P::SetDrone2BuildStateLander(M::kFinished);
    LoadGame();
    Seconds(1);
    EXPECT_NE(Active().FindByName(name::kMoonVehicle), nullptr);
    M& anime = Anime();
    EXPECT_FALSE(anime.moonlanderinplace->IsActiveSelf());
    for (const ObjectHandle& part : anime.alldroneobjects) EXPECT_FALSE(part->IsActiveSelf());
}

// Every part waits left of the waypoint and above every target, inside the stock, folded below
// its target's scale and unturned; every target stands right of the waypoint. So the carrying
// (right to the waypoint, down, right) reaches each target, and the drones fly home leftwards.
TEST_F(GameMoonlanderBuildTest, StockWaitsLeftOfTheWaypointAndAboveTheVehicle) {
    M& anime = Anime();
    const Vec3 waypoint = anime.interstatialpos->transform.Position();
    float highestTarget = -1e9f;
    for (const auto* markers : {&anime.drone1stat, &anime.drone2stat}) {
        for (const ObjectHandle& marker : *markers) {
            const Vec3 goal = marker->transform.Position();
            highestTarget = std::max(highestTarget, goal.y);
            EXPECT_GE(goal.x, waypoint.x);
        }
    }
    for (int drone : {1, 2}) {
        const auto& parts = drone == 1 ? anime.drone1gameobjects : anime.drone2gameobjects;
        const auto& markers = drone == 1 ? anime.drone1stat : anime.drone2stat;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(parts[i]->Name());
            const Vec3 at = parts[i]->transform.Position();
            EXPECT_LT(at.x, waypoint.x);
            EXPECT_GT(at.y, highestTarget);
            EXPECT_GE(at.x, layout::kStockFrom.x);
            EXPECT_LE(at.y, layout::kStockTo.y);
            EXPECT_LT(parts[i]->transform.LocalScale().x, markers[i]->transform.LocalScale().x);
            EXPECT_LT(parts[i]->transform.LocalScale().y, markers[i]->transform.LocalScale().y);
            EXPECT_NEAR(parts[i]->transform.Angle(), 0, 1e-4);
            const float angle = markers[i]->transform.EulerAngles().z;
            EXPECT_GE(angle, -1e-3f);
            EXPECT_LT(angle, 180);
        }
    }
    for (const ObjectHandle& home : {anime.dronepos1, anime.dronepos2}) {
        EXPECT_LT(home->transform.Position().x, waypoint.x);
        EXPECT_NEAR(home->transform.Position().y, waypoint.y, 1e-3);
    }
}

}  // namespace
}  // namespace oy
