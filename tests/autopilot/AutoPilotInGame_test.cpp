// The autopilot in the whole game scene: with the main menu's autoplay on, the launch starts by
// itself; the AUTO button switches it and shows whether it is on.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autopilot/AutoPilot.hpp"
#include "autopilot/AutoPilotSwitchLight.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiLayout.hpp"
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

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// In the rocket's layout and in the drone's, on the design canvas, a 4:3 and a 20:9 screen, the
// switch is shown and no other button or slider covers any of it.
TEST_F(AutoPilotInGameTest, TheAutoButtonStandsClearOfEveryOtherControlInBothLayouts) {
    const Vec2 screens[] = {{1280, 720}, {1024, 768}, {1600, 720}};
    for (const bool rocketLayout : {true, false}) {
        Board().dashtoggle = rocketLayout;
        Active().FindScript<DashBoardScript>()->DashToggleManual();
        for (const Vec2 screen : screens) {
            const std::string where = std::string(rocketLayout ? "rocket" : "drone") + " layout " +
                                      std::to_string(static_cast<int>(screen.x)) + "x" +
                                      std::to_string(static_cast<int>(screen.y));
            Rect autoButton;
            bool shown = false;
            std::vector<std::pair<std::string, Rect>> controls;
            UiLayout::Walk(
                Active(), screen, [&](Widget& widget, const Rect& rect, const WidgetState&) {
                    if (&widget == &Switch()) {
                        autoButton = rect;
                        shown = true;
                    } else if (dynamic_cast<Button*>(&widget) || dynamic_cast<Slider*>(&widget)) {
                        controls.emplace_back(widget.Owner().Path(), rect);
                    }
                });
            ASSERT_TRUE(shown) << where;
            EXPECT_GE(autoButton.w, 56) << where;
            EXPECT_GE(autoButton.h, 56) << where;
            EXPECT_GT(controls.size(), 10u) << where;
            for (const auto& [path, rect] : controls) {
                EXPECT_FALSE(Overlap(autoButton, rect)) << path << " in the " << where;
            }
        }
    }
}

}  // namespace
}  // namespace oy
