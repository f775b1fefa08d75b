/*
 * Loads a scene with one gear button, flips the blackboard's `reentry` flag and checks after each
 * frame tick that the label's colour matches the flag.
 */
#include <gtest/gtest.h>

#include "drone/StandardGearDownColour.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using GearDownColourTest = test::StateTest;

TEST_F(GearDownColourTest, TheGearLabelIsGreenWhileTheGearIsDownAndGreyOtherwise) {
    SceneDirector director;
    Button* gear = nullptr;
    director.Register("Game", [&gear](Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        gear = &scene.CreateObject("Gear").Add<Button>("GEAR");
        gear->Owner().Add<StandardGearDownColour>().text = gear;
    });
    ASSERT_TRUE(director.LoadNow("Game"));
    StaticsnVariables& board = *StaticsnVariables::Instance();
    // The order covers the up colour at the start and then a change each way, so a colour that is
    // set once and not put back would fail.
    for (bool down : {false, true, false, true}) {
        board.reentry = down;
        director.Active()->FrameTick();
        const Color expected = down ? StandardGearDownColour::kDown : StandardGearDownColour::kUp;
        EXPECT_EQ(gear->TextColor().r, expected.r) << down;
        EXPECT_EQ(gear->TextColor().g, expected.g) << down;
        EXPECT_EQ(gear->TextColor().b, expected.b) << down;
    }
}

}  // namespace
}  // namespace oy
