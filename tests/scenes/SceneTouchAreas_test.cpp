// The touch areas of every control a player can reach in the "Main", "Game" (rocket and drone
// layouts) and "Training" scenes, on every supported screen at the default interface scale:
// measured by asking the pointer routing which control a pointer going down would reach, outwards
// from the control's centre along both axes until another control (or none) takes it.
//
// On every screen a touch area reaches as far as the growth to 48 dips goes, as long as no other
// control is nearer and the canvas goes on. On the desktop and tablet sizes that
// is the full 48 x 48 dips; a phone held sideways (914 x 411 dips) shows the 720-pixel-high
// dashboard at 0.57 dips a pixel, where rows of controls 65 pixels apart cannot be 48 dips each.
// The smallest figures per screen are printed for the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/Widget.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

struct Screen {
    const char* name;
    Vec2 dips;
    bool fullFinger;  // the layout leaves room for 48 x 48 dips around every control
};
// Desktop windows and headless outputs at one pixel a dip, and a phone's browser held sideways.
const Screen kScreens[] = {{"1280x720", {1280, 720}, true}, {"1920x1080", {1920, 1080}, true},
                           {"1024x768", {1024, 768}, true}, {"2400x1080", {2400, 1080}, true},
                           {"1600x720", {1600, 720}, true}, {"phone 914x411", {914, 411}, false}};

// Measures are taken in half-pixel steps, and a diagonal neighbour may be nearer by a little.
constexpr float kToleranceDips = 1;

// The touch area of one control along the two lines through its centre, and what the growth
// rule promises there, in dips.
struct Measure {
    std::string path;
    float width = 0, height = 0;
    float promisedWidth = 0, promisedHeight = 0;
};

struct Reach {
    Widget* widget;
    Rect drawn;
};

// What a player can touch: visible, unlocked widgets that take pointers.
std::vector<Reach> ReachableControls(const Scene& scene, Vec2 canvas) {
    std::vector<Reach> controls;
    UiLayout::Walk(scene, canvas, [&](Widget& widget, const Rect& rect, const WidgetState& state) {
        if (state.inputAllowed && state.alpha > 0 && widget.TakesPointers()) {
            controls.push_back({&widget, rect});
        }
    });
    return controls;
}

// How far from `from` along `step` the pointer still reaches `widget` (logical pixels).
float ReachAlong(const UiInput& input, const Scene& scene, Vec2 canvas, const Widget* widget,
                 Vec2 from, Vec2 step) {
    float distance = 0;
    constexpr float kStep = 0.5f;  // finer than a dip at every supported screen
    for (;;) {
        const Vec2 next{from.x + step.x * (distance + kStep), from.y + step.y * (distance + kStep)};
        if (next.x < 0 || next.y < 0 || next.x >= canvas.x || next.y >= canvas.y) break;
        if (input.TargetAt(scene, next, canvas, nullptr) != widget) break;
        distance += kStep;
    }
    return distance;
}

float DistanceTo(const Rect& r, Vec2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - r.Right()});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - r.Bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

// What the growth rule gives a control drawn in `drawn` along one axis (x when `horizontal`),
// in logical pixels: its own size, and on each side the growth to `finger`, as long as no other
// control's drawn rectangle is nearer (nor under the pointer) and the canvas goes on.
float Promised(const Rect& drawn, const std::vector<Reach>& controls, Vec2 canvas, float finger,
               bool horizontal) {
    const float size = horizontal ? drawn.w : drawn.h;
    const float grow = std::max(0.0f, (finger - size) * 0.5f);
    const auto side = [&](float sign) {
        const Vec2 edge{horizontal ? drawn.Center().x + sign * drawn.w * 0.5f : drawn.Center().x,
                        horizontal ? drawn.Center().y : drawn.Center().y + sign * drawn.h * 0.5f};
        float reach = 0;
        for (float t = 0.5f; t <= grow; t += 0.5f) {
            const Vec2 p{edge.x + (horizontal ? sign * t : 0),
                         edge.y + (horizontal ? 0 : sign * t)};
            if (p.x < 0 || p.y < 0 || p.x >= canvas.x || p.y >= canvas.y) break;
            bool ours = true;
            for (const Reach& other : controls) {
                if (!(other.drawn == drawn) && DistanceTo(other.drawn, p) < t) ours = false;
            }
            if (!ours) break;
            reach = t;
        }
        return reach;
    };
    return size + side(1) + side(-1);
}

std::vector<Measure> MeasureTouchAreas(const Scene& scene, const Screen& screen, float scale) {
    const Vec2 canvas = RenderContext::CanvasSizeFor(screen.dips, scale);
    const float pixelsPerDip = canvas.x / screen.dips.x;
    UiInput input;
    input.SetCanvasPixelsPerDip(pixelsPerDip);
    std::vector<Measure> measures;
    const std::vector<Reach> controls = ReachableControls(scene, canvas);
    const float finger = UiInput::kTouchDips * pixelsPerDip;
    for (const Reach& control : controls) {
        const Vec2 centre = control.drawn.Center();
        // A control covered at its centre by another one is not reached there at all.
        const bool reached = input.TargetAt(scene, centre, canvas, nullptr) == control.widget;
        const auto along = [&](Vec2 step) {
            return ReachAlong(input, scene, canvas, control.widget, centre, step);
        };
        Measure m{control.widget->Owner().Path()};
        m.promisedWidth = Promised(control.drawn, controls, canvas, finger, true) / pixelsPerDip;
        m.promisedHeight = Promised(control.drawn, controls, canvas, finger, false) / pixelsPerDip;
        if (reached) {
            m.width = (along({1, 0}) + along({-1, 0})) / pixelsPerDip;
            m.height = (along({0, 1}) + along({0, -1})) / pixelsPerDip;
        }
        measures.push_back(m);
    }
    return measures;
}

class SceneTouchAreasTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        Keyboard::ReleaseAll();
        RegisterScenes(director);
    }
    void TearDown() override {
        Keyboard::ReleaseAll();
        RenderContext::SetInterfaceScale(RenderContext::kDefaultInterfaceScale);
        StateTest::TearDown();
    }
    void Load(std::string_view name) {
        ASSERT_TRUE(director.LoadNow(name));
        Seconds(0.1);
    }
    void Seconds(double seconds) {
        const double until = director.Active()->GetClock().Time() + seconds;
        while (director.Active()->GetClock().Time() < until) loop.RunFrame();
    }

    // Every reachable control of the active scene reaches as far as the growth rule promises on
    // every screen, and 48 x 48 dips where the layout leaves room; prints the smallest figures.
    void ExpectFingerSized(const char* layout) {
        const Scene& scene = *director.Active();
        for (const Screen& screen : kScreens) {
            const auto measures =
                MeasureTouchAreas(scene, screen, RenderContext::kDefaultInterfaceScale);
            ASSERT_FALSE(measures.empty()) << layout << " shows no control";
            Measure smallest = measures.front();
            for (const Measure& m : measures) {
                const std::string where = std::string(layout) + " " + screen.name + " " + m.path;
                EXPECT_GE(m.width, m.promisedWidth - kToleranceDips) << where << " (width)";
                EXPECT_GE(m.height, m.promisedHeight - kToleranceDips) << where << " (height)";
                if (screen.fullFinger) {
                    EXPECT_GE(m.width, UiInput::kTouchDips - kToleranceDips) << where;
                    EXPECT_GE(m.height, UiInput::kTouchDips - kToleranceDips) << where;
                }
                if (std::min(m.width, m.height) < std::min(smallest.width, smallest.height)) {
                    smallest = m;
                }
            }
            std::printf("[touch] %-12s %-14s %3zu controls, smallest %5.1f x %5.1f dips (%s)\n",
                        layout, screen.name, measures.size(), smallest.width, smallest.height,
                        smallest.path.c_str());
        }
    }

    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
};

TEST_F(SceneTouchAreasTest, MainMenuControlsAreFingerSizedOnEveryScreen) {
    Load(scene::kMain);
    ExpectFingerSized("Main");
}

TEST_F(SceneTouchAreasTest, RocketLayoutControlsAreFingerSizedOnEveryScreen) {
    Load(scene::kGame);
    ExpectFingerSized("Game rocket");
}

TEST_F(SceneTouchAreasTest, DroneLayoutControlsAreFingerSizedOnEveryScreen) {
    // A space start: the drone rolls out of the construction dock, then the dashboard unlocks.
    PlayerPrefsManager::SetStationBuild(4);
    Load(scene::kGame);
    ASSERT_TRUE(
        input.ClickControl(*director.Active(), "Canvas/Dashboard/LaunchPanel/Card/SpaceLaunch"));
    Seconds(12);
    ASSERT_NE(director.Active()->FindByPath("Canvas/Dashboard/LanderControlPanel"), nullptr);
    ASSERT_TRUE(director.Active()->FindByPath("Canvas/Dashboard/LanderControlPanel")->IsActive());
    ExpectFingerSized("Game drone");
}

TEST_F(SceneTouchAreasTest, TrainingControlsAreFingerSizedOnEveryScreen) {
    PlayerPrefsManager::SetDroneState("100000");
    PlayerPrefsManager::SetStationBuild(3);
    PlayerPrefsManager::SetLives(2);
    Load(scene::kTraining);
    ExpectFingerSized("Training");
}

}  // namespace
}  // namespace oy
