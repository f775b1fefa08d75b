/*
 * Drives UiInput over small scenes and checks which control a path or a pointer reaches and which
 * listeners then fire. The first fixture records press, release and click in one shared log, so
 * the tests can compare the order of events as well as their number. Scripted calls name a control
 * by its path, while pointer events carry an id, a phase and a position that is resolved against
 * the canvas size passed with them. The second fixture asks for the target at single points to
 * check how small controls grow to finger size, then plays a whole tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"

namespace oy {
namespace {

using Strings = std::vector<std::string>;

// The tree is Canvas with Dashboard (Launch, Throttle), Title and the inactive Settings (Close).
// The image and the label are there to show that widgets which are not controls are neither listed
// nor clickable.
class UiInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.Add<Image>(Color::Clear()).Stretch();
        SceneObject& dashboard = scene.CreateObject("Dashboard", &canvas);
        launch = &scene.CreateObject("Launch", &dashboard).Add<Button>("LAUNCH");
        // On a 1280 x 720 canvas this covers x 1060 to 1260 and y 620 to 700, so its centre is
        // (1160, 660), the point the pointer tests use.
        launch->Place(Anchor::BottomRight, {-20, -20}, {200, 80});
        launch->AddPressListener([this] { log.push_back("press"); });
        launch->AddReleaseListener([this] { log.push_back("release"); });
        launch->AddClickListener([this] { log.push_back("click"); });
        scene.CreateObject("Throttle", &dashboard).Add<Slider>();
        scene.CreateObject("Title", &canvas).Add<TextLabel>("Orbital Yard");
        SceneObject& settings = scene.CreateObject("Settings", &canvas);
        scene.CreateObject("Close", &settings).Add<Button>("X");
        settings.SetActive(false);
    }

    Scene scene{"Controls"};
    UiInput input;
    Button* launch = nullptr;
    Strings log;
};

// The expected order is that of the tree, a parent's subtree before its next sibling, which is
// also creation order here. Close is listed although its panel is inactive.
TEST_F(UiInputTest, ListsEveryButtonAndSliderWithItsKindActiveOrNot) {
    EXPECT_EQ(UiInput::ListControls(scene),
              (Strings{"button Canvas/Dashboard/Launch", "slider Canvas/Dashboard/Throttle",
                       "button Canvas/Settings/Close"}));
}

TEST_F(UiInputTest, ScriptedPressReleaseAndClickByPath) {
    EXPECT_TRUE(input.PressControl(scene, "Canvas/Dashboard/Launch"));
    EXPECT_TRUE(launch->IsPressed());
    EXPECT_TRUE(input.PressControl(scene, "Dashboard/Launch"));  // already held: no second press
    // Pressed by the full path and released by a shorter one: both must resolve to the same
    // button, or the hold would remain.
    EXPECT_TRUE(input.ReleaseControl(scene, "Dashboard/Launch"));
    EXPECT_EQ(log, (Strings{"press", "release", "click"}));

    log.clear();
    EXPECT_TRUE(input.ClickControl(scene, "Launch"));
    EXPECT_EQ(log, (Strings{"press", "release", "click"}));

    // False stands for a path that matches nothing, then for an object that is no button or
    // slider, then for a release of a slider that was never pressed.
    EXPECT_FALSE(input.PressControl(scene, "Canvas/Dashboard/Abort"));
    EXPECT_FALSE(input.ClickControl(scene, "Canvas/Title"));
    EXPECT_FALSE(input.ReleaseControl(scene, "Canvas/Dashboard/Throttle"));
    // A control on an inactive panel exists but does nothing.
    EXPECT_TRUE(input.ClickControl(scene, "Canvas/Settings/Close"));
    EXPECT_FALSE(scene.FindByName("Close")->Get<Button>()->IsPressed());
}

// A scripted hold and a finger on the same button are two holders: the button stays down until
// both have let go.
TEST_F(UiInputTest, ScriptedHoldAndFingerHoldTogether) {
    const Vec2 onLaunch{1280 - 120, 720 - 60};
    input.PressControl(scene, "Launch");
    input.Handle(scene, {7, PointerPhase::Down, onLaunch}, {1280, 720});
    // The finger still holds the button, so neither release nor click may be logged yet. Both come
    // with the finger's Up, and the second holder adds no second press.
    input.ReleaseControl(scene, "Launch");
    EXPECT_TRUE(launch->IsPressed());
    input.Handle(scene, {7, PointerPhase::Up, onLaunch}, {1280, 720});
    EXPECT_FALSE(launch->IsPressed());
    EXPECT_EQ(log, (Strings{"press", "release", "click"}));
}

TEST_F(UiInputTest, CancelAllLetsEveryHeldControlGo) {
    const Vec2 onLaunch{1280 - 120, 720 - 60};
    input.Handle(scene, {1, PointerPhase::Down, onLaunch}, {1280, 720});
    input.Handle(scene, {2, PointerPhase::Down, {40, 40}}, {1280, 720});  // nothing there
    EXPECT_TRUE(input.IsCaptured(1));
    EXPECT_FALSE(input.IsCaptured(2));
    // A cancelled hold logs a release but no click, unlike an Up on the button. Pointer 2 captured
    // nothing, although the stretched Canvas image lies under it.
    input.CancelAll({1280, 720});
    EXPECT_FALSE(input.IsCaptured(1));
    EXPECT_EQ(log, (Strings{"press", "release"}));
}

TEST_F(UiInputTest, PointersFollowTheCanvasSize) {
    // On a 20:9 canvas the bottom-right button moves right with the corner.
    const Vec2 wide{1600, 720};
    // At width 1600 the button spans x 1380 to 1580, so x = 1160 misses it and x = 1480 hits its
    // centre.
    input.Handle(scene, {1, PointerPhase::Down, {1280 - 120, 720 - 60}}, wide);
    EXPECT_FALSE(launch->IsPressed());
    input.Handle(scene, {1, PointerPhase::Up, {1280 - 120, 720 - 60}}, wide);
    input.Handle(scene, {2, PointerPhase::Down, {1600 - 120, 720 - 60}}, wide);
    EXPECT_TRUE(launch->IsPressed());
}

}  // namespace
}  // namespace oy

namespace oy {
namespace {

// Two small buttons side by side, 20 pixels apart, and a large one with a small one close to its
// left edge; two logical pixels a dip (a phone), so a finger is 96 pixels and the 40-pixel
// buttons grow 28 pixels each way.
class TouchAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.Add<Image>(Color::Clear()).Stretch();
        left = &Add(canvas, "Left", {100, 100, 40, 40});
        right = &Add(canvas, "Right", {160, 100, 40, 40});
        large = &Add(canvas, "Large", {300, 300, 400, 400});
        beside = &Add(canvas, "Beside", {250, 480, 40, 40});
        input.SetCanvasPixelsPerDip(2);
    }
    Button& Add(SceneObject& canvas, const char* name, Rect r) {
        Button& button = scene.CreateObject(name, &canvas).Add<Button>(name);
        button.Place(Anchor::TopLeft, {r.x, r.y}, {r.w, r.h});
        return button;
    }
    // Looks the target up without sending an event, so nothing is pressed or captured between
    // checks.
    Widget* At(Vec2 p) const { return input.TargetAt(scene, p, kCanvas, nullptr); }

    static constexpr Vec2 kCanvas{1280, 720};
    Scene scene{"Touch"};
    UiInput input;
    Button *left = nullptr, *right = nullptr, *large = nullptr, *beside = nullptr;
};

TEST_F(TouchAreaTest, APointerBesideASmallControlReachesItUpToTheFingerSize) {
    // Left spans 100 to 140 on both axes and its touch area 72 to 168, so 73 is still inside and
    // 71 is not.
    EXPECT_EQ(At({120, 120}), left);
    EXPECT_EQ(At({120, 73}), left) << "27 pixels above";
    EXPECT_EQ(At({73, 120}), left) << "27 pixels left";
    EXPECT_EQ(At({120, 71}), nullptr) << "past the 96-pixel finger";
    EXPECT_EQ(At({71, 120}), nullptr);
    EXPECT_EQ(input.TouchArea({100, 100, 40, 40}), (Rect{72, 72, 96, 96}));
    EXPECT_EQ(input.TouchArea({300, 300, 400, 400}), (Rect{300, 300, 400, 400}))
        << "a control larger than a finger keeps its own rectangle";
}

TEST_F(TouchAreaTest, TheNearestControlWinsWhereTouchAreasOverlap) {
    // Both touch areas hold both points: Left's reaches to x = 168 and Right's starts at 132. At x
    // = 145 Left's edge is 5 pixels away and Right's 15; at 155 it is the reverse.
    EXPECT_EQ(At({145, 120}), left);
    EXPECT_EQ(At({155, 120}), right);
}

TEST_F(TouchAreaTest, ADrawnControlKeepsItsRectangleAgainstANeighboursTouchArea) {
    // Beside's touch area runs from x = 222 to 318 and so overlaps Large, which starts at 300.
    // Large is bigger than a finger and does not grow, which leaves x = 295 to Beside.
    EXPECT_EQ(At({305, 500}), large) << "within Beside's touch area, but on Large";
    EXPECT_EQ(At({295, 500}), beside);
}

TEST_F(TouchAreaTest, OneDipAPixelGrowsLittleAndATapBesideTheControlClicksIt) {
    input.SetCanvasPixelsPerDip(1);  // a finger is 48 pixels: 4 more each way
    EXPECT_EQ(At({97, 120}), left);
    EXPECT_EQ(At({95, 120}), nullptr);
    // The phase keeps its default, which has to be Down for the press below.
    PointerEvent down;
    down.id = 1;
    down.position = {97, 120};
    int clicks = 0;
    left->AddClickListener([&clicks] { ++clicks; });
    input.Handle(scene, down, kCanvas);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(input.IsCaptured(1));
    PointerEvent up = down;
    up.phase = PointerPhase::Up;
    input.Handle(scene, up, kCanvas);
    EXPECT_EQ(clicks, 1) << "lifted within the touch area: a click";

    input.Handle(scene, down, kCanvas);
    // The touch area starts at x = 96, so this Up ends the hold without a click.
    up.position = {80, 120};  // slid off beyond the touch area
    input.Handle(scene, up, kCanvas);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(left->IsPressed());
}

}  // namespace
}  // namespace oy
