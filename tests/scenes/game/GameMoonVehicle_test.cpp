// The moon vehicle in the "Game" scene as the program builds it: from a store at build stage 13
// the vehicle is docked (as the drone's docking leaves it), and the dashboard's own buttons fly it:
// the main engine lifts it, burning main-engine fuel under its five jets, and the turn button turns
// it, burning thruster fuel; the camera, the read-outs and the radar follow the vehicle.

#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "launch/CameraScript.hpp"
#include "moon/StandardMoonVehicleTriggeredInputs.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/MoonGameTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr const char* kLanderPanel = "Canvas/Dashboard/LanderControlPanel";

class GameMoonVehicleTest : public test::MoonGameTest {
  protected:
    void SetUp() override {
        MoonGameTest::SetUp();
        board = S::Instance();
    }
    // What the drone's docking does on touching the vehicle's docking box: the vehicle is the
    // player's craft, in the camera's focus, turned half round with the far view; the dashboard
    // shows the drone's (lander's) panels.
    void Dock() {
        board->landerdocked = true;
        board->camerafocus = focus::kLander;
        auto* camera = Active().FindScript<CameraScript>();
        ASSERT_NE(camera, nullptr);
        camera->FourRotate();
        camera->ThreeButton();
        board->dashtoggle = false;
        Active().FindScript<DashBoardScript>()->DashToggleManual();
        Frames(1);
    }
    std::string Text(const Ref<TextLabel>& label) const { return label ? label->Text() : "?"; }

    S* board = nullptr;
};

TEST_F(GameMoonVehicleTest, ADockedVehicleClimbsOnTheMainEngineAndTurnsOnTheThrusters) {
    const Vec3 start = vehicle->transform.Position();
    Dock();
    const auto& inputs = *vehicle->Get<StandardMoonVehicleTriggeredInputs>();
    const std::string engine = std::string(kLanderPanel) + "/Engine/";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(input.ClickControl(Active(), engine + "MainUp"));
    const int mainFuel = S::multilandermainenginefuel;
    Seconds(4);
    const Vec3 climbed = vehicle->transform.Position();
    EXPECT_GT(climbed.y, start.y + 5) << "full throttle lifts the vehicle";
    EXPECT_NEAR(climbed.x, start.x, 0.5f);
    EXPECT_NEAR(S::landery, climbed.y, 0.5f) << "and the blackboard follows it";
    EXPECT_GT(S::landeryvelocity, 5);
    EXPECT_LT(S::multilandermainenginefuel, mainFuel - 150) << "about a unit a tick";
    for (const auto& jet : inputs.mainengine.particlesystems) EXPECT_TRUE(jet->IsPlaying());
    EXPECT_TRUE(inputs.mainengine.audio->IsEnabled());

    // The read-outs, the camera and the radar describe the vehicle now.
    auto* indicators = Active().FindScript<DashboardIndicators>();
    ASSERT_NE(indicators, nullptr);
    EXPECT_EQ(Text(indicators->verticalspeedtext),
              std::to_string(static_cast<int>(S::landeryvelocity)));
    EXPECT_NEAR(board->cameramain1ypos, S::landery, 15) << "the camera follows focus 1";
    EXPECT_NEAR(board->cameramain1xpos, S::landerx, 15);

    // The engine off, the turn button held: the vehicle turns clockwise at 20 degrees a second.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(input.ClickControl(Active(), engine + "MainDown"));
    const int thrusterFuel = S::navigationalThrustersfuel;
    const float heading = vehicle->transform.EulerAngles().z;
    const std::string turn = std::string(kLanderPanel) + "/Thrusters/TopLeft";
    ASSERT_TRUE(input.PressControl(Active(), turn));
    Seconds(1);
    EXPECT_TRUE(inputs.topleft.audio->IsEnabled());
    EXPECT_TRUE(inputs.right.audio->IsEnabled()) << "a turn also lights the side thruster";
    ASSERT_TRUE(input.ReleaseControl(Active(), turn));
    float turned = heading - vehicle->transform.EulerAngles().z;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 20, 2);
    EXPECT_NEAR(thrusterFuel - S::navigationalThrustersfuel, 2 * 50, 6) << "two rows a tick";
    Frames(2);
    EXPECT_FALSE(inputs.topleft.audio->IsEnabled());
    EXPECT_FALSE(inputs.mainengine.audio->IsEnabled());
}

TEST_F(GameMoonVehicleTest, UndockedTheVehicleStandsStillWhateverTheControls) {
    const Vec3 start = vehicle->transform.Position();
    board->navthrustup = true;
    S::mainenginethrustlevel = 1;
    Seconds(2);
    const Vec3 now = vehicle->transform.Position();
    EXPECT_NEAR(now.y, start.y, 0.01f);
    EXPECT_NEAR(now.x, start.x, 0.01f);
}

}  // namespace
}  // namespace oy
