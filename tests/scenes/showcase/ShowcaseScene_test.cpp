/*
 * Builds the showcase scene without a window and checks it from four sides: its widget tree, its
 * layout on three canvas shapes, its behaviour under input and frames, and the pixels it draws.
 * The fixture loads the scene through a director, and the tests reach its objects by path. Input
 * goes in by control path or as raw pointer events, and results are read back from the widgets and
 * from the JSON state dump. The picture tests draw into an offscreen target and compare single
 * pixels with the widgets' own colours or with plain colour limits.
 */
#include "scenes/showcase/ShowcaseScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/StateDump.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiLayout.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"
#include "scenes/showcase/ShowcaseWaves.hpp"

namespace oy {
namespace {

// The canvases of the three screens the dashboard must fit: 1280 x 720, 2400 x 1080 (20:9)
// and 1024 x 768 (4:3).
const Vec2 kCanvases[] = {{1280, 720}, {1600, 720}, {1280, 960}};

// Shared by all tests here. The director owns the loading, and `scene` is a shortcut to its active
// scene that must be set again after every later load.
class ShowcaseSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director.Register("Showcase", BuildShowcaseScene);
        // A scene with a single bare object, for tests that need to leave the showcase.
        director.Register("Elsewhere", [](Scene& empty) { empty.CreateObject("Nothing"); });
        ASSERT_TRUE(director.LoadNow("Showcase"));
        scene = director.Active();
    }

    // Gives null both when the path finds no object and when the object lacks a T, so the caller
    // has to check.
    template <class T>
    T* Find(std::string_view path) const {
        SceneObject* object = scene->FindByPath(path);
        return object ? object->Get<T>() : nullptr;
    }
    template <class T>
    T& Get(std::string_view path) const {
        T* found = Find<T>(path);
        EXPECT_NE(found, nullptr) << path;
        // A reference cannot be null, so the run stops here, after the line above has reported the
        // path.
        if (!found) std::abort();
        return *found;
    }
    // The rectangle is in units of the given canvas, so the same widget can give different results
    // on different canvases. A missing object or widget yields an empty rectangle.
    Rect RectOf(std::string_view path, Vec2 canvas = {1280, 720}) const {
        SceneObject* object = scene->FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        const Widget* widget = object ? object->Get<Widget>() : nullptr;
        return widget ? widget->RectOf(canvas) : Rect{};
    }
    nlohmann::json Dump() const {
        // Renders the dump anew on each call, so a kept result does not follow later input. at()
        // throws if the scene's section is absent.
        return nlohmann::json::parse(StateDump::Render(director, 0)).at("Showcase");
    }
    // The id stands for one finger: the Down, Move and Up of one gesture must share it, and
    // different ids may be down together. The position is in units of the canvas passed along.
    void Pointer(long id, PointerPhase phase, Vec2 at, Vec2 canvas = {1280, 720}) {
        input.Handle(*scene, PointerEvent{id, phase, at}, canvas);
    }
    // Steps the scene directly, without a game loop, in a fixed order: begin, tick, then removal
    // of what was destroyed during the frame.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene->BeginFrame();
            scene->FrameTick();
            scene->FlushDestroyed();
        }
    }

    SceneDirector director;
    Scene* scene = nullptr;
    UiInput input;
};

// ---- The fixed interface ----------------------------------------------------------------------

TEST_F(ShowcaseSceneTest, ControlsStandAtTheirPathsWithTheirKinds) {
    using Check = std::function<bool(const SceneObject&)>;
    const Check button = [](const SceneObject& o) { return o.Get<Button>() != nullptr; };
    const Check label = [](const SceneObject& o) { return o.Get<TextLabel>() != nullptr; };
    const Check slider = [](const SceneObject& o) { return o.Get<Slider>() != nullptr; };
    // An Image is what counts as a panel here; the info panel has its own check in the table, for
    // the PanelGroup that gives it its shared alpha.
    const Check panel = [](const SceneObject& o) { return o.Get<Image>() != nullptr; };
    struct Case {
        const char* path;
        Check kind;
    };
    const Case cases[] = {
        {"Canvas", panel},
        {"Canvas/Demo", panel},
        {"Canvas/Demo/ClickMe", button},
        {"Canvas/Demo/ClickCount", label},
        {"Canvas/Demo/Locked", button},
        {"Canvas/Demo/TogglePanel", button},
        {"Canvas/InfoPanel", [](const SceneObject& o) { return o.Get<PanelGroup>() != nullptr; }},
        {"Canvas/Thrusters/Up", button},
        {"Canvas/Thrusters/Down", button},
        {"Canvas/Thrusters/Left", button},
        {"Canvas/Thrusters/Right", button},
        {"Canvas/Throttle", slider},
        {"Canvas/Banner/Text", label},
        {"Canvas/Log/Lines", label},
    };
    for (const Case& c : cases) {
        const SceneObject* object = scene->FindByPath(c.path);
        // Must stop the test on null, as the next lines use the object.
        ASSERT_NE(object, nullptr) << c.path;
        // The lookup alone does not show that the object stands at exactly this path, so its full
        // path is compared too.
        EXPECT_EQ(object->Path(), c.path) << "found at a different place";
        EXPECT_TRUE(c.kind(*object)) << c.path << " is not the right kind of widget";
    }
    ASSERT_NE(Camera::Main(*scene), nullptr);
    EXPECT_FLOAT_EQ(Camera::Main(*scene)->OrthographicSize(), 11.5f);
}

TEST_F(ShowcaseSceneTest, WidgetsShowWhatOthersRelyOn) {
    const Button& clickMe = Get<Button>("Canvas/Demo/ClickMe");
    EXPECT_EQ(clickMe.Text(), "Click me");
    for (const Vec2 canvas : kCanvases) {
        const Rect rect = RectOf("Canvas/Demo/ClickMe", canvas);
        // Centred on each canvas, for example at (640, 360) on 1280 x 720 and (800, 360) on 1600 x
        // 720, while the size stays the same.
        EXPECT_EQ(rect.Center(), (Vec2{canvas.x / 2, canvas.y / 2}));
        EXPECT_EQ(rect.w, 240);
        EXPECT_EQ(rect.h, 88);
    }
    EXPECT_EQ(Get<TextLabel>("Canvas/Demo/ClickCount").Text(), "Clicks: 0");
    EXPECT_FALSE(Get<Button>("Canvas/Demo/Locked").IsInteractable());
    EXPECT_TRUE(Get<Button>("Canvas/Demo/TogglePanel").IsInteractable());
    EXPECT_FLOAT_EQ(Get<PanelGroup>("Canvas/InfoPanel").Alpha(), 0.6f);
    EXPECT_EQ(Get<TextLabel>("Canvas/Banner/Text").Text(), "N O M I N A L");
    EXPECT_NE(Get<TextLabel>("Canvas/Log/Lines").Text().find("Launch Control # Systems check\n"),
              std::string::npos);

    const Slider& throttle = Get<Slider>("Canvas/Throttle");
    EXPECT_EQ(throttle.Minimum(), 0);
    EXPECT_EQ(throttle.Maximum(), 1);
    EXPECT_TRUE(throttle.IsInteractable());
    // The info panel's fuel bar is a gauge: it shows a value but takes no finger.
    const Slider& gauge = Get<Slider>("Canvas/InfoPanel/Fuel");
    EXPECT_FALSE(gauge.IsInteractable());
    EXPECT_FALSE(gauge.HandleVisible());
    bool multiLine = false;
    // One label with a line break among the panel's direct children is enough; children without a
    // label are passed over.
    for (const SceneObject* child : scene->FindByPath("Canvas/InfoPanel")->transform.Children()) {
        const auto* text = child->Get<TextLabel>();
        multiLine = multiLine || (text && text->Text().find('\n') != std::string::npos);
    }
    EXPECT_TRUE(multiLine);
}

// ---- Layout -----------------------------------------------------------------------------------

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so blocks that merely touch do not overlap: spans 0 to 10 and 10
    // to 20 fail the test 10 < 10.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Shared edges count as inside, so a block may lie flush with the edge of the screen.
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

TEST_F(ShowcaseSceneTest, DashboardFitsEveryScreenWithoutOverlaps) {
    // The blocks of the dashboard, each standing on its own; for the thruster cluster its round
    // backdrop, which reaches beyond the buttons.
    const char* blocks[] = {
        "Canvas/Title",        "Canvas/Subtitle", "Canvas/Banner",    "Canvas/Status",
        "Canvas/Log",          "Canvas/Demo",     "Canvas/InfoPanel", "Canvas/Thrusters/Backdrop",
        "Canvas/ThrottleFrame"};
    for (const Vec2 canvas : kCanvases) {
        SCOPED_TRACE(std::to_string(canvas.x) + " x " + std::to_string(canvas.y));
        const Rect whole{0, 0, canvas.x, canvas.y};
        for (std::size_t i = 0; i < std::size(blocks); ++i) {
            const Rect a = RectOf(blocks[i], canvas);
            EXPECT_TRUE(Inside(a, whole)) << blocks[i] << " leaves the screen";
            // Starting at i + 1 tests each pair once and keeps a block from being compared with
            // itself; nine blocks give 36 pairs.
            for (std::size_t j = i + 1; j < std::size(blocks); ++j) {
                EXPECT_FALSE(Overlap(a, RectOf(blocks[j], canvas)))
                    << blocks[i] << " / " << blocks[j];
            }
        }
        // The slider lies within its frame on purpose, so it is checked here and left out of the
        // list of separate blocks.
        EXPECT_TRUE(
            Inside(RectOf("Canvas/Throttle", canvas), RectOf("Canvas/ThrottleFrame", canvas)));
        // The thrusters sit in the bottom-left corner, the throttle in the bottom-right one.
        EXPECT_LT(RectOf("Canvas/Thrusters", canvas).x, canvas.x * 0.25f);
        EXPECT_GT(RectOf("Canvas/Thrusters", canvas).y, canvas.y * 0.5f);
        EXPECT_GT(RectOf("Canvas/Throttle", canvas).x, canvas.x * 0.75f);
        EXPECT_GT(RectOf("Canvas/Throttle", canvas).y, canvas.y * 0.5f);
    }
}

TEST_F(ShowcaseSceneTest, EveryTouchTargetIsLargeEnoughAndHoldButtonsLarger) {
    int controls = 0;
    UiLayout::Walk(*scene, {1280, 720}, [&](Widget& widget, const Rect& rect, const WidgetState&) {
        // Thrusters are recognised by the name of their parent, so renaming that object would
        // silently lower their limit from 72 to 56. The parent is tested first because a root
        // object has none.
        const bool thruster = widget.Owner().transform.Parent() &&
                              widget.Owner().transform.Parent()->Name() == "Thrusters";
        const auto* button = dynamic_cast<const Button*>(&widget);
        const auto* slider = dynamic_cast<const Slider*>(&widget);
        // Buttons count even when locked, but sliders only when they can be moved, which leaves
        // out the fuel gauge.
        if (!(button || (slider && slider->IsInteractable()))) return;
        ++controls;
        const float least = thruster ? 72.0f : 56.0f;
        // The shorter side decides: a target of 200 x 50 would fail the limit of 56.
        EXPECT_GE(std::min(rect.w, rect.h), least) << widget.Owner().Path();
    });
    // Without this count the test would pass if the walk visited no control at all.
    EXPECT_GE(controls, 8);  // the demo's three buttons, four thrusters and the throttle
}

// ---- Behaviour --------------------------------------------------------------------------------

TEST_F(ShowcaseSceneTest, EachClickCountsInTheLabelAndTheStateDump) {
    EXPECT_EQ(Dump().at("clicks"), 0);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(input.ClickControl(*scene, "Canvas/Demo/ClickMe"));
        EXPECT_EQ(Get<TextLabel>("Canvas/Demo/ClickCount").Text(), "Clicks: " + std::to_string(n));
        // Label and dump are compared after each click, so neither can lag behind the other.
        EXPECT_EQ(Dump().at("clicks"), n);
    }
    // The locked button takes no click and counts nothing.
    EXPECT_TRUE(input.ClickControl(*scene, "Canvas/Demo/Locked"));
    EXPECT_EQ(Dump().at("clicks"), 3);
}

TEST_F(ShowcaseSceneTest, APressAtTheCanvasCentreClicksClickMeOnEveryScreen) {
    // Runs on across the canvases because the scene is not reloaded: the three presses bring the
    // count to 1, 2 and 3.
    int expected = 0;
    for (const Vec2 canvas : kCanvases) {
        const Vec2 centre{canvas.x / 2, canvas.y / 2};
        Pointer(7, PointerPhase::Down, centre, canvas);
        Pointer(7, PointerPhase::Up, centre, canvas);
        EXPECT_EQ(Dump().at("clicks"), ++expected);
    }
    // A press that slides off the button before it lifts is no click.
    Pointer(8, PointerPhase::Down, {640, 360});
    // The button is 88 high around y = 360 and so ends at y = 404; a lift at 600 is well below it.
    Pointer(8, PointerPhase::Move, {640, 600});
    Pointer(8, PointerPhase::Up, {640, 600});
    EXPECT_EQ(Dump().at("clicks"), expected);
}

TEST_F(ShowcaseSceneTest, TheToggleHidesAndShowsTheInfoPanel) {
    // The reference stays usable while the panel is hidden, since hiding switches the object off
    // and does not destroy it.
    const SceneObject& info = *scene->FindByPath("Canvas/InfoPanel");
    // Compares addresses during a layout walk, which tells whether the panel takes part in the
    // layout and not just whether its active flag is set.
    auto drawn = [&] {
        bool seen = false;
        UiLayout::Walk(*scene, {1280, 720}, [&](Widget& widget, const Rect&, const WidgetState&) {
            seen = seen || &widget.Owner() == &info;
        });
        return seen;
    };
    ASSERT_TRUE(info.IsActive());
    ASSERT_TRUE(drawn());
    input.ClickControl(*scene, "Canvas/Demo/TogglePanel");
    EXPECT_FALSE(info.IsActive());
    EXPECT_FALSE(drawn());
    // The text names what the next click will do, so it reads "Show info" while the panel is
    // hidden.
    EXPECT_EQ(Get<Button>("Canvas/Demo/TogglePanel").Text(), "Show info");
    // By finger as well.
    const Vec2 toggle = RectOf("Canvas/Demo/TogglePanel").Center();
    Pointer(3, PointerPhase::Down, toggle);
    Pointer(3, PointerPhase::Up, toggle);
    EXPECT_TRUE(info.IsActive());
    EXPECT_TRUE(drawn());
    EXPECT_EQ(Get<Button>("Canvas/Demo/TogglePanel").Text(), "Hide info");
}

TEST_F(ShowcaseSceneTest, TwoFingersHoldTwoThrustersAtOnce) {
    const Vec2 up = RectOf("Canvas/Thrusters/Up").Center();
    const Vec2 left = RectOf("Canvas/Thrusters/Left").Center();
    // Takes one dump for all four values, in the order up, down, left, right, so they belong to
    // the same moment.
    auto held = [&] {
        const nlohmann::json dump = Dump();
        return std::vector<int>{dump.at("upHeld"), dump.at("downHeld"), dump.at("leftHeld"),
                                dump.at("rightHeld")};
    };
    EXPECT_EQ(held(), (std::vector<int>{0, 0, 0, 0}));
    Pointer(1, PointerPhase::Down, up);
    Pointer(2, PointerPhase::Down, left);
    EXPECT_EQ(held(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Dump().at("upPresses"), 1);
    // Lifting the first finger must release Up alone; Left is still held by the second.
    Pointer(1, PointerPhase::Up, up);
    EXPECT_EQ(held(), (std::vector<int>{0, 0, 1, 0}));
    Pointer(2, PointerPhase::Up, left);
    EXPECT_EQ(held(), (std::vector<int>{0, 0, 0, 0}));

    // Each press of Up counts; Down and Right hold like the others.
    input.PressControl(*scene, "Canvas/Thrusters/Up");
    input.PressControl(*scene, "Canvas/Thrusters/Down");
    input.PressControl(*scene, "Canvas/Thrusters/Right");
    EXPECT_EQ(held(), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(Dump().at("upPresses"), 2);
    input.ReleaseControl(*scene, "Canvas/Thrusters/Up");
    input.ReleaseControl(*scene, "Canvas/Thrusters/Down");
    input.ReleaseControl(*scene, "Canvas/Thrusters/Right");
    EXPECT_EQ(held(), (std::vector<int>{0, 0, 0, 0}));
    // Releasing ends the hold but leaves the number of presses as it was.
    EXPECT_EQ(Dump().at("upPresses"), 2);
}

TEST_F(ShowcaseSceneTest, TheThrottleShowsItsValueAndDumpsIt) {
    EXPECT_EQ(Dump().at("throttle"), 0.0);
    ASSERT_TRUE(input.SetSlider(*scene, "Canvas/Throttle", 0.4f));
    // The slider holds a float, and 0.4f widened to double is about 0.400000006, so an exact
    // comparison with 0.4 could fail.
    EXPECT_NEAR(Dump().at("throttle").get<double>(), 0.4, 1e-6);
    EXPECT_EQ(Get<TextLabel>("Canvas/ThrottleFrame/Readout").Text(), "40%");
    // Dragging the handle to the top of its track opens it fully.
    const Rect track = RectOf("Canvas/Throttle");
    Pointer(4, PointerPhase::Down, track.Center());
    // The finger ends 50 units above the track. The value has to stop at the maximum of 1 and not
    // run past it.
    Pointer(4, PointerPhase::Move, {track.Center().x, track.y - 50});
    Pointer(4, PointerPhase::Up, {track.Center().x, track.y - 50});
    EXPECT_NEAR(Dump().at("throttle").get<double>(), 1.0, 1e-6);
    EXPECT_EQ(Get<TextLabel>("Canvas/ThrottleFrame/Readout").Text(), "100%");
}

TEST_F(ShowcaseSceneTest, TheDumpReadsZerosOnceTheSceneIsGoneAndFollowsAReload) {
    // Gives the clicks, one thruster and the throttle values other than zero, and leaves the
    // thruster held, so the zeros read later cannot be mere starting values.
    input.ClickControl(*scene, "Canvas/Demo/ClickMe");
    input.PressControl(*scene, "Canvas/Thrusters/Left");
    input.SetSlider(*scene, "Canvas/Throttle", 0.5f);
    director.LoadNow("Elsewhere");
    // The "Showcase" section must still be there with all its keys while another scene is active,
    // or at() would throw.
    const nlohmann::json gone = Dump();
    for (const char* key : {"clicks", "upHeld", "downHeld", "leftHeld", "rightHeld", "upPresses"}) {
        EXPECT_EQ(gone.at(key), 0) << key;
    }
    EXPECT_EQ(gone.at("throttle"), 0.0);

    director.LoadNow("Showcase");
    // The reload made a new scene, and the old pointer must not be used for it.
    scene = director.Active();
    input.ClickControl(*scene, "Canvas/Demo/ClickMe");
    input.ClickControl(*scene, "Canvas/Demo/ClickMe");
    // Two clicks give 2 and not 3: the click made before leaving is not carried over.
    EXPECT_EQ(Dump().at("clicks"), 2);
}

TEST_F(ShowcaseSceneTest, WavesScrollAndTheEffectsPlay) {
    const int frames = 90;
    // At 30 frames a second, 90 frames are 3 seconds, long enough for the effects to have
    // particles in the air.
    RunFrames(frames);
    for (const char* name : {"WavesFar", "WavesMid", "WavesNear"}) {
        const SceneObject* strip = scene->FindByPath(std::string("World/") + name);
        ASSERT_NE(strip, nullptr) << name;
        const Sprite* sprite = strip->Get<Sprite>();
        const ShowcaseWaves* waves = strip->Get<ShowcaseWaves>();
        ASSERT_TRUE(sprite && waves) << name;
        EXPECT_TRUE(sprite->IsTiled());
        // Speed is in texture widths per second, so a strip with speed 0.4 would have travelled
        // 0.4 * 90 / 30 = 1.2 widths.
        const float travelled = waves->Speed() * static_cast<float>(frames) / 30.0f;
        // Rules out a strip that stands still, for which the offset check below would hold
        // trivially.
        EXPECT_GT(travelled, 0.0f);
        // Only the fraction remains in the offset: 1.2 widths travelled show as 0.2. The tolerance
        // takes up the rounding gathered over 90 small steps.
        EXPECT_NEAR(sprite->TextureOffset().x, travelled - std::floor(travelled), 1e-4f) << name;
    }
    for (const char* name : {"Rocket/Flame", "Rocket/SmokeLeft", "Rocket/SmokeRight",
                             "Drone/ThrusterLeft", "Drone/ThrusterRight"}) {
        const ParticleEffect* effect = Find<ParticleEffect>(name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_TRUE(effect->IsPlaying()) << name;
        // An effect can be playing and yet have nothing to show, so living particles are asked for
        // as well.
        EXPECT_GT(effect->Count(), 0u) << name;
    }
}

TEST_F(ShowcaseSceneTest, WaveScrollWrapsRoundAndNeverGrows) {
    RunFrames(30 * 400);  // long enough for the quickest strip to wrap round more than once
    for (const char* name : {"World/WavesFar", "World/WavesMid", "World/WavesNear"}) {
        const float offset = Get<Sprite>(name).TextureOffset().x;
        // The range includes 0 but not 1, because a full width looks the same as none. Staying in
        // it also keeps the float precise, however long the scene runs.
        EXPECT_GE(offset, 0.0f) << name;
        EXPECT_LT(offset, 1.0f) << name;
    }
}

// ---- Pictures ---------------------------------------------------------------------------------

struct Rgb {
    // Channels are whole numbers from 0 to 255, kept as int so that differences may go below zero.
    int r = 0, g = 0, b = 0;
};

// Brings a widget's colour to the byte scale of the pixels read back, so the two can be compared.
Rgb ToRgb(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b)};
}

// Each channel must be close by itself, the limit included: with a tolerance of 8, 200 and 208
// match but 200 and 209 do not.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Puts a colour into the failure messages, as gtest cannot print an Rgb in readable form by
// itself.
std::string Show(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

TEST_F(ShowcaseSceneTest, FramesShowSkyButtonAndBannerOnEveryScreen) {
    struct Screen {
        int width, height;
    };
    // These are sizes in pixels, unlike the canvases at the top of the file: 2400 x 1080 shows a
    // canvas of 1600 x 720 at scale 1.5, and 1024 x 768 one of 1280 x 960 at 0.8.
    for (const Screen screen : {Screen{1280, 720}, Screen{2400, 1080}, Screen{1024, 768}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        OffscreenTarget target(screen.width, screen.height);
        ASSERT_TRUE(target.IsValid());
        RenderContext context(target.Renderer());
        SceneRenderer renderer;
        renderer.Draw(*scene, context);
        const std::vector<std::uint32_t> pixels = target.ReadPixels();
        // The lookup below does no bounds check of its own and relies on one value for each pixel.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(screen.width * screen.height));
        // OY_RENDER_TEST_DUMP=folder keeps the frames, to look at.
        if (const char* folder = std::getenv("OY_RENDER_TEST_DUMP")) {
            target.SavePng(std::string(folder) + "/Showcase." + std::to_string(screen.width) + "x" +
                           std::to_string(screen.height) + ".png");
        }
        auto at = [&](Vec2 p) {
            // Rows follow one another from the top, so the index is y * width + x, with fractions
            // cut off. Red sits in the lowest byte, then green, then blue; the highest byte is
            // left out.
            const std::uint32_t v = pixels[static_cast<std::size_t>(p.y) * screen.width +
                                           static_cast<std::size_t>(p.x)];
            return Rgb{static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff),
                       static_cast<int>((v >> 16) & 0xff)};
        };
        const float scale = context.CanvasScale();
        const Vec2 canvas = context.CanvasSize();
        // Goes from canvas units to pixels: at scale 1.5 the canvas centre (800, 360) becomes
        // pixel (1200, 540).
        auto onScreen = [&](Vec2 logical) { return Vec2{logical.x * scale, logical.y * scale}; };

        // The top row of the screen is sky, and blue for the most part (the sun and clouds
        // may whiten some of it).
        int blue = 0;
        for (int x = 0; x < screen.width; ++x) {
            const Rgb c = at({static_cast<float>(x), 1});
            // Adds 1 when blue leads red by more than 40 and is not below green, which leaves out
            // white and grey.
            blue += c.b > c.r + 40 && c.b >= c.g;
        }
        // More than six tenths of the row must be blue, for example more than 768 of 1280 pixels.
        EXPECT_GT(blue, screen.width * 6 / 10);

        // Click me's own colour fills it around its label, at the middle of the screen.
        const Rgb button = ToRgb(Get<Button>("Canvas/Demo/ClickMe").ShownColor());
        const Vec2 centre{canvas.x / 2, canvas.y / 2};
        // The button reaches 120 units sideways and 44 up and down from its centre, so these
        // points lie 20 and 10 units inside its edges and clear of the label in the middle.
        for (const Vec2 offset : {Vec2{0, 34}, Vec2{0, -34}, Vec2{-100, 0}, Vec2{100, 0}}) {
            const Rgb c = at(onScreen(centre + offset));
            EXPECT_TRUE(Near(c, button, 8))
                << Show(c) << " at offset " << offset.x << ", " << offset.y;
        }

        // The banner's green near the top centre, beside its text.
        const Rect banner = RectOf("Canvas/Banner", canvas);
        const Rgb green = ToRgb(Get<Image>("Canvas/Banner").GetColor());
        // 34 units in from either end keeps the samples off the edge and away from the centred
        // text.
        for (const float x : {banner.x + 34, banner.Right() - 34}) {
            const Rgb c = at(onScreen({x, banner.y + banner.h / 2}));
            EXPECT_TRUE(Near(c, green, 8)) << Show(c);
            // Matching the image's own colour would accept whatever colour it was given; these two
            // lines demand that it really is green.
            EXPECT_GT(c.g, c.r + 60);
            EXPECT_GT(c.g, c.b + 30);
        }
        EXPECT_LT(banner.y, canvas.y * 0.1f);
    }
}

TEST_F(ShowcaseSceneTest, TheGamesRocketShowsOnThePadWhileItsEnginesBurn) {
    // The game's rocket in its parts stands where the game puts it on the pad: its white
    // stages and red fins show there, not hidden by the panels, the smoke or the pad.
    RunFrames(45);
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.IsValid());
    RenderContext context(target.Renderer());
    SceneRenderer renderer;
    renderer.Draw(*scene, context);
    const std::vector<std::uint32_t> pixels = target.ReadPixels();
    const Camera& camera = Get<Camera>("Main Camera");
    // Takes a point in the world and goes through the camera to a pixel. The size given here must
    // match that of the target, or the wrong pixels would be read.
    auto at = [&](Vec2 world) {
        const Vec2 p = camera.WorldToScreen(world, 1280, 720);
        const std::uint32_t v =
            pixels[static_cast<std::size_t>(p.y) * 1280 + static_cast<std::size_t>(p.x)];
        return Rgb{static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff),
                   static_cast<int>((v >> 16) & 0xff)};
    };
    const float x = LaunchSiteArt::kRocketX;
    // Three heights on the hull, sampled 0.1 to the left of the rocket's middle line.
    for (const Vec2 hull : {Vec2{x - 0.1f, 2.8f}, Vec2{x - 0.1f, 6.0f}, Vec2{x - 0.1f, 2.3f}}) {
        const Rgb c = at(hull);
        // All three channels must be high, since a strong red alone could also come from a fin or
        // a flame.
        EXPECT_TRUE(c.r > 225 && c.g > 225 && c.b > 225) << Show(c) << " at y = " << hull.y;
    }
    // The red fins low on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        // One unit to either side of the middle line, so both fins are checked with the same
        // numbers.
        const Rgb fin = at({x + side * 1.0f, 0.8f});
        // The lead of red over green tells a fin from the white hull and from grey smoke, where
        // the two are nearly equal.
        EXPECT_GT(fin.r, fin.g + 80) << Show(fin);
    }
    // The pixels cannot tell separate parts from one single picture, so the stage and the peak are
    // also looked up as objects.
    EXPECT_NE(scene->FindByPath("World/Rocket/StageOne"), nullptr);
    EXPECT_NE(scene->FindByPath("World/Rocket/Peak"), nullptr);
}

}  // namespace
}  // namespace oy
