/*
 * Moves sliders by pointer, by direct calls and by scene path, and checks the resulting value
 * together with what the listener received. The fixture collects each notified value in one list,
 * so a test can tell a change that was announced from one that was silent or ignored. Pointer
 * positions are worked out from the slider's corner, length and handle inset. A drag belongs to
 * the pointer id that began it, from Down until Up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scene.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

class SliderTest : public ::testing::Test {
  protected:
    // A slider from 0 to 100 at (100, 200), 400 x 40; without a handle its value runs over the
    // whole length, with one the handle's centre stops half its size (20) short of each end.
    Slider& MakeSlider(bool handle, SliderDirection direction = SliderDirection::LeftToRight) {
        Slider& slider = scene.CreateObject("Throttle").Add<Slider>(0, 100, 0);
        const bool vertical =
            direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
        // A vertical slider swaps the two sides and then covers x 100 to 140 and y 200 to 600.
        slider.Place(Anchor::TopLeft, {100, 200}, vertical ? Vec2{40, 400} : Vec2{400, 40});
        slider.SetDirection(direction);
        slider.SetHandleVisible(handle);
        // Added after the setup calls, so the list holds only what the test itself causes.
        slider.AddValueListener([this](float v) { values.push_back(v); });
        return slider;
    }
    void Pointer(long id, PointerPhase phase, Vec2 at) {
        input.Handle(scene, PointerEvent{id, phase, at}, {1280, 720});
    }

    Scene scene{"Sliders"};
    UiInput input;
    std::vector<float> values;
};

// A fraction f of the range lies at start + length x f, and a negative length runs towards smaller
// coordinates. A horizontal slider with a handle loses 20 at each end: it starts at 100 + 20 = 120
// and runs 400 - 40 = 360. Right to left starts at 500 - 20 = 480 and runs -360.
struct DragCase {
    const char* name;
    bool handle;
    SliderDirection direction;
    // Where a fraction f of the range lies along the axis.
    float start, length;
};

TEST_F(SliderTest, DragSetsTheValueInProportionAndCallsTheListener) {
    const DragCase cases[] = {
        {"gauge left to right", false, SliderDirection::LeftToRight, 100, 400},
        {"handle left to right", true, SliderDirection::LeftToRight, 120, 360},
        {"handle right to left", true, SliderDirection::RightToLeft, 480, -360},
        {"handle bottom to top", true, SliderDirection::BottomToTop, 580, -360},
        {"gauge top to bottom", false, SliderDirection::TopToBottom, 200, 400},
    };
    for (const DragCase& c : cases) {
        values.clear();
        Slider& slider = MakeSlider(c.handle, c.direction);
        const bool vertical = slider.IsVertical();
        // Stays on the middle of the slider's narrow side, x = 120 or y = 220, and moves only
        // along its axis.
        const auto at = [&](float f) {
            const float along = c.start + c.length * f;
            return vertical ? Vec2{120, along} : Vec2{along, 220};
        };
        Pointer(5, PointerPhase::Down, at(0.75f));  // away from the handle: jumps there
        Pointer(5, PointerPhase::Move, at(0.25f));
        // Leaves the slider sideways while keeping the position along its axis, which alone
        // decides the value.
        Pointer(5, PointerPhase::Move, vertical ? Vec2{900, at(0.5f).y} : Vec2{at(0.5f).x, 700});
        Pointer(5, PointerPhase::Up, at(1.4f));  // past the end: the maximum
        // One call for each of the four events: the Up sets a value too. It also has to hold
        // before the entries are read by index.
        ASSERT_EQ(values.size(), 4u) << c.name;
        EXPECT_NEAR(values[0], 75, 0.01) << c.name;
        EXPECT_NEAR(values[1], 25, 0.01) << c.name;
        EXPECT_NEAR(values[2], 50, 0.01) << c.name;  // captured: off the slider still drags
        EXPECT_NEAR(values[3], 100, 0.01) << c.name;
        EXPECT_FLOAT_EQ(slider.Value(), 100) << c.name;
        EXPECT_FALSE(slider.IsDragging()) << c.name;
        // Each case puts its slider at the same corner under the same name, so the old one has to
        // go before it can catch the next case's pointer.
        scene.Destroy(slider.Owner());
        scene.FlushDestroyed();
    }
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    Slider& slider = MakeSlider(true);
    // Set silently, so that the empty list below shows that the grab itself notified no one.
    slider.SetValueWithoutNotify(50);  // handle centre at x = 300
    Pointer(1, PointerPhase::Down, {310, 220});
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    EXPECT_TRUE(values.empty());
    // The grab was 10 right of the centre and that offset is kept: the centre goes to 336, and
    // (336 - 120) / 360 = 0.6 gives 60.
    Pointer(1, PointerPhase::Move, {346, 220});  // 36 of 360 pixels: a tenth of the range
    EXPECT_NEAR(slider.Value(), 60, 0.01);
}

TEST_F(SliderTest, WholeNumbersAndRangeKeepTheValueClean) {
    Slider& slider = MakeSlider(false);
    slider.SetWholeNumbers(true);
    // x = 150.8 is 50.8 of 400 pixels, which is 12.7 and rounds to 13.
    Pointer(1, PointerPhase::Down, {100 + 4 * 12.7f, 220});  // 12.7 % of the range
    EXPECT_FLOAT_EQ(slider.Value(), 13);
    // The Up gives 13 again, and an unchanged value does not call the listener a second time.
    Pointer(1, PointerPhase::Up, {100 + 4 * 12.7f, 220});
    EXPECT_EQ(values, (std::vector<float>{13}));

    slider.SetValue(250);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // The value 0 falls below the new range and is raised to its minimum, which is 0 when
    // normalized.
    slider.SetRange(10, 20);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresDragsButShowsItsValue) {
    Slider& slider = MakeSlider(false);
    slider.SetTrackColor(Color{0, 0, 1, 1});
    slider.SetFillColor(Color{1, 0, 0, 1});
    slider.SetValue(50);
    slider.SetInteractable(false);
    // Drops anything logged while setting up, so the check below sees only the ignored drag and
    // the scripted call.
    values.clear();

    Pointer(1, PointerPhase::Down, {450, 220});
    Pointer(1, PointerPhase::Up, {450, 220});
    // True because the slider was found, even though it is locked and keeps its 50.
    EXPECT_TRUE(input.SetSlider(scene, "Throttle", 90));
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    EXPECT_TRUE(values.empty());

    // A gauge: filled up to half its length, track beyond.
    UiTestCanvas canvas;
    // Without a handle, 50 of 100 fills 200 of the 400 pixels, so the colours meet at x = 300,
    // between the probes at 290 and 310.
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(200, 220), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.At(290, 220), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.At(310, 220), (Rgb{0, 0, 255}));
    EXPECT_EQ(canvas.At(450, 220), (Rgb{0, 0, 255}));
}

// Children are reached as parent/child. A path that leads nowhere, or to a control of another
// kind, gives false.
TEST_F(SliderTest, ScriptedValuesGoByPath) {
    SceneObject& panel = scene.CreateObject("Settings");
    Slider& volume = scene.CreateObject("Volume", &panel).Add<Slider>(0, 1, 0.2f);
    volume.AddValueListener([this](float v) { values.push_back(v); });
    EXPECT_TRUE(input.SetSlider(scene, "Settings/Volume", 0.75f));
    EXPECT_FLOAT_EQ(volume.Value(), 0.75f);
    EXPECT_EQ(values, (std::vector<float>{0.75f}));
    EXPECT_FALSE(input.SetSlider(scene, "Settings/Nothing", 0.5f));
    EXPECT_FALSE(input.PressControl(scene, "Settings/Volume"));  // not a button
}

}  // namespace
}  // namespace oy
