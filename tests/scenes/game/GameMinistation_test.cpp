/*
 * Builds a small "Game" scene holding little more than the ministation and drives its salvage
 * without flying a drone. The scene builder stores raw pointers to the objects it creates, and the
 * tests feed the station's open docking boxes straight to the docking script's contact handler. A
 * frame has to run after loading and after each capture before the next box is looked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "junk/MiniStationFuelPod.hpp"
#include "junk/MiniStationMaster.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "scenes/game/GameMinistation.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/CommandModDockingScript.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// The ministation as the junk field creates it, the breakup of the game scene, and a drone's
// docking box (alone: what it would show on the drone is not this test's business).
class GameMinistationTest : public test::StateTest {
  protected:
    void Load() {
        director.Register("Game", [this](Scene& scene) {
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            board = &scene.CreateObject("StaticsnVariables").Add<S>();
            docking = &scene.CreateObject("DockingBox").Add<CommandModDockingScript>();
            BuildMinistationBreakup(scene);
            station = &scene.Create(MinistationTemplate(), {-300, 4000, 0}, 90);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();
    }
    // The docking boxes that can be touched now.
    std::vector<SceneObject*> OpenBoxes() const {
        // A box counts as open only if its handle still resolves, it is active and it carries a
        // trigger shape. This reads through `station`, so it may be called only while the station
        // exists.
        std::vector<SceneObject*> open;
        for (const ObjectHandle& box : station->Get<MiniStationMaster>()->db) {
            if (box && box->IsActive() && box->Get<TriggerShape>()) open.push_back(box.Get());
        }
        return open;
    }

    SceneDirector director;
    // Declared after the director because it is constructed from it.
    GameLoop loop{director};
    test::RecordingLog* log = nullptr;
    S* board = nullptr;
    CommandModDockingScript* docking = nullptr;
    // Set by the scene builder during the load, and not to be used once the last module is
    // captured, as the station is then gone.
    SceneObject* station = nullptr;
};

TEST_F(GameMinistationTest, ElevenModulesAreSalvagedInOrderAndTheLastLeavesAFallingFuelPod) {
    Load();
    EXPECT_EQ(station->Name(), name::kMiniStationBody);
    ASSERT_NE(director.Active()->FindByPath(name::kMiniStationFuelPod), nullptr);
    const std::string order[] = {"Airlock1",  "Lab2",    "Hab1", "Lab4",     "Hab2",    "Lab3",
                                 "cmdmodpod", "commpod", "Lab5", "Storepod", "Airlock2"};
    for (int n = 1; n <= MiniStationMaster::kModules; ++n) {
        SCOPED_TRACE(n);
        const std::vector<SceneObject*> open = OpenBoxes();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open.front()->Tag(), order[n - 1]);
        docking->OnTriggerContact(*open.front());
        // The state counts the captures up to 10; the eleventh jumps to 100, the value that is
        // also stored for a fully salvaged station.
        EXPECT_EQ(S::ministationstateint, n < 11 ? n : 100);
        loop.RunFrame();
    }
    EXPECT_EQ(PlayerPrefsManager::GetMinistation(), 100);
    EXPECT_EQ(director.Active()->FindByName(name::kMiniStationBody), nullptr);
    EXPECT_EQ(director.Active()->FindByPath(name::kMiniStationFuelPod), nullptr);
    // Looked up before the long fall; the loop further down searches by name on every frame, since
    // this pointer is no longer good once the pod is destroyed.
    SceneObject* free = director.Active()->FindByName(FreeFuelPodTemplate().name);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->Get<MiniStationFuelPod>(), nullptr);
    EXPECT_EQ(StandardSatelliteControl::xstationx, 0);
    // It falls by its body's settings and is gone before it reaches the sea.
    const float startY = free->transform.Position().y;
    // Thirty frames are one second of game time.
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_LT(free->transform.Position().y, startY - 1);
    // About 45 s from the ministation's height; 50 s at the most.
    for (int i = 0; i < 30 * 50 && director.Active()->FindByName("MiniStationFuelPod"); ++i) {
        loop.RunFrame();
    }
    EXPECT_EQ(director.Active()->FindByName("MiniStationFuelPod"), nullptr);
}

TEST_F(GameMinistationTest, NoModuleCanBeCapturedBeforeTheFirstFrame) {
    director.Register("Game", [this](Scene& scene) {
        board = &scene.CreateObject("StaticsnVariables").Add<S>();
        station = &scene.Create(MinistationTemplate(), {-300, 4000, 0}, 90);
    });
    // No frame is run after the load, which is the difference from Load(): the first box opens
    // only in the first frame.
    ASSERT_TRUE(director.LoadNow("Game"));
    EXPECT_TRUE(OpenBoxes().empty());
}

}  // namespace
}  // namespace oy
