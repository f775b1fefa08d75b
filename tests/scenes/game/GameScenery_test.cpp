// The game scene's camera and scenery as the program builds them: the space backdrop covers the
// whole view at every zoom and camera offset the sliders allow, on wide and narrow screens and in
// the half-turned view, at the scale its zoom rule gives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "launch/CameraScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/WorldRenderer.hpp"
#include "platform/ui/Slider.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "scenes/SceneCatalog.hpp"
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
    // Pixels of the camera's background in the world drawn on this screen.
    static int Uncovered(const Scene& scene, Screen& screen) {
        OffscreenTarget& target = screen.target;
        DrawWorld(scene, screen.context);
        int count = 0;
        for (std::uint32_t p : target.ReadPixels()) {
            const int r = static_cast<int>(p & 0xff), g = static_cast<int>((p >> 8) & 0xff);
            const int b = static_cast<int>((p >> 16) & 0xff);
            count += r > 200 && g < 60 && b > 200;
        }
        return count;
    }

    SceneDirector director;
    GameLoop loop{director};
    CameraScript* camera = nullptr;
};

TEST_F(GameSceneryTest, TheSpaceBackdropCoversTheViewAtEveryZoomOffsetAndScreenShape) {
    // Small outputs of the three shapes: the view's extent in world units depends only on the
    // shape, so they show what 1280 x 720, 1600 x 720 and 960 x 720 show.
    Screen screens[] = {{"16:9", 192, 108}, {"20:9", 240, 108}, {"4:3", 144, 108}};
    struct Setting {
        float zoom, x, y;
        bool turned;
    };
    const float zoom = CameraScript::kZoomRange, side = CameraScript::kOffsetXRange;
    const float height = CameraScript::kOffsetYRange;
    const Setting settings[] = {{-zoom, 0, 0, false},          {0, 0, 0, false},
                                {zoom, 0, 0, false},           {-zoom, side, height, false},
                                {-zoom, -side, -height, true}, {zoom, -side, height, true},
                                {-3.5f, 2, -0.14f, false}};
    Scene& scene = *director.Active();
    const StandardScrollingTexture* script = scene.FindScript<StandardScrollingTexture>();
    ASSERT_NE(script, nullptr);
    const Transform& backdrop = script->Owner().transform;
    for (const Setting& s : settings) {
        camera->nearfar->SetValue(s.zoom);
        camera->offsetsliderx->SetValue(s.x);
        camera->offsetslidery->SetValue(s.y);
        CameraScript::rotate180 = s.turned;
        Frames(1);
        ASSERT_EQ(director.LoadCount(), 1) << "the scene is still the one looked at";
        const std::string setting = "zoom " + std::to_string(s.zoom) + ", offsets " +
                                    std::to_string(s.x) + ", " + std::to_string(s.y) +
                                    (s.turned ? ", turned" : "");
        // The zoom rule still sets the backdrop's own scale.
        const Vec2 rule = StandardScrollingTexture::ScaleAt(s.zoom, 70, 30);
        EXPECT_NEAR(backdrop.LocalScale().x, rule.x, 1e-4f) << setting;
        EXPECT_NEAR(backdrop.LocalScale().y, rule.y, 1e-4f) << setting;
        for (Screen& screen : screens) {
            EXPECT_EQ(Uncovered(scene, screen), 0) << setting << " on " << screen.name;
        }
    }
}

}  // namespace
}  // namespace oy
