// The autopilot in the whole game scene: with the main menu's autoplay on, the launch starts by
// itself; the AUTO button switches it and shows whether it is on.

#include <gtest/gtest.h>

#include <string>

#include "autopilot/AutoPilot.hpp"
#include "autopilot/AutoPilotSwitchLight.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/ui/Button.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr const char* kSwitch = "Canvas/Dashboard/AutoPilotSwitch";

class AutoPilotInGameTest : public test::GameSceneTest {
  protected:
    S& Board() { return *Active().FindScript<S>(); }
    Button& Switch() { return *Active().FindByPath(kSwitch)->Get<Button>(); }
};

TEST_F(AutoPilotInGameTest, WithAutoplayOnTheSceneLaunchesByItself) {
    S::autopilotscenesurvivor = 1;
    LoadGame();
    EXPECT_TRUE(Board().autopilononoff);
    EXPECT_TRUE(Board().autolaunch);
    EXPECT_EQ(DashboardLaunch::triggerlaunch, 1) << "the rocket is rolled out at once";
    Seconds(30);
    EXPECT_TRUE(Board().earthlaunched) << "GO pressed";
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
}

TEST_F(AutoPilotInGameTest, TheAutoButtonSwitchesTheAutopilotAndLightsWhileItIsOn) {
    ASSERT_TRUE(Active().FindByPath(kSwitch));
    EXPECT_GE(Switch().Size().x, 56);
    EXPECT_GE(Switch().Size().y, 56);
    const Color off = Switch().GetColor();
    EXPECT_EQ(off, AutoPilotSwitchLight::kOff);
    ASSERT_TRUE(input.ClickControl(Active(), kSwitch));
    Frames(1);
    EXPECT_TRUE(Board().autopilononoff);
    EXPECT_EQ(Switch().GetColor(), AutoPilotSwitchLight::kOn);
    // Nothing launched yet: a second press switches it off again.
    ASSERT_TRUE(input.ClickControl(Active(), kSwitch));
    Frames(1);
    EXPECT_FALSE(Board().autopilononoff);
    EXPECT_EQ(Switch().GetColor(), AutoPilotSwitchLight::kOff);
    Seconds(6);
    EXPECT_FALSE(Board().autolaunch);
    EXPECT_EQ(DashboardLaunch::triggerlaunch, 0);
}

}  // namespace
}  // namespace oy
