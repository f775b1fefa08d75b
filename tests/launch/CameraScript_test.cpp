/*
 * Checks the camera rig that follows the object chosen by camerafocus, adding a fixed offset,
 * which depends on rotate180, and the values of two sliders. Load builds the scene, whose start
 * resets the focus and the view, so tests set focus and positions after it. Following begins in
 * the second frame, which is why most tests run two frames before they look at the position.
 * Vehicle positions are static fields of StaticsnVariables, while focus, zoom and published camera
 * position belong to the instance in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "launch/CameraScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr Vec3 kPad{10, 2, 0};
constexpr Vec3 kStartPosition{-50, -40, -10};

// The label names the table row in a failure, since many rows share one test body.
void ExpectAt(const Vec3& actual, const Vec3& expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraScriptTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // This only registers the builder; Build runs at Load, so a test can still set bare in
        // between.
        director.Register("Game", [this](Scene& scene) { Build(scene); });
    }

    void Load() { ASSERT_TRUE(director.LoadNow("Game")); }

    void Build(Scene& scene) {
        S& board = scene.CreateObject("StaticsnVariables").Add<S>();
        board.launchsuccess = true;  // cleared by the camera at start
        SceneObject& rig = scene.CreateObject("CameraRig");
        rig.transform.SetPosition(kStartPosition);
        CameraScript& camera = rig.Add<CameraScript>();
        // A bare scene stops here: the rig exists, but the pad, camera, sliders and beep do not,
        // and the script's references to them stay unset.
        if (bare) return;
        scene.CreateObject("LaunchReload").transform.SetPosition(kPad);
        SceneObject& view = scene.CreateObject("MainCamera", &rig);
        camera.maingamecamera = &view.Add<Camera>();
        SceneObject& ui = scene.CreateObject("CameraSliders");
        camera.nearfar = &scene.CreateObject("Zoom", &ui).Add<Slider>(-10.0f, 10.0f, 3.0f);
        camera.offsetsliderx = &scene.CreateObject("OffsetX", &ui).Add<Slider>(-10.0f, 10.0f, 0.0f);
        camera.offsetslidery = &scene.CreateObject("OffsetY", &ui).Add<Slider>(-10.0f, 10.0f, 0.0f);
        camera.beep = &rig.Add<AudioSource>("Beep");
    }

    Scene& Active() { return *director.Active(); }
    CameraScript& Cam() { return *Active().FindScript<CameraScript>(); }
    S& Board() { return *Active().FindScript<S>(); }
    Vec3 Position() { return Cam().Owner().transform.Position(); }
    float ViewAngle() { return Cam().maingamecamera->Owner().transform.LocalEulerAngles().z; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }

    // Read by Build, so it has to be set before Load.
    bool bare = false;
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(CameraScriptTest, SceneStartResetsTheView) {
    // The flag is static and outlives a scene, so it is set here to prove that scene start clears
    // it.
    CameraScript::rotate180 = true;
    Load();
    EXPECT_EQ(Board().camerafocus, 2);
    EXPECT_FALSE(Board().launchsuccess);
    EXPECT_FALSE(CameraScript::rotate180);
    EXPECT_FLOAT_EQ(Cam().nearfar->Value(), 0.0f);
    EXPECT_FLOAT_EQ(Cam().camerasize, 11.5f);
    EXPECT_EQ(Cam().int2, 1);
    EXPECT_EQ(Cam().begintrackingcamera, 0);
}

TEST_F(CameraScriptTest, FollowsNothingUntilThePadIsFoundInTheSecondFrame) {
    Load();
    // Scene start sets the focus to 2, so another focus has to be chosen after Load.
    Board().camerafocus = 3;
    S::rocketx = 100;
    S::rockety = 500;

    Frames(1);
    ExpectAt(Position(), kStartPosition, "first frame");
    EXPECT_FALSE(Cam().rocketreload);
    EXPECT_EQ(Cam().begintrackingcamera, 0);

    Frames(1);
    ASSERT_TRUE(Cam().rocketreload);
    EXPECT_EQ(Cam().rocketreload->Name(), "LaunchReload");
    EXPECT_EQ(Cam().begintrackingcamera, 1);
    // The rocket at (100, 500) plus the unrotated offset (5, -0.5) gives (105, 499.5); depth stays
    // at the rig's -10.
    ExpectAt(Position(), {105, 499.5f, -10}, "second frame");
}

struct FollowCase {
    int focus;
    bool rotated;
    float sliderx, slidery;
    Vec3 expected;
};

TEST_F(CameraScriptTest, FollowsTheVehicleInFocusWithTheOffsetOfTheView) {
    const float padY = kPad.y + 1.6142f;
    // The offset is (5, -0.5) upright and (-5, 0) rotated, and the slider values are added without
    // being mirrored. Focus 1 rotated with sliders -1 and 3 gives 1500 - 5 - 1 = 1494 and 1600 + 3
    // = 1603.
    const FollowCase cases[] = {
        {3, false, 0, 0, {105, 499.5f, -10}},
        {3, true, 0, 0, {95, 500, -10}},
        {3, false, 1.5f, -2, {106.5f, 497.5f, -10}},
        {3, true, 1.5f, -2, {96.5f, 498, -10}},
        {1, false, 0, 0, {1505, 1599.5f, -10}},
        {1, true, -1, 3, {1494, 1603, -10}},
        {2, false, 0, 0, {kPad.x + 5, padY - 0.5f, -10}},
        {2, true, 0, 0, {kPad.x - 5, padY, -10}},
        {4, false, 2, 1, {-23, 40.5f, -10}},
        {4, true, 0, 0, {-35, 40, -10}},
    };
    Load();
    S::rocketx = 100;
    S::rockety = 500;
    S::landerx = 1500;
    S::landery = 1600;
    S::cmdmodx = -30;
    S::cmdmody = 40;
    // The second frame finds the pad and starts the following; after that one frame per row is
    // enough.
    Frames(2);
    for (const FollowCase& c : cases) {
        const std::string what = "focus " + std::to_string(c.focus) + (c.rotated ? " rotated" : "");
        Board().camerafocus = c.focus;
        CameraScript::rotate180 = c.rotated;
        Cam().offsetsliderx->SetValue(c.sliderx);
        Cam().offsetslidery->SetValue(c.slidery);
        Frames(1);
        ExpectAt(Position(), c.expected, what);
        EXPECT_FLOAT_EQ(ViewAngle(), c.rotated ? 180.0f : 0.0f) << what;
    }
}

TEST_F(CameraScriptTest, AnUnknownFocusLeavesTheCameraWhereItWas) {
    Load();
    Board().camerafocus = 3;
    S::rocketx = 100;
    S::rockety = 500;
    Frames(2);
    const Vec3 held = Position();
    // The rocket moves away so that a camera still following it would be noticed.
    S::rocketx = 900;
    S::rockety = 20;
    for (int focus : {0, 5}) {
        Board().camerafocus = focus;
        Frames(3);
        ExpectAt(Position(), held, "focus " + std::to_string(focus));
    }
}

TEST_F(CameraScriptTest, PublishesZoomAndPosition) {
    Load();
    Cam().nearfar->SetValue(5);
    // Focus 0 follows nothing, so the published position can be compared with the start position.
    Board().camerafocus = 0;
    Frames(1);
    // Focal length is the camera size less the zoom: 11.5 - 5 = 6.5.
    EXPECT_FLOAT_EQ(Cam().maingamecamera->FocalLength(), 6.5f);
    EXPECT_FLOAT_EQ(Board().nearfar, 5.0f);
    EXPECT_FLOAT_EQ(Board().cameramain1xpos, kStartPosition.x);
    EXPECT_FLOAT_EQ(Board().cameramain1ypos, kStartPosition.y);

    // The position published is the one the frame began with.
    Board().camerafocus = 4;
    S::cmdmodx = 200;
    S::cmdmody = 300;
    Frames(1);
    EXPECT_FLOAT_EQ(Board().cameramain1xpos, kStartPosition.x);
    // The move made in the second frame is published in the third: 200 + 5 = 205 and 300 - 0.5 =
    // 299.5.
    Frames(1);
    EXPECT_FLOAT_EQ(Board().cameramain1xpos, 205.0f);
    EXPECT_FLOAT_EQ(Board().cameramain1ypos, 299.5f);
}

struct PresetCase {
    const char* name;
    void (CameraScript::*operation)();
    bool rotated;
    float zoom, x, y;
};

TEST_F(CameraScriptTest, PresetsSetTheSlidersAndBeep) {
    // Rotating the view mirrors both offsets of ThreeButton, but only the x offset of OneButton,
    // whose y stays at -0.14; the zoom is the same either way.
    const PresetCase cases[] = {
        {"One", &CameraScript::OneButton, false, -5, -2, -0.14f},
        {"One rotated", &CameraScript::OneButton, true, -5, 2, -0.14f},
        {"Two", &CameraScript::TwoButton, false, 0, 0, 0},
        {"Two rotated", &CameraScript::TwoButton, true, 0, 0, 0},
        {"Three", &CameraScript::ThreeButton, false, 5, 7.5f, -1.1f},
        {"Three rotated", &CameraScript::ThreeButton, true, 5, -7.5f, 1.1f},
    };
    Load();
    for (const PresetCase& c : cases) {
        CameraScript& cam = Cam();
        // The sliders start at values that no preset uses, so one left untouched fails the row.
        cam.nearfar->SetValue(-3);
        cam.offsetsliderx->SetValue(4);
        cam.offsetslidery->SetValue(-4);
        // Stopping the sound first makes IsPlaying prove that this preset started it.
        cam.beep->Stop();
        CameraScript::rotate180 = c.rotated;
        (cam.*c.operation)();
        EXPECT_FLOAT_EQ(cam.nearfar->Value(), c.zoom) << c.name;
        EXPECT_FLOAT_EQ(cam.offsetsliderx->Value(), c.x) << c.name;
        EXPECT_FLOAT_EQ(cam.offsetslidery->Value(), c.y) << c.name;
        EXPECT_TRUE(cam.beep->IsPlaying()) << c.name;
        EXPECT_EQ(CameraScript::rotate180, c.rotated) << c.name;
    }
}

TEST_F(CameraScriptTest, FourRotateTogglesTheViewAndResetsTheSliders) {
    Load();
    Frames(2);
    for (bool expected : {true, false, true}) {
        // This moves all three sliders away from 0, so that their reset by FourRotate can be seen.
        Cam().ThreeButton();
        Cam().FourRotate();
        EXPECT_EQ(CameraScript::rotate180, expected);
        EXPECT_FLOAT_EQ(Cam().nearfar->Value(), 0.0f);
        EXPECT_FLOAT_EQ(Cam().offsetsliderx->Value(), 0.0f);
        EXPECT_FLOAT_EQ(Cam().offsetslidery->Value(), 0.0f);
        // FourRotate flips the flag at once, but the camera's angle is checked after a frame has
        // applied it.
        Frames(1);
        EXPECT_FLOAT_EQ(ViewAngle(), expected ? 180.0f : 0.0f);
    }
}

TEST_F(CameraScriptTest, WithoutItsCameraAndSlidersTheRigStillFollows) {
    bare = true;
    Load();
    Board().camerafocus = 3;
    S::rocketx = 100;
    S::rockety = 500;
    Frames(4);
    // Both operations must cope with missing sliders and a missing beep; FourRotate also turns the
    // view, which explains the offset of -5 below.
    Cam().OneButton();
    Cam().FourRotate();
    Frames(1);
    // The sliders read as 0 and the rotated offset applies.
    ExpectAt(Position(), {95, 500, -10});
}

}  // namespace
}  // namespace oy
