// The game scene's camera and scenery as the program builds them: the space backdrop covers the
// whole view at every zoom and camera offset the sliders allow, on wide and narrow screens and in
// the half-turned view, at the scale its zoom rule gives it; and the sea fills every view below
// the water line, over the coast and over the open sea out to the play area's ends, down to the
// lowest a vehicle can sink.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launch/CameraScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/WorldRenderer.hpp"
#include "platform/ui/Slider.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/art/sea/SeaArt.hpp"
#include "state/CameraFocus.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// The camera's background while testing: a colour no art of the game uses, so any pixel of it
// is a place the backdrop does not cover.
constexpr Color kUncovered = Color::Hex(0xff00ff);

class GameSceneryTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterScenes(director);
        ASSERT_TRUE(director.LoadNow("Game"));
        camera = director.Active()->FindScript<CameraScript>();
        ASSERT_NE(camera, nullptr);
        camera->maingamecamera->SetBackground(kUncovered);
        // The lander in space, high above the sky and the clouds, followed by the camera (it
        // flies on no signal, so the scene does not reset under the test).
        director.Active()->FindScript<S>()->camerafocus = focus::kLander;
        S::landerx = 3000;
        S::landery = 5000;
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // An output of one screen shape, kept for the whole test so the stars are rasterised once.
    struct Screen {
        Screen(const char* shape, int width, int height) : name(shape), target(width, height) {}
        const char* name;
        OffscreenTarget target;
        RenderContext context{target.Renderer()};
    };
    // A pixel read back from a screen, and whether it shows the camera's background.
    struct Pixel {
        explicit Pixel(std::uint32_t p)
            : r(static_cast<int>(p & 0xff)),
              g(static_cast<int>((p >> 8) & 0xff)),
              b(static_cast<int>((p >> 16) & 0xff)),
              a(static_cast<int>(p >> 24)) {}
        bool Uncovered() const { return r > 200 && g < 60 && b > 200; }
        int r, g, b, a;
    };
    // Pixels of the camera's background in the world drawn on this screen.
    static int Uncovered(const Scene& scene, Screen& screen) {
        OffscreenTarget& target = screen.target;
        DrawWorld(scene, screen.context);
        int count = 0;
        for (std::uint32_t p : target.ReadPixels()) count += Pixel(p).Uncovered();
        return count;
    }

    // Zoom and offsets at the sliders' ends and between, straight and half turned.
    struct Setting {
        float zoom, x, y;
        bool turned;
    };
    static constexpr float kZoom = CameraScript::kZoomRange, kSide = CameraScript::kOffsetXRange;
    static constexpr float kHeight = CameraScript::kOffsetYRange;
    static constexpr Setting kSettings[] = {{-kZoom, 0, 0, false},
                                            {0, 0, 0, false},
                                            {kZoom, 0, 0, false},
                                            {-kZoom, kSide, kHeight, false},
                                            {-kZoom, -kSide, -kHeight, true},
                                            {kZoom, -kSide, kHeight, true},
                                            {kZoom, kSide, -kHeight, false},
                                            {-3.5f, 2, -0.14f, false}};
    // Sets the sliders and the view, runs a frame for the camera to follow; names the setting.
    std::string Apply(const Setting& s) {
        camera->nearfar->SetValue(s.zoom);
        camera->offsetsliderx->SetValue(s.x);
        camera->offsetslidery->SetValue(s.y);
        CameraScript::rotate180 = s.turned;
        Frames(1);
        return "zoom " + std::to_string(s.zoom) + ", offsets " + std::to_string(s.x) + ", " +
               std::to_string(s.y) + (s.turned ? ", turned" : "");
    }

    // The three screen shapes, small: the view's extent in world units depends only on the shape,
    // so they show what 1280 x 720, 1600 x 720 and 960 x 720 show.
    static std::vector<std::unique_ptr<Screen>> ScreenShapes() {
        std::vector<std::unique_ptr<Screen>> screens;
        screens.push_back(std::make_unique<Screen>("16:9", 192, 108));
        screens.push_back(std::make_unique<Screen>("20:9", 240, 108));
        screens.push_back(std::make_unique<Screen>("4:3", 144, 108));
        return screens;
    }
    // A pixel that is where the sea should be and shows something else: the camera's background
    // (nothing drawn there) or, deep below the waves, a colour other than the sea's at that depth.
    struct SeaFaults {
        int uncovered = 0, offColour = 0;
    };
    static SeaFaults CheckSea(const Scene& scene, Screen& screen, const Camera& view) {
        OffscreenTarget& target = screen.target;
        DrawWorld(scene, screen.context);
        const std::vector<std::uint32_t> pixels = target.ReadPixels();
        const float width = static_cast<float>(target.Width());
        const float height = static_cast<float>(target.Height());
        // The sea's top edge may blend into what is above it over a pixel or two.
        const float edge = 2 / view.PixelsPerUnit(height);
        SeaFaults faults;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const Vec2 at = view.ScreenToWorld(
                    {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, width, height);
                if (at.y > SeaArt::kHorizonY - edge) continue;
                const Pixel p(pixels[static_cast<std::size_t>(y * target.Width() + x)]);
                faults.uncovered += p.Uncovered();
                // Below the waves (which reach down to about -5) the sea has its plain colour.
                if (at.y < -6) {
                    const Color sea = SeaArt::SeaColor(at.y);
                    const auto off = [](int channel, float want) {
                        return std::abs(channel - static_cast<int>(std::lround(want * 255))) > 8;
                    };
                    faults.offColour += off(p.r, sea.r) || off(p.g, sea.g) || off(p.b, sea.b);
                }
            }
        }
        return faults;
    }

    SceneDirector director;
    GameLoop loop{director};
    CameraScript* camera = nullptr;
};

TEST_F(GameSceneryTest, TheSpaceBackdropCoversTheViewAtEveryZoomOffsetAndScreenShape) {
    const auto screens = ScreenShapes();
    Scene& scene = *director.Active();
    const StandardScrollingTexture* script = scene.FindScript<StandardScrollingTexture>();
    ASSERT_NE(script, nullptr);
    const Transform& backdrop = script->Owner().transform;
    for (const Setting& s : kSettings) {
        const std::string setting = Apply(s);
        ASSERT_EQ(director.LoadCount(), 1) << "the scene is still the one looked at";
        // The zoom rule still sets the backdrop's own scale.
        const Vec2 rule = StandardScrollingTexture::ScaleAt(s.zoom, 70, 30);
        EXPECT_NEAR(backdrop.LocalScale().x, rule.x, 1e-4f) << setting;
        EXPECT_NEAR(backdrop.LocalScale().y, rule.y, 1e-4f) << setting;
        for (const auto& screen : screens) {
            EXPECT_EQ(Uncovered(scene, *screen), 0) << setting << " on " << screen->name;
        }
    }
}

// The lander stands in for any vehicle the camera follows (it flies on no signal, so the scene
// does not reset while it stands at sea or below it). Over the open sea, at the coast sea's ends
// and where its pictures repeat, at the play area's ends; from heights where the view's bottom
// just reaches the water to the depth where a drone is lost: no view shows anything but the
// sea below the water line (with the land in front of it at the coast).
TEST_F(GameSceneryTest, TheSeaFillsEveryViewBelowTheWaterLineAcrossThePlayArea) {
    Scene& scene = *director.Active();
    // Only the sea is looked at: the sky and the stars behind it are hidden, so where the sea
    // is missing the camera's background shows.
    for (const char* behind : {"Sky", "SpaceBackdrop"}) {
        SceneObject* object = scene.FindByName(behind);
        ASSERT_NE(object, nullptr) << behind;
        object->Get<Sprite>()->SetEnabled(false);
    }
    const auto screens = ScreenShapes();
    const float xs[] = {-200, -70, 70, 210, 2250, 3300};
    const float ys[] = {10, 0, -12, -20};
    for (const float x : xs) {
        for (const float y : ys) {
            S::landerx = x;
            S::landery = y;
            for (const Setting& s : kSettings) {
                const std::string setting = Apply(s);
                ASSERT_EQ(director.LoadCount(), 1) << "the scene is still the one looked at";
                for (const auto& screen : screens) {
                    const SeaFaults faults = CheckSea(scene, *screen, *camera->maingamecamera);
                    const std::string where = "lander at (" + std::to_string(x) + ", " +
                                              std::to_string(y) + "), " + setting + " on " +
                                              screen->name;
                    EXPECT_EQ(faults.uncovered, 0) << where << ": no sea drawn";
                    EXPECT_EQ(faults.offColour, 0) << where << ": not the sea's colour";
                }
            }
        }
    }
}

// Where one copy of a sea picture meets the next, the last column of the picture stands beside
// its first: they may differ no more than the first column and its neighbour do (a whole number
// of waves in a strip, a sea the same from side to side), or the open sea shows a seam every
// copy. Checked on the picture as the renderer tiles it.
TEST_F(GameSceneryTest, EveryRepeatedSeaPictureMeetsItsNextCopyWithoutASeam) {
    int repeated = 0;
    for (const auto& object : director.Active()->Objects()) {
        const Sprite* sprite = object->Get<Sprite>();
        if (!sprite || !sprite->IsTiled() || sprite->GetRepeats().right == 0) continue;
        ++repeated;
        const Art& art = *sprite->GetArt();
        const float ppu = RenderContext::ChoosePixelsPerUnit(art);
        const Vec2 extent = art.Max() - art.Min();
        const ArtImage tile =
            RasterizeArtBox(art, std::max(1, static_cast<int>(std::lround(extent.x * ppu))),
                            std::max(1, static_cast<int>(std::lround(extent.y * ppu))));
        // The largest difference of any channel between two columns, over all rows.
        auto apart = [&](int a, int b) {
            int most = 0;
            for (int y = 0; y < tile.height; ++y) {
                const Pixel p(tile.pixels[static_cast<std::size_t>(y * tile.width + a)]);
                const Pixel q(tile.pixels[static_cast<std::size_t>(y * tile.width + b)]);
                most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g),
                                 std::abs(p.b - q.b), std::abs(p.a - q.a)});
            }
            return most;
        };
        EXPECT_LE(apart(tile.width - 1, 0), apart(0, 1) + 8) << object->Name();
    }
    // The far sea, the depths, the drifting sea and the wave strip.
    EXPECT_EQ(repeated, 4);
}

}  // namespace
}  // namespace oy
