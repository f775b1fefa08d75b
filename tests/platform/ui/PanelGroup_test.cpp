/*
 * Checks that a group on a parent object reaches the widgets below it, both in how they look and
 * in whether they take input. The fade tests compare drawn pixels with the share that the groups'
 * transparencies leave. The lock test follows one button through open, locked and open again, with
 * pointer events, callbacks and pixels checked in that order, so each step relies on the state
 * left by the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

// Opacity of the parent group and of the one nested in it, from 0 for invisible to 1 for solid.
struct FadeCase {
    float outer, inner;
};

// A red image over a blue background: the groups' transparencies multiply into the image's
// share of the pixel.
TEST(PanelGroup, TransparencyScalesAWidgetsContributionOverTheBackground) {
    const FadeCase cases[] = {{1, 1}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0.25f, 1}};
    for (const FadeCase& c : cases) {
        Scene scene("Fade");
        SceneObject& outer = scene.CreateObject("Outer");
        outer.Add<PanelGroup>(c.outer);
        SceneObject& inner = scene.CreateObject("Inner", &outer);
        // The group sits on the same object as the image, so it must act on widgets beside it as
        // well as on those further down.
        inner.Add<PanelGroup>(c.inner);
        inner.Add<Image>(Color{1, 0, 0, 1}).Place(Anchor::TopLeft, {100, 100}, {200, 200});
        UiTestCanvas canvas;
        canvas.Draw(scene, Color{0, 0, 1, 1});
        const float share = c.outer * c.inner;
        // Adding 0.5 before the cast rounds to nearest. For 0.5 x 0.5 the share is 0.25: red is 64
        // and the blue showing through is 191.
        const Rgb expected{static_cast<int>(255 * share + 0.5f), 0,
                           static_cast<int>(255 * (1 - share) + 0.5f)};
        EXPECT_TRUE(test::Near(canvas.At(200, 200), expected, 3))
            << c.outer << " x " << c.inner << ": " << canvas.At(200, 200).r << ","
            << canvas.At(200, 200).b;
    }
}

TEST(PanelGroup, TransparencyFadesTextToo) {
    const Rect box{100, 100, 300, 80};
    // Adds up the red channel over the whole label box. On a black background each pixel, soft
    // glyph edges included, should scale with the transparency, so the sums can be compared
    // without knowing the glyph shapes.
    const auto inkBrightness = [&](float alpha) {
        Scene scene("Fade");
        SceneObject& panel = scene.CreateObject("Panel");
        panel.Add<PanelGroup>(alpha);
        TextLabel& label = scene.CreateObject("Label", &panel).Add<TextLabel>("MMMM", 48);
        label.Place(Anchor::TopLeft, {box.x, box.y}, {box.w, box.h});
        UiTestCanvas canvas;
        canvas.Draw(scene);
        long sum = 0;
        for (int y = 100; y < 180; ++y) {
            for (int x = 100; x < 400; ++x) sum += canvas.At(x, y).r;
        }
        return sum;
    };
    const long full = inkBrightness(1), half = inkBrightness(0.5f);
    // Without any ink the ratio below would divide by zero, so the test stops here.
    ASSERT_GT(full, 0);
    EXPECT_NEAR(static_cast<double>(half) / static_cast<double>(full), 0.5, 0.03);
}

TEST(PanelGroup, NotInteractableGroupLocksEverythingBelowIt) {
    Scene scene("Lock");
    UiInput input;
    std::vector<std::string> log;
    SceneObject& panel = scene.CreateObject("Panel");
    PanelGroup& group = panel.Add<PanelGroup>();
    Button& button = scene.CreateObject("Fire", &panel).Add<Button>();
    button.Place(Anchor::TopLeft, {100, 100}, {200, 80});
    button.SetColor(Color{0.2f, 0.4f, 0.9f, 1});
    button.AddPressListener([&] { log.push_back("press"); });
    button.AddReleaseListener([&] { log.push_back("release"); });
    // Every event lands on the button's centre, so only the lock can decide whether it gets
    // through.
    const auto pointer = [&](long id, PointerPhase phase) {
        input.Handle(scene, PointerEvent{id, phase, {200, 140}}, {1280, 720});
    };
    UiTestCanvas canvas;
    canvas.Draw(scene);
    const Rgb open = canvas.At(200, 140);

    pointer(1, PointerPhase::Down);
    // The button's own flag is not touched; the group alone ends the hold, and the release arrives
    // during this call.
    group.SetInteractable(false);  // a held button below is let go
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    pointer(1, PointerPhase::Up);
    pointer(2, PointerPhase::Down);
    EXPECT_TRUE(input.PressControl(scene, "Panel/Fire"));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(button.IsPressed());

    canvas.Draw(scene);  // shown as disabled
    const Rgb locked = canvas.At(200, 140);
    EXPECT_NE(locked, open);
    // The background has red and blue 0.7 apart, so nearly equal values show that the disabled
    // look has greyed it.
    EXPECT_LE(std::abs(locked.r - locked.b), 8);

    // Finger 2 went down while the group was locked and is lifted before it opens. The last log
    // entry is still a release, so the press checked below can only come from finger 3.
    pointer(2, PointerPhase::Up);
    group.SetInteractable(true);
    pointer(3, PointerPhase::Down);
    EXPECT_EQ(log.back(), "press");
}

}  // namespace
}  // namespace oy
