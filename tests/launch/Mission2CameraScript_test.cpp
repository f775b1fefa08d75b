/*
 * Runs the mission two camera in a small registered scene and checks the state it sets at scene
 * start, how it trails the drone position kept in static fields, and what its buttons write to the
 * sliders. SetUp loads the scene, so a test begins after scene start has run. A test then changes
 * sliders or statics, runs a frame or calls an operation, and reads the result from the transform,
 * the blackboard, the mixer or the debug log.
 */
#include <gtest/gtest.h>

#include <string>

#include "launch/Mission2CameraScript.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

void ExpectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class Mission2CameraTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", [](Scene& scene) {
            S& board = scene.CreateObject("StaticsnVariables").Add<S>();
            // True beforehand, and the zoom slider below at 3 rather than 0, so that scene start
            // has something visible to reset.
            board.launchsuccess = true;
            SceneObject& rig = scene.CreateObject("Mission2Camera");
            rig.transform.SetPosition({-50, -40, -10});
            rig.Add<Camera>();
            Mission2CameraScript& camera = rig.Add<Mission2CameraScript>();
            SceneObject& ui = scene.CreateObject("CameraSliders");
            camera.nearfar = &scene.CreateObject("Zoom", &ui).Add<Slider>(-10.0f, 10.0f, 3.0f);
            camera.offsetsliderx =
                &scene.CreateObject("OffsetX", &ui).Add<Slider>(-10.0f, 10.0f, 0.0f);
            camera.offsetslidery =
                &scene.CreateObject("OffsetY", &ui).Add<Slider>(-10.0f, 10.0f, 0.0f);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    void TearDown() override {
        // The mixer is a member and dies after TearDown, so the shared pointer must be cleared
        // first or it would dangle.
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    Mission2CameraScript& Cam() { return *director.Active()->FindScript<Mission2CameraScript>(); }
    S& Board() { return *director.Active()->FindScript<S>(); }
    Vec3 Position() { return Cam().Owner().transform.Position(); }

    AudioMixer mixer;
    SceneDirector director;
    // Built from director, so it has to be declared after it.
    GameLoop loop{director};
};

TEST_F(Mission2CameraTest, SceneStartTakesItsCameraAndResetsTheView) {
    EXPECT_EQ(Board().camerafocus, 2);
    EXPECT_FALSE(Board().launchsuccess);
    EXPECT_FLOAT_EQ(Cam().nearfar->Value(), 0.0f);
    EXPECT_FLOAT_EQ(Cam().camerasize, 7.0f);
    ASSERT_TRUE(Cam().thiscamera);
    EXPECT_EQ(Cam().thiscamera.Get(), Cam().Owner().Get<Camera>());
}

TEST_F(Mission2CameraTest, FollowsTheDroneFromTheFirstFrame) {
    S::cmdmodx = 200;
    S::cmdmody = 300;
    Cam().nearfar->SetValue(5);
    loop.RunFrame();
    // Base size 7 plus the zoom slider's 5.
    EXPECT_FLOAT_EQ(Cam().thiscamera->OrthographicSize(), 12.0f);
    EXPECT_FLOAT_EQ(Board().nearfar, 5.0f);
    // With both offset sliders at 0 the camera sits 5 right of the drone and 0.5 below it: 200 + 5
    // and 300 - 0.5. The depth of -10 is kept.
    ExpectAt(Position(), {205, 299.5f, -10});
    EXPECT_FLOAT_EQ(Board().cameramain1xpos, -50.0f) << "the position the frame began with";
    EXPECT_FLOAT_EQ(Board().cameramain1ypos, -40.0f);

    Board().camerafocus = 3;  // this camera follows the drone whatever the focus
    Cam().offsetsliderx->SetValue(-2);
    Cam().offsetslidery->SetValue(1);
    loop.RunFrame();
    ExpectAt(Position(), {203, 300.5f, -10});
    // The published position lags by one frame: this is where the first frame left the camera.
    EXPECT_FLOAT_EQ(Board().cameramain1xpos, 205.0f);
    EXPECT_FLOAT_EQ(Board().cameramain1ypos, 299.5f);
}

// One button and the slider values expected after it; beeps tells whether it also plays a one-shot
// sound.
struct PresetCase {
    const char* name;
    void (Mission2CameraScript::*operation)();
    float zoom, x, y;
    bool beeps;
};

TEST_F(Mission2CameraTest, ButtonsSetTheSliders) {
    const PresetCase cases[] = {
        {"One", &Mission2CameraScript::OneButton, -10, -4, -0.14f, true},
        {"Two", &Mission2CameraScript::TwoButton, 0, 0, 0, true},
        {"Three", &Mission2CameraScript::ThreeButton, 10, 7.5f, -1.1f, true},
        {"ThreeDirect", &Mission2CameraScript::ThreeDirect, 10, -7.5f, 1.1f, false},
    };
    for (const PresetCase& c : cases) {
        Mission2CameraScript& cam = Cam();
        // None of these three starting values is an expected result, so a slider the button fails
        // to set shows up.
        cam.nearfar->SetValue(-3);
        cam.offsetsliderx->SetValue(4);
        cam.offsetslidery->SetValue(-4);
        // The mixer's count runs on across the cases, so only the difference is compared.
        const int shots = mixer.OneShotCount();
        (cam.*c.operation)();
        EXPECT_FLOAT_EQ(cam.nearfar->Value(), c.zoom) << c.name;
        EXPECT_FLOAT_EQ(cam.offsetsliderx->Value(), c.x) << c.name;
        EXPECT_FLOAT_EQ(cam.offsetslidery->Value(), c.y) << c.name;
        EXPECT_EQ(mixer.OneShotCount(), shots + (c.beeps ? 1 : 0)) << c.name;
    }
}

TEST_F(Mission2CameraTest, ResetPutsTheCameraBackAndSaysSo) {
    loop.RunFrame();
    Cam().ResetonDestroy();
    // The same place the follow rule gives for a drone at (0, 0).
    ExpectAt(Position(), {5, -0.5f, -10});
    EXPECT_TRUE(DebugLog::Contains("triggered camera reset"));
}

}  // namespace
}  // namespace oy
