/*
 * Drives buttons in a real scene and checks them from two sides: the pixels they draw and the
 * callbacks they fire. The look tests change a button's state directly and read one pixel back
 * from a canvas. The fixture tests send pointer events through one UiInput, and each button's
 * listeners append to one shared log, so the log gives the order of calls across buttons. A
 * pointer id ties a Down to its later Move, Up or Cancel, so tests use different ids to stand for
 * different fingers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

// A scene with buttons, pointers driven through UiInput, and a log of every callback.
class ButtonTest : public ::testing::Test {
  protected:
    // The listeners copy the name, because the reference may point to a temporary string that is
    // gone once this call returns. The size is fixed at 200 x 80, so a button at (100, 100) covers
    // x 100 to 300 and y 100 to 180. With a parent, topLeft counts from the parent's corner.
    Button& MakeButton(const std::string& name, Vec2 topLeft, SceneObject* parent = nullptr) {
        Button& button = scene.CreateObject(name, parent).Add<Button>();
        button.Place(Anchor::TopLeft, topLeft, {200, 80});
        button.AddPressListener([this, name] { log.push_back(name + " press"); });
        button.AddReleaseListener([this, name] { log.push_back(name + " release"); });
        button.AddClickListener([this, name] { log.push_back(name + " click"); });
        return button;
    }
    // With the output given as 1280 x 720, event positions use the same units as the positions in
    // Place, so a test can work out a hit from the button's corner and size.
    void Pointer(long id, PointerPhase phase, Vec2 at) {
        input.Handle(scene, PointerEvent{id, phase, at}, {1280, 720});
    }

    Scene scene{"Buttons"};
    UiInput input;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

// One look to draw: the background, the two state flags and the colour their combination must
// give. Both flags can be off their defaults at once, as in the last case.
struct StateCase {
    const char* name;
    Color base;
    bool pressed, interactable;
    Color expected;
};

// Channels multiply one by one: blue {0.2, 0.4, 0.8} times normal {0.9, 0.8, 1.0} gives {0.18,
// 0.32, 0.8}, and times pressed 0.5 gives {0.1, 0.2, 0.4}. The normal colour differs per channel,
// so a mixed-up channel would show.
TEST(ButtonLook, StateColourMultipliesTheBackgroundAtTheCentre) {
    ButtonColors colors;
    colors.normal = {0.9f, 0.8f, 1.0f, 1};
    colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    colors.disabled = {0.4f, 0.4f, 0.4f, 1};
    const Color blue{0.2f, 0.4f, 0.8f, 1}, grey{0.6f, 0.6f, 0.6f, 1};
    const StateCase cases[] = {
        {"normal", blue, false, true, {0.18f, 0.32f, 0.8f, 1}},
        {"pressed", blue, true, true, {0.1f, 0.2f, 0.4f, 1}},
        {"disabled", grey, false, false, {0.24f, 0.24f, 0.24f, 1}},
        {"disabled while held", grey, true, false, {0.24f, 0.24f, 0.24f, 1}},
    };
    for (const StateCase& c : cases) {
        Scene scene("Look");
        Button& button = scene.CreateObject("Button").Add<Button>();
        button.Place(Anchor::TopLeft, {100, 100}, {200, 80});
        button.SetColor(c.base);
        button.SetColors(colors);
        // The press comes before the button is disabled, so the last case disables one that is
        // already held. The disabled colour must then win: 0.6 x 0.4 = 0.24.
        if (c.pressed) button.Press(1);
        button.SetInteractable(c.interactable);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        // The centre is (100 + 200 / 2, 100 + 80 / 2) = (200, 140). The small tolerance absorbs
        // rounding to whole channel values, such as 0.18 x 255 = 45.9.
        EXPECT_TRUE(test::Near(canvas.At(200, 140), test::ToRgb(c.expected), 2)) << c.name;
    }
}

// With the default colours the pressed look is clearly darker and the disabled look grey.
TEST(ButtonLook, DefaultPressedIsDarkerAndDisabledIsGrey) {
    Scene scene("Look");
    Button& button = scene.CreateObject("Button").Add<Button>();
    button.Place(Anchor::TopLeft, {100, 100}, {200, 80});
    UiTestCanvas canvas;

    canvas.Draw(scene);
    const Rgb normal = canvas.At(200, 140);
    // The same button goes on through all three draws, so it is disabled below without having been
    // let go first.
    button.Press(1);
    canvas.Draw(scene);
    const Rgb pressed = canvas.At(200, 140);
    button.SetInteractable(false);
    canvas.Draw(scene);
    const Rgb disabled = canvas.At(200, 140);

    EXPECT_LT(pressed.r, normal.r);
    EXPECT_LT(pressed.g, normal.g);
    EXPECT_LT(pressed.b, normal.b);
    // Asks for at least about 15 % less light in whole-number arithmetic: a normal sum of 600
    // needs a pressed sum below 510.
    EXPECT_LT(pressed.Sum(), normal.Sum() * 85 / 100);
    // A grey has nearly equal channels, so the gap between the largest and the smallest is what
    // counts here.
    EXPECT_LE(std::max({disabled.r, disabled.g, disabled.b}) -
                  std::min({disabled.r, disabled.g, disabled.b}),
              8)
        << "greyed";
    // Black has equal channels too, so this rules out a button that was not drawn at all.
    EXPECT_GT(disabled.Sum(), 0);
    EXPECT_NE(disabled, normal);
}

// How a press ends: the last phase, where the pointer is at that moment, and the whole log
// expected from Down onwards.
struct EndCase {
    const char* name;
    PointerPhase phase;
    Vec2 at;
    Strings expected;
};

// A click needs an Up over the button. An Up elsewhere, or a Cancel even over it, ends the hold
// with a release alone.
TEST_F(ButtonTest, CallbacksFollowThePointer) {
    const EndCase cases[] = {
        {"up over it", PointerPhase::Up, {150, 140}, {"B press", "B release", "B click"}},
        {"up after sliding off", PointerPhase::Up, {600, 400}, {"B press", "B release"}},
        {"cancelled over it", PointerPhase::Cancel, {150, 140}, {"B press", "B release"}},
    };
    MakeButton("B", {100, 100});
    for (const EndCase& c : cases) {
        log.clear();
        Pointer(3, PointerPhase::Down, {120, 110});
        EXPECT_EQ(log, Strings{"B press"}) << c.name;
        Pointer(3, PointerPhase::Move, {700, 500});  // still held while off the button
        // In the first case this brings the pointer back from (700, 500) to (150, 140), and the Up
        // still clicks: sliding off for a while does not forfeit the click.
        Pointer(3, PointerPhase::Move, c.at);
        Pointer(3, c.phase, c.at);
        EXPECT_EQ(log, c.expected) << c.name;
    }
    // A pointer that goes down outside, here 10 units left of the edge at x = 100, must not press
    // the button by sliding onto it.
    log.clear();
    Pointer(4, PointerPhase::Down, {90, 140});  // just left of it
    Pointer(4, PointerPhase::Move, {150, 140});
    Pointer(4, PointerPhase::Up, {150, 140});
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsAtOnce) {
    Button& left = MakeButton("L", {100, 500});
    Button& right = MakeButton("R", {900, 500});
    Pointer(11, PointerPhase::Down, {150, 540});
    Pointer(12, PointerPhase::Down, {950, 540});
    EXPECT_TRUE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    EXPECT_EQ(log, (Strings{"L press", "R press"}));

    Pointer(11, PointerPhase::Up, {150, 540});
    EXPECT_FALSE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    EXPECT_EQ(log, (Strings{"L press", "R press", "L release", "L click"}));

    // A second finger on a held button keeps it held until the last one lifts.
    Pointer(13, PointerPhase::Down, {960, 550});
    // Finger 12 pressed first but 13 is still down, so no release is logged yet. The final log has
    // one press, one release and one click for R, although two fingers touched it.
    Pointer(12, PointerPhase::Up, {950, 540});
    EXPECT_TRUE(right.IsPressed());
    Pointer(13, PointerPhase::Up, {960, 550});
    EXPECT_FALSE(right.IsPressed());
    EXPECT_EQ(log, (Strings{"L press", "R press", "L release", "L click", "R release", "R click"}));
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresPressesOfEveryKind) {
    Button& button = MakeButton("B", {100, 100});
    button.SetInteractable(false);
    Pointer(1, PointerPhase::Down, {150, 140});
    Pointer(1, PointerPhase::Up, {150, 140});
    // True here means that the name led to a button, not that the button reacted: the log stays
    // empty.
    EXPECT_TRUE(input.PressControl(scene, "B"));
    EXPECT_TRUE(input.ReleaseControl(scene, "B"));
    EXPECT_TRUE(input.ClickControl(scene, "B"));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(log.empty());

    button.SetInteractable(true);
    Pointer(1, PointerPhase::Down, {150, 140});
    EXPECT_EQ(log, Strings{"B press"});
}

TEST_F(ButtonTest, BecomingNotInteractableReleasesAHeldButtonWithoutAClick) {
    Button& button = MakeButton("B", {100, 100});
    Pointer(1, PointerPhase::Down, {150, 140});
    // The release comes from this call itself, before any further pointer event. The later Up
    // finds nothing to end and must add neither a second release nor a click.
    button.SetInteractable(false);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(log, (Strings{"B press", "B release"}));
    Pointer(1, PointerPhase::Up, {150, 140});
    EXPECT_EQ(log, (Strings{"B press", "B release"}));
}

TEST_F(ButtonTest, DeactivatedPanelHidesItsButtonsAndStopsTheirInput) {
    SceneObject& panel = scene.CreateObject("Panel");
    panel.Add<Image>(Color{0, 0, 1, 1}).Place(Anchor::TopLeft, {50, 50}, {400, 300});
    Button& button = MakeButton("B", {50, 50}, &panel);  // at (100, 100) on the canvas
    UiTestCanvas canvas;
    canvas.Draw(scene);
    // Proves the button was visible first; without it the black pixel expected after hiding would
    // prove nothing.
    ASSERT_NE(canvas.At(200, 140), (Rgb{0, 0, 0}));

    Pointer(1, PointerPhase::Down, {150, 140});
    panel.SetActive(false);  // hiding a held button lets it go
    EXPECT_EQ(log, (Strings{"B press", "B release"}));
    Pointer(1, PointerPhase::Up, {150, 140});

    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(200, 140), (Rgb{0, 0, 0}));
    // (60, 60) lies on the panel's own image but outside the button, so the panel must vanish
    // along with its child.
    EXPECT_EQ(canvas.At(60, 60), (Rgb{0, 0, 0}));
    Pointer(2, PointerPhase::Down, {150, 140});
    Pointer(2, PointerPhase::Up, {150, 140});
    input.ClickControl(scene, "Panel/B");
    EXPECT_EQ(log, (Strings{"B press", "B release"}));
    EXPECT_FALSE(button.IsPressed());

    panel.SetActive(true);
    Pointer(3, PointerPhase::Down, {150, 140});
    EXPECT_EQ(log.back(), "B press");
}

TEST_F(ButtonTest, TopmostWidgetUnderThePointerGetsIt) {
    // The buttons overlap from (150, 120) to (300, 180), and the one created later lies on top.
    // Only that one may log anything.
    MakeButton("Under", {100, 100});
    MakeButton("Over", {150, 120});
    Pointer(1, PointerPhase::Down, {200, 150});  // where both overlap
    Pointer(1, PointerPhase::Up, {200, 150});
    EXPECT_EQ(log, (Strings{"Over press", "Over release", "Over click"}));

    // A picture on top lets taps through unless it blocks pointers; a disabled button too.
    log.clear();
    Image& cover = scene.CreateObject("Cover").Add<Image>(Color{0, 0, 0, 0.5f});
    cover.Place(Anchor::TopLeft, {0, 0}, {1280, 720});
    // Over now ignores input and the cover does not block, so the tap has to pass through two
    // widgets to reach Under.
    scene.FindByName("Over")->Get<Button>()->SetInteractable(false);
    Pointer(2, PointerPhase::Down, {200, 150});
    EXPECT_EQ(log, Strings{"Under press"});
    Pointer(2, PointerPhase::Up, {200, 150});

    log.clear();
    // Nothing else changes from the tap before, so the empty log is down to this flag.
    cover.SetBlocksPointers(true);
    Pointer(3, PointerPhase::Down, {200, 150});
    Pointer(3, PointerPhase::Up, {200, 150});
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, DestroyedButtonDropsItsPointerQuietly) {
    Button& button = MakeButton("B", {100, 100});
    Pointer(1, PointerPhase::Down, {150, 140});
    ASSERT_TRUE(input.IsCaptured(1));
    scene.Destroy(button.Owner());
    // The button is gone before the next event arrives, while pointer 1 is still captured. The
    // reference to it must not be used after this.
    scene.FlushDestroyed();
    Pointer(1, PointerPhase::Move, {160, 140});
    Pointer(1, PointerPhase::Up, {160, 140});
    EXPECT_FALSE(input.IsCaptured(1));
    // Destroying a held button fires no release, unlike disabling or hiding it.
    EXPECT_EQ(log, Strings{"B press"});
}

}  // namespace
}  // namespace oy
