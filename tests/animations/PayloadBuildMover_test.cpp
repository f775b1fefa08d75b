/*
 * Covers a script that, four seconds after its display is shown, sets a blackboard flag and slides
 * the display right through its physics body. Each test starts the wait by activating the display,
 * runs whole frames and then reads the flag, the body's velocity and the position. Clearing the
 * flag stops the slide, while hiding the display cancels the wait, clears the flag and restores
 * the start position.
 */
#include "animations/PayloadBuildMover.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

// The blackboard and a hidden payload display with its body, as the pod stage shows it.
class BuildMoverTest : public test::StateTest {
  protected:
    static constexpr Vec3 kStart{3010, 4990, 0};

    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            display = &scene.CreateObject("PayloadDisplay");
            display->transform.SetPosition(kStart);
            body = &display->Add<PhysicsBody>();
            body->SetGravityScale(0);
            mover = &display->Add<PayloadBuildMover>();
            display->SetActive(false);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
    }
    void RunSeconds(double seconds) {
        // Thirty frames count as a second; adding 0.5 before the cast rounds, so 3.9 gives 117
        // frames even if the product falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) loop.RunFrame();
    }

    // Declared before the loop, which is constructed from it.
    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    SceneObject* display = nullptr;
    PhysicsBody* body = nullptr;
    PayloadBuildMover* mover = nullptr;
};

TEST_F(BuildMoverTest, SlidesRightFourSecondsAfterItIsShown) {
    display->SetActive(true);
    RunSeconds(3.9);
    EXPECT_FALSE(board->payloadmoveranime);
    EXPECT_FLOAT_EQ(display->transform.Position().x, kStart.x);
    RunSeconds(0.2);
    EXPECT_TRUE(board->payloadmoveranime);
    RunSeconds(1);
    EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-5f);
    // About 1.1 seconds at 0.5 units a second is roughly 0.55 units, so 0.4 leaves slack.
    EXPECT_GT(display->transform.Position().x, kStart.x + 0.4f);
}

TEST_F(BuildMoverTest, StopsWhenTheFlagIsCleared) {
    display->SetActive(true);
    RunSeconds(5);
    board->payloadmoveranime = false;  // as the repair zone does when the dummy reaches it
    RunSeconds(0.1);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-5f);
    const float stopped = display->transform.Position().x;
    RunSeconds(1);
    EXPECT_NEAR(display->transform.Position().x, stopped, 1e-4f);
}

TEST_F(BuildMoverTest, HidingPutsItBackAndClearsTheFlag) {
    display->SetActive(true);
    RunSeconds(6);
    display->SetActive(false);
    EXPECT_FALSE(board->payloadmoveranime);
    EXPECT_TRUE(display->transform.Position() == kStart);
}

TEST_F(BuildMoverTest, AMoveStillPendingWhenHiddenDoesNotStartTheNextShowing) {
    display->SetActive(true);
    RunSeconds(2);
    display->SetActive(false);
    // Two seconds shown and three hidden pass the first showing's four-second mark, so a surviving
    // move would have set the flag by now.
    RunSeconds(3);
    EXPECT_FALSE(board->payloadmoveranime) << "the hidden display's move was cancelled";
    display->SetActive(true);
    RunSeconds(3.5);
    EXPECT_FALSE(board->payloadmoveranime) << "a new showing waits its own four seconds";
    RunSeconds(0.6);
    EXPECT_TRUE(board->payloadmoveranime);
}

}  // namespace
}  // namespace oy
