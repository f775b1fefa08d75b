/*
 * Checks the trigger at the build location, which offers the Build button to a drone that arrives
 * with a payload and withdraws it when the drone leaves, as long as the build stage is below 4.
 * Load stores a stage and builds the scene, after which the tests call the contact and leave
 * handlers directly. The stage also switches the trigger shape on and off, and this is checked
 * separately from the handlers.
 */
#include "station/StandardBuildCollider.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// Compared as a whole, so both the wording and the order of the three instructions count.
const test::Said kArrival = {"CommandMod# Drop off payload at this location",
                             "CommandMod# Slow to zero horizontal velocity",
                             "CommandMod# Slow to zero vertical velocity"};
const test::Said kLeaving = {"CommandMod# Leaving optimal build location"};

// The build location's trigger with its Build button, and a drone tagged as the player's.
class StandardBuildColliderTest : public test::StateTest {
  protected:
    // The stage has to be in the preferences before the scene loads, since the location's starting
    // state depends on it. The frame at the end lets the scripts run once before a test looks at
    // them. Calling Load again replaces all the pointers below.
    void Load(int stage) {
        PlayerPrefsManager::SetStationBuild(stage);
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            button = &scene.CreateObject("BuildButton");
            button->SetActive(false);
            SceneObject& location = scene.CreateObject("BuildLocation");
            shape = &location.Add<TriggerShape>(ShapeKind::Box, Vec2{20, 20});
            collider = &location.Add<StandardBuildCollider>();
            collider->buildbutton = button->Handle();
            drone = &scene.CreateObject("Drone0");
            drone->SetTag(tag::kPlayer);
            other = &scene.CreateObject("Satellite1");
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = S::Instance();
        loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
    S* board = nullptr;
    test::RecordingLog* log = nullptr;
    SceneObject* button = nullptr;
    SceneObject* drone = nullptr;
    SceneObject* other = nullptr;
    TriggerShape* shape = nullptr;
    StandardBuildCollider* collider = nullptr;
};

TEST_F(StandardBuildColliderTest, ADroneArrivingWithAPayloadGetsTheButtonAndTheInstructions) {
    for (int stage = 0; stage <= 3; ++stage) {
        // A new scene for each stage gives an empty log, so the arrival lines are compared without
        // leftovers from the previous stage.
        Load(stage);
        board->payloadbool = true;
        collider->OnTriggerContact(*drone);
        EXPECT_TRUE(button->IsActiveSelf()) << stage;
        EXPECT_TRUE(board->autopilotfirstpod) << stage;
        EXPECT_EQ(log->said, kArrival) << stage;
        collider->OnTriggerLeave(*drone);
        EXPECT_FALSE(button->IsActiveSelf()) << stage;
        EXPECT_FALSE(board->autopilotfirstpod) << stage;
    }
}

TEST_F(StandardBuildColliderTest, WithoutAPayloadOrAsAnotherObjectNoButtonIsShown) {
    Load(1);
    // Each contact fails exactly one condition: first the right drone without a payload, then a
    // payload but an object that lacks the player's tag.
    collider->OnTriggerContact(*drone);
    board->payloadbool = true;
    collider->OnTriggerContact(*other);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_FALSE(board->autopilotfirstpod);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(StandardBuildColliderTest, LeavingAlwaysHidesTheButtonWhileThePodsAreDelivered) {
    Load(2);
    // Button and flag are set by hand, without an arrival, so the log must hold the leaving line
    // alone.
    button->SetActive(true);
    board->autopilotfirstpod = true;
    collider->OnTriggerLeave(*other);
    EXPECT_TRUE(button->IsActiveSelf()) << "only the drone's leaving counts";
    collider->OnTriggerLeave(*drone);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_FALSE(board->autopilotfirstpod);
    EXPECT_EQ(log->said, kLeaving);
}

TEST_F(StandardBuildColliderTest, FromStageFourTheLocationNoLongerReacts) {
    Load(4);
    EXPECT_FALSE(shape->IsEnabled());
    // Everything an arrival needs is present, and button and flag are already on. The handlers are
    // called past the disabled shape, so they must refuse by the stage themselves: a leave handled
    // as below stage 4 would turn both off.
    board->payloadbool = true;
    button->SetActive(true);
    board->autopilotfirstpod = true;
    collider->OnTriggerContact(*drone);
    collider->OnTriggerLeave(*drone);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_TRUE(board->autopilotfirstpod);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(StandardBuildColliderTest, TheTriggerIsEnabledExactlyWhileTheStageIsBelowFour) {
    Load(3);
    EXPECT_TRUE(shape->IsEnabled());
    // The static stage changes while the scene runs and no contact takes place, so the script has
    // to compare it again as frames pass, in both directions; reading it only at the start would
    // leave the shape enabled here.
    S::buildstation = 4;
    loop.RunFrame();
    EXPECT_FALSE(shape->IsEnabled());
    S::buildstation = 3;  // a build reset
    loop.RunFrame();
    EXPECT_TRUE(shape->IsEnabled());
}

}  // namespace
}  // namespace oy
