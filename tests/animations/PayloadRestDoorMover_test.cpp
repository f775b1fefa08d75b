/*
 * Covers a script that throws a payload's cargo door open when the payload is shown and then
 * closes it by one fixed step a frame. The tests activate the payload, run frames and follow the
 * door's local x from -0.71 up to zero, with the script's `door` flag telling when it is done.
 */
#include "animations/PayloadRestDoorMover.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

// A resting payload, hidden until the pod stage shows it, with its cargo door as a child.
class RestDoorTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            resting = &scene.CreateObject("DummyPayload1Rest");
            // Hidden before the script is added, so the showing in each test comes after the door
            // has been bound.
            resting->SetActive(false);
            mover = &resting->Add<PayloadRestDoorMover>();
            doorObject = &scene.CreateObject("CargoDoor", resting);
            doorObject->transform.SetLocalPosition({0.4f, 0.2f, 0});
            mover->cargodoor = doorObject->Handle();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    float DoorX() const { return doorObject->transform.LocalPosition().x; }

    SceneDirector director;
    GameLoop loop{director};
    SceneObject* resting = nullptr;
    SceneObject* doorObject = nullptr;
    PayloadRestDoorMover* mover = nullptr;
};

TEST_F(RestDoorTest, ShowingThePayloadOpensTheDoorAndItClosesStepByStep) {
    resting->SetActive(true);
    EXPECT_TRUE(doorObject->transform.LocalPosition() == PayloadRestDoorMover::kOpen);
    EXPECT_TRUE(mover->door);
    EXPECT_EQ(mover->doorint, 1);
    loop.RunFrame();
    EXPECT_NEAR(DoorX(), -0.71f + PayloadRestDoorMover::kStep, 1e-5f);
    int frames = 1;
    // The cap of 400 frames turns a door that never closes into a failed check instead of an
    // endless loop.
    while (mover->door && frames < 400) {
        loop.RunFrame();
        ++frames;
    }
    EXPECT_FALSE(mover->door);
    EXPECT_EQ(mover->doorint, 0);
    // Closing ends on the first step that reaches or passes zero, so the door may rest up to one
    // step beyond it.
    EXPECT_GE(DoorX(), 0);
    EXPECT_LT(DoorX(), PayloadRestDoorMover::kStep);
    EXPECT_NEAR(frames, 0.71f / PayloadRestDoorMover::kStep + 1, 2) << "one step a frame";
    const float closed = DoorX();
    for (int i = 0; i < 10; ++i) loop.RunFrame();
    EXPECT_FLOAT_EQ(DoorX(), closed) << "a closed door stays put";
}

TEST_F(RestDoorTest, ShowingItAgainReopensTheDoor) {
    resting->SetActive(true);
    for (int i = 0; i < 200; ++i) loop.RunFrame();
    resting->SetActive(false);
    resting->SetActive(true);
    EXPECT_FLOAT_EQ(DoorX(), -0.71f);
    EXPECT_TRUE(mover->door);
}

// The pod's intake turns resting payloads upright: a door still closing then must close along
// the payload, not slide off sideways for ever.
TEST_F(RestDoorTest, TheDoorOfATurnedPayloadStillCloses) {
    // At 89 degrees a step along world x would change local x by only about 0.017 of its length
    // and push local y instead, which the last check would catch.
    resting->transform.SetEulerAngles({0, 0, 89});
    resting->SetActive(true);
    for (int i = 0; i < 400 && mover->door; ++i) loop.RunFrame();
    EXPECT_FALSE(mover->door);
    EXPECT_NEAR(DoorX(), 0, PayloadRestDoorMover::kStep);
    EXPECT_NEAR(doorObject->transform.LocalPosition().y, PayloadRestDoorMover::kOpen.y, 1e-4f);
}

}  // namespace
}  // namespace oy
