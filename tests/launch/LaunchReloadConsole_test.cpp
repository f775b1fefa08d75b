// The dashboard's test console in the "Game" scene as the program builds it, worked through its
// controls by their paths: opening and closing, each button's operation, and the guard on the
// build reset.

#include <gtest/gtest.h>

#include <string>

#include "launch/DashboardLaunch.hpp"
#include "launch/LaunchReloadConsole.hpp"
#include "launch/StandardLaunchReload.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using P = PlayerPrefsManager;

constexpr const char* kOpen = "Canvas/Dashboard/TestButton";
constexpr const char* kCard = "Canvas/Dashboard/TestConsole";

std::string InCard(const char* button) {
    return std::string(kCard) + "/" + button;
}

class LaunchReloadConsoleTest : public test::GameSceneTest {
  protected:
    S& Board() { return *Active().FindScript<S>(); }
    LaunchReloadConsole& Console() { return *Active().FindScript<LaunchReloadConsole>(); }
    bool CardShown() { return Active().FindByPath(kCard)->IsActive(); }
    const std::string& ResetText() {
        return Active().FindByPath(InCard("ResetBuild"))->Get<Button>()->Text();
    }
    // Opens the console and taps one of its buttons, as a player does between two frames.
    void Tap(const char* button) {
        if (!CardShown()) {
            ASSERT_TRUE(input.ClickControl(Active(), kOpen));
        }
        ASSERT_TRUE(CardShown());
        ASSERT_TRUE(input.ClickControl(Active(), InCard(button))) << button;
        loop.RunFrame();
    }
};

TEST_F(LaunchReloadConsoleTest, TheTestButtonOpensAndClosesTheConsoleAndSoDoesItsCloseButton) {
    EXPECT_FALSE(CardShown());
    ASSERT_TRUE(input.ClickControl(Active(), kOpen));
    EXPECT_TRUE(CardShown());
    ASSERT_TRUE(input.ClickControl(Active(), kOpen));
    EXPECT_FALSE(CardShown());
    ASSERT_TRUE(input.ClickControl(Active(), kOpen));
    ASSERT_TRUE(input.ClickControl(Active(), InCard("Close")));
    EXPECT_FALSE(CardShown());
}

TEST_F(LaunchReloadConsoleTest, EachButtonReachesItsOperation) {
    Tap("Payload");
    EXPECT_TRUE(Board().payload);

    Tap("Satellite1");
    EXPECT_TRUE(Board().satpayload);
    EXPECT_FALSE(Board().retract);
    Seconds(2.1);
    EXPECT_TRUE(Board().retract);
    Tap("Satellite2");
    EXPECT_TRUE(Board().satpayload2);

    Tap("FillStores");
    EXPECT_EQ(S::compA, 1000);
    EXPECT_EQ(P::GetStationStores(), 1000);
    EXPECT_EQ(S::fuelpodfuel, 50000);

    Tap("Fuel500");
    EXPECT_EQ(S::multilandermainenginefuel, 500);
    EXPECT_EQ(S::navigationalThrustersfuel, 500);

    Tap("Damage8");
    EXPECT_EQ(S::damageindicator, 2);

    // The console stays open for the next test.
    EXPECT_TRUE(CardShown());
}

TEST_F(LaunchReloadConsoleTest, BuildHandsOverToTheStationBuilder) {
    ASSERT_EQ(S::buildstation, 0);
    Tap("Build");
    EXPECT_EQ(S::buildstation, 1);
    EXPECT_EQ(P::GetStationBuild(), 1);
}

TEST_F(LaunchReloadConsoleTest, AfterFuel500ThePadFuellingNeverReportsFueled) {
    Tap("Fuel500");
    ASSERT_TRUE(input.ClickControl(Active(), kOpen));  // closed again
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/LaunchPanel/Card/RollOut"));
    DashboardLaunch& launch = *Active().FindScript<DashboardLaunch>();
    // A fresh tank fills in under 15 s from the roll-out; give it twice that.
    Seconds(30);
    EXPECT_EQ(launch.fuelstatus, 1);
    EXPECT_NE(launch.twotext->GetColor(), DashboardLaunch::kDoneColor);
    EXPECT_FALSE(Board().autopilotlaunch);
    EXPECT_GT(S::multilandermainenginefuel, 10000);
    EXPECT_GT(S::navigationalThrustersfuel, 15000);
}

// A game in mission one, stored and loaded.
void StoreAGame() {
    P::SetStationBuild(3);
    P::SetCompA(2000);
    P::SetLives(2);
    P::SetStationStores(1500);
}

TEST_F(LaunchReloadConsoleTest, ResetBuildNeedsASecondTapWhileItAsksSure) {
    StoreAGame();
    LoadGame();
    ASSERT_EQ(S::buildstation, 3);
    const int loads = director.LoadCount();

    // One tap only asks.
    Tap("ResetBuild");
    EXPECT_TRUE(Console().IsArmed());
    EXPECT_EQ(ResetText(), "Sure?");
    EXPECT_EQ(P::GetStationBuild(), 3);

    // Unanswered, the question goes away after 3 s, and a later tap asks again.
    Seconds(3.1);
    EXPECT_FALSE(Console().IsArmed());
    EXPECT_EQ(ResetText(), "Reset build");
    Tap("ResetBuild");
    EXPECT_EQ(P::GetStationBuild(), 3);

    // Closing the console forgets the question too.
    ASSERT_TRUE(input.ClickControl(Active(), InCard("Close")));
    EXPECT_FALSE(Console().IsArmed());
    EXPECT_EQ(ResetText(), "Reset build");
    Tap("ResetBuild");
    EXPECT_EQ(P::GetStationBuild(), 3);
    EXPECT_EQ(director.LoadCount(), loads);

    // The second tap resets the stored game, and the scene starts it anew.
    Tap("ResetBuild");
    EXPECT_EQ(P::GetStationBuild(), 0);
    EXPECT_EQ(P::GetCompA(), 0);
    EXPECT_EQ(P::GetLives(), 0);
    EXPECT_EQ(P::GetStationStores(), 1500);
    EXPECT_EQ(director.LoadCount(), loads + 1);
    EXPECT_EQ(S::compA, 0);
    EXPECT_EQ(S::lives, 0);
    EXPECT_EQ(S::stores, 1500);
    EXPECT_FALSE(CardShown());
}

}  // namespace
}  // namespace oy
