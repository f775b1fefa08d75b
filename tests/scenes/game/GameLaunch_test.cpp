// A whole launch flown in the "Game" scene as the program builds it, through the dashboard's
// controls by their paths: the pad sequence, the climb steered by the launch stress bar alone,
// the three separations and the freed drone; and an aborted launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/LaunchStory.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// The stress bar: 10 is none, below 3 the stress alert shows.
constexpr float kNoStress = 10;
constexpr float kStressAlert = 3;

constexpr const char* kPanel = "Canvas/Dashboard/LaunchPanel/Card/";
constexpr const char* kEject = "Canvas/Dashboard/RocketControlPanel/Eject/";
constexpr const char* kSteering = "Canvas/Dashboard/RocketControlPanel/Steering/Rotation";

class GameLaunchTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        Keyboard::ReleaseAll();
        RegisterScenes(director);
        ASSERT_TRUE(director.LoadNow("Game"));
        Frames(2);
    }
    void TearDown() override {
        Keyboard::ReleaseAll();
        StateTest::TearDown();
    }

    Scene& Active() { return *director.Active(); }
    DashboardLaunch& Launch() { return *Active().FindScript<DashboardLaunch>(); }
    S& Board() { return *Active().FindScript<S>(); }
    // Everything the system log has shown so far; the log itself archives its older lines.
    const std::string& Log() { return history; }
    std::string Banner() { return Active().FindScript<DashboardAlerts>()->alertstext->Text(); }

    void Frame() {
        loop.RunFrame();
        const std::string& now = Active().FindScript<StandardLogControl>()->logstring;
        if (now.compare(0, shown.size(), shown) == 0) {
            history += now.substr(shown.size());
        } else {
            history += now;
        }
        shown = now;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Usable(const std::string& path) {
        SceneObject* object = Active().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->IsActive() && object->Get<Button>()->IsInteractable();
    }
    // Runs frames until `done` holds, at most `limit` frames; false if it never did.
    template <class Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Rolls the rocket out, waits for the gangways and presses GO.
    void ToGo() {
        ASSERT_TRUE(input.ClickControl(Active(), std::string(kPanel) + "RollOut"));
        ASSERT_TRUE(RunUntil([&] { return Usable(std::string(kPanel) + "Go"); }, 30 * 30))
            << "the pad never got ready for GO";
        ASSERT_TRUE(input.ClickControl(Active(), std::string(kPanel) + "Go"));
    }
    // A player who watches only the stress bar: leans harder into the turn when the stress
    // rises, eases off when it is back to nearly none.
    void SteerByTheStressBar() {
        const float stress = Launch().launchstressvalue;
        if (stress < kLeanHarderBelow) input.SetSlider(Active(), kSteering, kHardLean);
        if (stress > kEaseOffAbove) input.SetSlider(Active(), kSteering, kSoftLean);
    }

    static constexpr float kLeanHarderBelow = 8.5f;
    static constexpr float kEaseOffAbove = 9.5f;
    static constexpr float kHardLean = 1.6f;
    static constexpr float kSoftLean = 0.4f;

    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
    std::string shown, history;
};

// The position of each line in the log, in the order given; npos where one is missing.
std::vector<std::size_t> Positions(const std::string& log, const std::vector<std::string>& lines) {
    std::vector<std::size_t> at;
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t found = log.find(line, from);
        at.push_back(found);
        if (found != std::string::npos) from = found;
    }
    return at;
}

TEST_F(GameLaunchTest, APlayerFollowingTheStressBarFreesTheDroneInSpace) {
    ToGo();
    float lowestStress = kNoStress;
    float highestCamera = 0;
    bool stageOne = false, peak = false, panel = false;
    const bool freed = RunUntil(
        [&] {
            if (Launch().abortlaunchtrigger != 0) return true;
            if (S::rockety > 30) SteerByTheStressBar();
            if (S::rockety > 30 && S::rockety < 1530) {
                lowestStress = std::min(lowestStress, Launch().launchstressvalue);
            }
            highestCamera = std::max(highestCamera, Board().cameramain1ypos);
            if (!stageOne && Usable(std::string(kEject) + "Stage1")) {
                stageOne = input.ClickControl(Active(), std::string(kEject) + "Stage1");
            }
            // The peak eject unlocks with stage 2 burnt out above camera height 1000.
            if (stageOne && !peak && Usable(std::string(kEject) + "Peak")) {
                peak = input.ClickControl(Active(), std::string(kEject) + "Peak");
            }
            if (peak && !panel && Usable(std::string(kEject) + "Panel")) {
                panel = input.ClickControl(Active(), std::string(kEject) + "Panel");
            }
            return Board().camerafocus == 4;
        },
        150 * 30);
    ASSERT_TRUE(freed) << "highest camera " << highestCamera << ", stage 1 " << stageOne
                       << ", peak " << peak << ", panel " << panel;
    EXPECT_EQ(Launch().abortlaunchtrigger, 0) << Log();
    EXPECT_TRUE(stageOne && peak && panel);
    EXPECT_GT(lowestStress, kStressAlert) << "the stress bar was not enough";
    EXPECT_GT(Board().cameramain1ypos, 1000);

    const std::vector<std::string>& story = test::LaunchStory();
    const std::vector<std::size_t> at = Positions(Log(), story);
    for (std::size_t i = 0; i < story.size(); ++i) {
        EXPECT_NE(at[i], std::string::npos) << "missing or out of order: " << story[i];
    }

    // The drone is free, the camera follows it and the dashboard shows the drone's panels.
    SceneObject* drone = Active().FindByName("Drone0");
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(Board().commandmodposition);
    Frames(15);
    const Vec3 camera = Active().FindByName("Main Camera")->transform.Position();
    const Vec2 offset = world::game::pad::kCameraStartOffset;
    EXPECT_NEAR(camera.x, S::cmdmodx + 5 + offset.x, 0.5f);
    EXPECT_NEAR(camera.y, S::cmdmody - 0.5f + offset.y, 0.5f);
    EXPECT_NEAR(S::cmdmodx, drone->transform.Position().x, 1.0f);
    EXPECT_TRUE(Active().FindByPath("Canvas/Dashboard/LanderControlPanel")->IsActive());
}

TEST_F(GameLaunchTest, AnAbortAfterLiftOffRunsTheThreeSeparationsAndFliesTheDroneHome) {
    ToGo();
    ASSERT_TRUE(RunUntil([&] { return Board().cameramain1ypos > 150; }, 40 * 30))
        << "the rocket never climbed";
    ASSERT_TRUE(Usable(std::string(kPanel) + "Abort"));
    ASSERT_TRUE(input.ClickControl(Active(), std::string(kPanel) + "Abort"));
    EXPECT_EQ(Banner(), "A B O R T");
    EXPECT_TRUE(DashboardLaunch::launchaborted);
    EXPECT_EQ(S::rocketstage1fuel, 0);
    EXPECT_EQ(S::rocketstage2fuel, 0);

    Frames(45);  // 1.5 s: the three separations at 1, 1.1 and 1.2 s
    const std::vector<std::string> story{
        "Rocket# Abort initiated",
        "Rocket# Rocket seperation initiated",
        "Rocket# Stage 1 seperation initiated",
        "Rocket# Abort eject peak",
        "Rocket# Panel eject initiated",
        "Rocket# Abort eject panels",
        "Rocket# Command Mod undock initiated",
    };
    const std::vector<std::size_t> at = Positions(Log(), story);
    for (std::size_t i = 0; i < story.size(); ++i) {
        EXPECT_NE(at[i], std::string::npos) << "missing or out of order: " << story[i];
    }
    EXPECT_NE(Active().FindByName("Drone0"), nullptr);
    EXPECT_EQ(S::mainenginelevelindicator, 5);
    EXPECT_EQ(S::dashindicatortarget, 1);
    EXPECT_FALSE(Usable(std::string(kPanel) + "Abort"));
}

}  // namespace
}  // namespace oy
