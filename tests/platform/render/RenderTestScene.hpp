/*
 * Each test gets its own target, context and scene, and SetUp puts a camera in the scene before
 * the test adds sprites. Render draws the scene and copies the finished picture into pixels. The
 * colour checks and bright counts read that copy through At, so a change to the scene shows in
 * them only after another Render.
 */
#pragma once
// A small scene drawn headless by the software renderer into a 320 x 180 surface, with a camera
// at the origin showing 9 units above and below the centre (10 pixels a unit), and helpers to
// read the picture back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Scene.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace oy::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// half is half the side in units: the default 0.5 gives a one-unit square, 10 pixels wide under
// the fixture's camera. Each call makes a new Art, so pass one ArtRef to several sprites to share
// it.
inline ArtRef SquareArt(Color color, float half = 0.5f) {
    auto art = std::make_shared<Art>("Square");
    art->Rect({-half, -half}, {half, half}, color);
    return art;
}

// Left half one colour, right half another, centred on the pivot.
inline ArtRef SplitArt(Color left, Color right) {
    auto art = std::make_shared<Art>("Split");
    art->Rect({-0.5f, -0.5f}, {0, 0.5f}, left);
    art->Rect({0, -0.5f}, {0.5f, 0.5f}, right);
    return art;
}

class RenderScene : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320, kHeight = 180;

    void SetUp() override {
        ASSERT_TRUE(target.IsValid());
        cameraObject = &scene.CreateObject("Main Camera");
        camera = &cameraObject->Add<Camera>(9.0f);
        camera->SetBackground(Color::Black());
    }

    Sprite& AddSprite(const char* name, ArtRef art, int order = 0, Vec2 position = {}) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition({position.x, position.y, 0});
        return object.Add<Sprite>(std::move(art), order);
    }

    // Draw calls add up in context from one Render to the next; a test that counts a single frame
    // calls ResetDrawCalls first.
    void Render() {
        DrawWorld(scene, context);
        pixels = target.ReadPixels();
        // OY_RENDER_TEST_DUMP=folder keeps every rendered frame as a PNG, to look at.
        if (const char* folder = std::getenv("OY_RENDER_TEST_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            target.SavePng(std::string(folder) + "/" + info->test_suite_name() + "." +
                           info->name() + "." + std::to_string(frame_++) + ".png");
        }
        // At indexes pixels without a bounds check, so the copy must hold the whole frame.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
    }

    Rgba At(int x, int y) const {
        // Rows follow one another from the top: (175, 85) is element 85 * 320 + 175 = 27375.
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kWidth + x];
        // Red sits in the lowest byte: low 24 bits of 0x804020 give r 0x20, g 0x40, b 0x80.
        return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>((p >> 16) & 0xff), static_cast<int>(p >> 24)};
    }
    bool IsWhite(int x, int y) const {
        const Rgba p = At(x, y);
        return p.r > 235 && p.g > 235 && p.b > 235;
    }
    bool IsBlack(int x, int y) const {
        const Rgba p = At(x, y);
        return p.r < 20 && p.g < 20 && p.b < 20;
    }
    bool IsRed(int x, int y) const {
        const Rgba p = At(x, y);
        return p.r > 200 && p.g < 50 && p.b < 50;
    }
    bool IsBlue(int x, int y) const {
        const Rgba p = At(x, y);
        return p.b > 200 && p.r < 50 && p.g < 50;
    }
    // Pixels of row y brighter than half, counted.
    int BrightRun(int y) const {
        // Only red is tested, so white and red pixels count but blue ones don't, and gaps don't
        // end the count.
        int count = 0;
        for (int x = 0; x < kWidth; ++x) count += At(x, y).r > 128;
        return count;
    }
    int BrightColumn(int x) const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) count += At(x, y).r > 128;
        return count;
    }

    // Members are built in this order and destroyed in reverse: context needs target's renderer,
    // so target must come first and outlive it.
    OffscreenTarget target{kWidth, kHeight};
    RenderContext context{target.Renderer()};
    Scene scene{"Render"};
    SceneObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    std::vector<std::uint32_t> pixels;
    int frame_ = 0;

    static constexpr Color kRed = {1, 0, 0, 1};
    static constexpr Color kBlue = {0, 0, 1, 1};
    static constexpr Color kWhite = {1, 1, 1, 1};
};

}  // namespace oy::test
