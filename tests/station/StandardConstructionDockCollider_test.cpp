/*
 * Runs a drone against a station dock made of two triggers and checks what the dock does with
 * whatever enters it: refuse a fast approach, pass a payload on to the station builder, or begin a
 * restoration. Some tests hand a tagged object straight to the dock's contact handler, so the
 * result can be read at once; others give the drone a velocity and run frames until the triggers
 * meet. Outcomes are read from the shared static variables, the dashboard flags and the spoken
 * log.
 */
#include "station/StandardConstructionDockCollider.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drone/DroneFixture.hpp"
#include "platform/Shape.hpp"
#include "state/SceneNames.hpp"
#include "station/StandardVehicleFixedCollider.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Dock = StandardConstructionDockCollider;

// The dock of the game: the rear trigger carrying the dock (at x 3002) and the exit trigger four
// units further on, with a drone whose docking box sits at its nose, half a unit ahead of it.
class StandardConstructionDockColliderTest : public test::DroneTest {
  protected:
    void SetUp() override {
        Build({3000, 5000, 0});
        Scene& scene = Active();
        nose = &scene.CreateObject("DockingBox", &body->Owner());
        nose->SetTag(tag::kPlayerDockingBox);
        nose->transform.SetLocalPosition({0.5f, 0, 0});
        nose->Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.25f});
        rear = &scene.CreateObject("RearCollider");
        rear->transform.SetPosition({3002, 5000, 0});
        rear->Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 4});
        dock = &rear->Add<Dock>();
        exit = &scene.CreateObject("VehicleFixCollider");
        exit->transform.SetPosition({3006, 5000, 0});
        exit->Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 4});
        exit->Add<StandardVehicleFixedCollider>();
        dock->rearcollider = rear->Handle();
        dock->vehiclefixcollider = exit->Handle();
        S::damageindicator = 100;
    }

    // Something tagged `tag` entering the dock while the drone reports `xvelocity`.
    void Enter(std::string_view tagged, float xvelocity) {
        // The object gets no shape, so it can't meet a trigger by itself in a later frame; the
        // direct handler call is its one contact. The velocity has to be set before that call,
        // because the dock judges the approach by it.
        SceneObject& item = Active().CreateObject(std::string(tagged));
        item.SetTag(tagged);
        S::cmdmodxvelocity = xvelocity;
        dock->OnTriggerContact(item);
    }
    bool RearShown() const { return rear->Get<Shape>()->IsEnabled(); }
    bool ExitShown() const { return exit->Get<Shape>()->IsEnabled(); }

    SceneObject* nose = nullptr;
    SceneObject* rear = nullptr;
    SceneObject* exit = nullptr;
    Dock* dock = nullptr;
};

// Spoken last in a hand-over, after the builder's own lines, which is why the tests compare it
// with the back of the log.
constexpr const char* kCaptured = "StationDrone# Payload captured, building next phase";

TEST_F(StandardConstructionDockColliderTest, OnlyAnApproachFasterThanOneToTheRightIsRefused) {
    struct Case {
        float xvelocity;
        bool handedOver;
    };
    // The limit is signed and exclusive: exactly 1 passes, 1.01 is refused, and -5 passes although
    // it is the fastest, because it points left.
    const Case cases[] = {{1.0f, true}, {1.01f, false}, {-5.0f, true}, {0.0f, true}};
    for (const Case& c : cases) {
        // A hand-over moves the stage from 1 to 2 and a refusal takes 10 off the indicator, so
        // both go back to their start before the next row.
        S::buildstation = 1;
        S::damageindicator = 100;
        log->said.clear();
        Enter(tag::kPayload, c.xvelocity);
        EXPECT_EQ(S::buildstation, c.handedOver ? 2 : 1) << c.xvelocity;
        EXPECT_EQ(S::damageindicator, c.handedOver ? 100 : 90) << c.xvelocity;
        EXPECT_EQ(!log->said.empty() && log->said.back() == kCaptured, c.handedOver) << c.xvelocity;
    }
}

TEST_F(StandardConstructionDockColliderTest,
       AFastApproachCostsDamageWhateverEntersAndStartsNothing) {
    // Two refusals take 10 each, from 100 to 80. A slow docking box would start a restoration, so
    // the two flags below show that the speed is judged first.
    Enter(tag::kPlayerDockingBox, 3);
    Enter(tag::kPlayer, 3);
    EXPECT_EQ(S::damageindicator, 80);
    EXPECT_FALSE(board->fixvehicle);
    EXPECT_FALSE(board->allbuttondisabled);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(StandardConstructionDockColliderTest, PayloadsAreFedInFromStageOneAndJunkFromStageTwo) {
    struct Case {
        std::string_view tagged;
        int stage;
        bool handedOver;
    };
    const Case cases[] = {
        {tag::kPayload, 0, false}, {tag::kPayload, 1, true},   {tag::kSatArray, 1, false},
        {tag::kSatArray, 2, true}, {tag::kSatArray, 0, false}, {tag::kPlayer, 3, false},
        {"Satellite", 5, false},
    };
    for (const Case& c : cases) {
        S::buildstation = c.stage;
        board->satellitepayload = true;
        log->said.clear();
        Enter(c.tagged, 0);
        // The accepted rows advance by one, 1 to 2 and 2 to 3; a refused row leaves the stage
        // where it was.
        const int expected = c.handedOver && c.stage <= 3 ? c.stage + 1 : c.stage;
        EXPECT_EQ(S::buildstation, expected) << c.tagged << " at " << c.stage;
        EXPECT_EQ(!log->said.empty() && log->said.back() == kCaptured, c.handedOver)
            << c.tagged << " at " << c.stage;
        EXPECT_EQ(board->satellitepayload, !c.handedOver) << c.tagged << " at " << c.stage;
        EXPECT_FALSE(board->fixvehicle) << c.tagged << " at " << c.stage;
    }
}

TEST_F(StandardConstructionDockColliderTest, FedJunkIsBookedIntoTheMaterialStores) {
    S::buildstation = 5;
    S::compA = S::compB = S::compC = 1000;
    board->satpayload2 = true;
    board->satellitepayload = true;
    Enter(tag::kSatArray, -0.5f);
    EXPECT_FALSE(board->satpayload2);
    EXPECT_EQ(S::compA, 1200);
    EXPECT_EQ(S::compB, 1400);
    EXPECT_EQ(S::compC, 1100);
    EXPECT_EQ(log->said, (test::Said{"StationDrone# Satellite payload docked",
                                     "MissionControl# Capture next object", kCaptured}));
}

TEST_F(StandardConstructionDockColliderTest, TheDockShowsTheExitOnlyDuringARestoration) {
    // The second false shows that the swap is undone again. A frame has to run after the flag
    // changes, because the dock switches the two shapes in its per-frame work.
    for (bool restoring : {false, true, false}) {
        board->fixvehicle = restoring;
        loop.RunFrame();
        EXPECT_EQ(ExitShown(), restoring);
        EXPECT_EQ(RearShown(), !restoring);
    }
}

TEST_F(StandardConstructionDockColliderTest, TheDockingBoxStartsARestorationThatTheExitEnds) {
    // The drone creeps in at the dock's own speed; the dock then holds it at that speed (the
    // drone's script does so in the game; here nothing slows it) until its docking box reaches
    // the exit.
    body->SetVelocity({1, 0});
    bool locked = false;
    for (int frame = 0; frame < 30 * 8; ++frame) {  // 8 s: the box passes both triggers
        loop.RunFrame();
        if (board->fixvehicle) {
            locked = true;
            EXPECT_TRUE(board->allbuttondisabled);
            EXPECT_TRUE(ExitShown() || frame == 0);
        }
    }
    // The flag is false again by the end of the run, so the latch is what proves that a
    // restoration took place in between.
    EXPECT_TRUE(locked) << "the restoration ran";
    EXPECT_FALSE(board->fixvehicle);
    EXPECT_FALSE(board->allbuttondisabled);
    EXPECT_TRUE(RearShown());
    EXPECT_EQ(log->said, (test::Said{"StationDrone# Vehicle restoration in progress",
                                     "StationDrone# Vehicle restoration completed"}));
    EXPECT_EQ(S::damageindicator, 100);
}

TEST_F(StandardConstructionDockColliderTest, ADroneFeedingJunkInRollsOnUntilTheExitLetsItGo) {
    // Captured junk rides ahead of the nose, so it meets the rear trigger first; the hand-over
    // must leave the drone creeping on, so that its docking box follows the junk in.
    SceneObject& junk = Active().CreateObject("CarriedJunk", &body->Owner());
    // As a child of the drone's body the junk moves with it, its centre 1 unit ahead of the body
    // against 0.5 for the docking box.
    junk.SetTag(tag::kSatArray);
    junk.transform.SetLocalPosition({1, 0, 0});
    junk.Add<TriggerShape>(ShapeKind::Box, Vec2{0.6f, 0.6f});
    S::buildstation = 5;
    board->satpayload2 = true;
    board->satellitepayload = true;
    body->SetVelocity({0.5f, 0});
    for (int frame = 0; frame < 30 * 14; ++frame) loop.RunFrame();  // 14 s: 5 units at 0.5
    const auto said = [&](const std::string& line) {
        return std::find(log->said.begin(), log->said.end(), line) != log->said.end();
    };
    EXPECT_TRUE(said(kCaptured));
    EXPECT_FALSE(board->satpayload2);
    EXPECT_TRUE(said("StationDrone# Vehicle restoration in progress"));
    EXPECT_TRUE(said("StationDrone# Vehicle restoration completed"));
    // An undock would thrust the drone down and away from the exit, leaving the restoration
    // without an end, so neither its line nor its thrust may appear.
    EXPECT_FALSE(said("CommandMod# Auto undock sequence triggered"));
    EXPECT_FALSE(board->navthrustdown);
    EXPECT_GT(body->Position().x, 3005);
}

}  // namespace
}  // namespace oy
