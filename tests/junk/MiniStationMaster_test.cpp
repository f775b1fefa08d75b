#include <gtest/gtest.h>

#include <string>

#include "junk/MiniStationMaster.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;
using M = MiniStationMaster;
using S = StaticsnVariables;

// A ministation of bare modules, each with a docking box below it (inactive, as the template
// makes them), at the junk field's start, and the autopilot's parking place for it.
class MiniStationMasterTest : public test::StateTest {
  protected:
    void Load(int state, bool parkingPlace = true) {
        PlayerPrefsManager::SetMinistation(state);  // the blackboard reads it on creation
        director.Register("Game", [this, parkingPlace](Scene& scene) {
            board = &scene.CreateObject("StaticsnVariables").Add<S>();
            if (parkingPlace) {
                SceneObject& folder = scene.CreateObject("GameTestingPositions");
                scene.CreateObject("Ministation", &folder).transform.SetPosition(kParking);
            }
            station = &scene.CreateObject("Ministation");
            station->transform.SetPosition(M::kStart);
            station->Add<PhysicsBody>(BodyType::Kinematic);
            master = &station->Add<M>();
            for (std::size_t i = 0; i < M::kModules; ++i) {
                SceneObject& module = scene.CreateObject("Module" + std::to_string(i + 1), station);
                SceneObject& box = scene.CreateObject("Box", &module);
                box.SetActive(false);
                master->ob[i] = module.Handle();
                master->db[i] = box.Handle();
            }
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    // Holds the ministation where a test puts it: no drift (from the frame after the start).
    void StandStill() {
        RunFrames(1);
        master->speed = 0;
        RunFrames(1);
    }
    void PlaceAt(Vec3 at) { station->transform.SetPosition(at); }
    Vec3 Position() const { return station->transform.Position(); }
    bool Gone() const { return director.Active()->FindByName(name::kMiniStationBody) == nullptr; }

    static constexpr Vec3 kParking{1200, 3300, 0};
    SceneDirector director;
    GameLoop loop{director};
    S* board = nullptr;
    SceneObject* station = nullptr;
    M* master = nullptr;
};

TEST_F(MiniStationMasterTest, OnlyTheRemainingModulesShowAndOnlyTheNextCanBeCaptured) {
    for (const int state : {0, 1, 5, 10, 11, 100, -1}) {
        SCOPED_TRACE(state);
        Load(state);
        RunFrames(1);
        for (int i = 1; i <= M::kModules; ++i) {
            SCOPED_TRACE(i);
            const auto at = static_cast<std::size_t>(i - 1);
            const bool inPlay = state >= 0 && state <= 10;
            EXPECT_EQ(master->ob[at]->IsActiveSelf(), inPlay && i > state);
            EXPECT_EQ(master->db[at]->IsActiveSelf(), inPlay && i == state + 1);
        }
    }
}

TEST_F(MiniStationMasterTest, ACaptureHidesTheModuleAndOpensTheNextBoxOnTheNextFrame) {
    Load(0);
    RunFrames(1);
    S::ministationstateint = 1;  // the docking box took Airlock1
    RunFrames(1);
    EXPECT_FALSE(master->ob[0]->IsActiveSelf());
    EXPECT_FALSE(master->db[0]->IsActiveSelf());
    EXPECT_TRUE(master->ob[1]->IsActiveSelf());
    EXPECT_TRUE(master->db[1]->IsActiveSelf());
}

TEST_F(MiniStationMasterTest, ItNamesItselfDriftsRightAndPublishesWhereItIs) {
    Load(0);
    RunFrames(30);
    EXPECT_EQ(station->Name(), name::kMiniStationBody);
    EXPECT_EQ(master->speed, 14.5f);
    EXPECT_EQ(station->Get<PhysicsBody>()->Velocity(), (Vec2{14.5f, 0}));
    EXPECT_NEAR(Position().x, -300 + 14.5f, 1.0f);
    EXPECT_FLOAT_EQ(Position().y, 4000);
    EXPECT_FLOAT_EQ(J::xstationx, Position().x);
    EXPECT_FLOAT_EQ(J::xstationy, Position().y);
}

TEST_F(MiniStationMasterTest, PastX3400ItWrapsToItsStartAtMostOnceInFiveSeconds) {
    Load(3);
    StandStill();
    PlaceAt({3400, 2600, 0});
    RunFrames(1);
    EXPECT_EQ(Position(), (Vec3{3400, 2600, 0}));  // exactly at the edge: no wrap
    PlaceAt({3400.01f, 2600, 0});
    RunFrames(1);
    EXPECT_EQ(Position(), M::kStart);
    // Back past the edge within 5 s: the latch holds it there.
    PlaceAt({3500, 2600, 0});
    RunFrames(140);
    EXPECT_EQ(Position().x, 3500);
    RunFrames(20);  // past 5 s the latch re-arms
    EXPECT_EQ(Position(), M::kStart);
    EXPECT_FALSE(Gone());
    EXPECT_EQ(PlayerPrefsManager::GetMinistation(), 3);  // nothing stored by a wrap
}

TEST_F(MiniStationMasterTest, AWrapThatFindsItSunkTo1500LosesItForGood) {
    for (const float y : {1500.0f, 1200.0f}) {
        SCOPED_TRACE(y);
        Load(4);
        StandStill();
        PlaceAt({3401, y, 0});
        RunFrames(2);
        EXPECT_TRUE(Gone());
        EXPECT_EQ(PlayerPrefsManager::GetMinistation(), 100);
        EXPECT_EQ(J::xstationx, 0);
        EXPECT_EQ(J::xstationy, 0);
        EXPECT_EQ(S::ministationstateint, 4);  // the shared state is left to the capture
        PlayerPrefsManager::SetMinistation(0);
    }
}

TEST_F(MiniStationMasterTest, UnderTheAutopilotItParksOnceAndStillFollowsTheSalvage) {
    Load(2);
    RunFrames(5);
    board->autopilononoff = true;
    RunFrames(1);
    EXPECT_EQ(Position(), kParking);
    EXPECT_EQ(station->Get<PhysicsBody>()->Velocity(), (Vec2{0, 0}));
    // Moved while parked (by a knock, say): it is not parked again while the autopilot stays on.
    PlaceAt({1300, 3300, 0});
    S::ministationstateint = 3;
    RunFrames(10);
    EXPECT_EQ(Position(), (Vec3{1300, 3300, 0}));
    EXPECT_FALSE(master->ob[2]->IsActiveSelf());
    EXPECT_TRUE(master->db[3]->IsActiveSelf());
    // Off for a frame and on again: it parks again.
    board->autopilononoff = false;
    RunFrames(1);
    board->autopilononoff = true;
    RunFrames(1);
    EXPECT_EQ(Position(), kParking);
}

TEST_F(MiniStationMasterTest, WithoutAParkingPlaceItStandsStillWhereItIsAndSaysSo) {
    Load(0, false);
    RunFrames(3);
    board->autopilononoff = true;
    const Vec3 before = Position();
    RunFrames(10);
    EXPECT_NEAR(Position().x, before.x, 0.5f);  // at most the physics tick already under way
    EXPECT_TRUE(DebugLog::Contains("MiniStationMaster: no ministationtestingpos"));
    // The junk field makes the place later: the next parking finds it.
    SceneObject& folder = director.Active()->CreateObject("GameTestingPositions");
    director.Active()->CreateObject("Ministation", &folder).transform.SetPosition(kParking);
    board->autopilononoff = false;
    RunFrames(1);
    board->autopilononoff = true;
    RunFrames(1);
    EXPECT_EQ(Position(), kParking);
}

}  // namespace
}  // namespace oy
