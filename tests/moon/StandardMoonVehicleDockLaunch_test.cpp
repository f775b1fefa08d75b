/*
 * Checks the crane in two stages, both advanced by frames. Setting landerdocked shows the drone
 * and slides the arm out to a stop. Setting craneactive turns the pivot, with its sound on, until
 * it reaches the end band, where it is set to exactly 180 and moonlanded is raised.
 */
#include <gtest/gtest.h>

#include "moon/MoonFixture.hpp"

namespace oy {
namespace {

using test::MoonTest;

TEST_F(MoonTest, DockedTheDroneIsShownAndTheArmSlidesOutToItsEnd) {
    SceneObject& arm = *crane->cranearm;
    Frames(3);
    EXPECT_FALSE(crane->commandmod->IsActiveSelf());
    EXPECT_FLOAT_EQ(arm.transform.LocalPosition().x, -5);

    board->landerdocked = true;
    Frames(1);
    EXPECT_TRUE(crane->commandmod->IsActiveSelf());
    // One frame moves the arm by 0.05, so the end at -6.05 is about 21 steps from -5 and the 41
    // frames run in all are enough.
    EXPECT_NEAR(arm.transform.LocalPosition().x, -5.05f, 1e-4);
    Frames(40);
    // It stops at the first step at or past -6.05.
    EXPECT_LE(arm.transform.LocalPosition().x, -6.05f + 1e-4);
    EXPECT_GT(arm.transform.LocalPosition().x, -6.1f);
    const float out = arm.transform.LocalPosition().x;
    Frames(10);
    EXPECT_FLOAT_EQ(arm.transform.LocalPosition().x, out);
}

TEST_F(MoonTest, TheCraneTurnsClockwiseToHalfATurnThenDeclaresTheLanding) {
    SceneObject& pivot = *crane->cranecentre;
    board->craneactive = true;
    Frames(1);
    // A clockwise step lowers the angle, which reads back wrapped: a third of a degree below 0 is
    // about 359.67.
    EXPECT_NEAR(pivot.transform.LocalEulerAngles().z, 360 - 10.0f / 30, 1e-3);
    EXPECT_TRUE(crane->audiosource->IsActiveSelf());
    EXPECT_FALSE(board->moonlanded);

    int frames = 1;
    while (!board->moonlanded && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(board->moonlanded);
    EXPECT_NEAR(frames / 30.0, 18, 0.2);  // 179 degrees at 10 a second
    EXPECT_FLOAT_EQ(pivot.transform.LocalEulerAngles().z, 180);
    EXPECT_FALSE(crane->audiosource->IsActiveSelf());
    Frames(5);
    EXPECT_FLOAT_EQ(pivot.transform.LocalEulerAngles().z, 180);
}

// A pivot stopped exactly on the band's edge still ends the turn instead of standing there.
TEST_F(MoonTest, ACraneStandingOnTheEndBandsEdgeFinishes) {
    // Both edges belong to the band, so a pivot at 179 or 181 is set to 180 without having to turn
    // into it.
    for (const float edge : {179.0f, 181.0f}) {
        board->moonlanded = false;
        crane->cranecentre->transform.SetLocalEulerAngles({0, 0, edge});
        board->craneactive = true;
        Frames(2);
        EXPECT_TRUE(board->moonlanded) << edge;
        EXPECT_FLOAT_EQ(crane->cranecentre->transform.LocalEulerAngles().z, 180);
    }
}

}  // namespace
}  // namespace oy
