#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/render/RenderTestScene.hpp"
#include "platform/render/SceneRenderer.hpp"

namespace oy {
namespace {

using test::RenderScene;
using test::SplitArt;
using test::SquareArt;
using WorldRendering = RenderScene;

TEST_F(WorldRendering, WithoutACameraOnlyClears) {
    cameraObject->SetActive(false);
    AddSprite("Square", SquareArt(kWhite));
    Render();
    EXPECT_TRUE(IsBlack(160, 90));
    EXPECT_EQ(context.DrawCalls(), 0);
}

TEST_F(WorldRendering, ClearsToTheCameraBackground) {
    camera->SetBackground(Color::Hex(0x204080));
    Render();
    const test::Rgba p = At(3, 170);
    EXPECT_EQ(p.r, 0x20);
    EXPECT_EQ(p.g, 0x40);
    EXPECT_EQ(p.b, 0x80);
}

TEST_F(WorldRendering, SpriteAtTheCameraCentreLandsAtTheOutputCentre) {
    AddSprite("Square", SquareArt(kWhite));
    Render();
    // One unit is ten pixels: the square covers x and y within 5 pixels of the centre.
    EXPECT_TRUE(IsWhite(160, 90));
    EXPECT_TRUE(IsWhite(156, 86));
    EXPECT_TRUE(IsWhite(163, 93));
    EXPECT_TRUE(IsBlack(168, 90));
    EXPECT_TRUE(IsBlack(160, 82));
    EXPECT_NEAR(BrightRun(90), 10, 1);

    // The camera moved with it: still the centre.
    cameraObject->transform.SetPosition({40, -7, 0});
    scene.FindByName("Square")->transform.SetPosition({40, -7, 0});
    Render();
    EXPECT_TRUE(IsWhite(160, 90));
    EXPECT_TRUE(IsBlack(168, 90));
}

TEST_F(WorldRendering, WorldPositionsMapThroughTheCamera) {
    AddSprite("Right", SquareArt(kWhite), 0, {6, 0});
    AddSprite("Up", SquareArt(kWhite), 0, {0, 4});
    Render();
    EXPECT_TRUE(IsWhite(220, 90));  // x to the right
    EXPECT_TRUE(IsWhite(160, 50));  // y up, the screen's y down
    EXPECT_TRUE(IsBlack(160, 90));
}

TEST_F(WorldRendering, HigherSortingOrderCoversLowerWhateverTheCreationOrder) {
    AddSprite("Red", SquareArt(kRed), 1);
    AddSprite("Blue", SquareArt(kBlue), 0);
    Render();
    EXPECT_TRUE(IsRed(160, 90));

    scene.FindByName("Red")->Get<Sprite>()->SetSortingOrder(-1);
    Render();
    EXPECT_TRUE(IsBlue(160, 90));
}

TEST_F(WorldRendering, EqualOrdersKeepCreationOrder) {
    AddSprite("Red", SquareArt(kRed), 3);
    AddSprite("Blue", SquareArt(kBlue), 3);
    Render();
    EXPECT_TRUE(IsBlue(160, 90));
}

TEST_F(WorldRendering, RotatedSpriteCoversTurnedPixels) {
    // A bar from the pivot two units to the right.
    auto bar = std::make_shared<Art>("Bar");
    bar->Rect({0, -0.2f}, {2, 0.2f}, kWhite);
    Sprite& sprite = AddSprite("Bar", bar);
    Render();
    EXPECT_TRUE(IsWhite(175, 90));
    EXPECT_TRUE(IsBlack(160, 75));

    sprite.Owner().transform.SetAngle(90);  // counter-clockwise: the bar points up
    Render();
    EXPECT_TRUE(IsWhite(160, 75));
    EXPECT_TRUE(IsBlack(175, 90));
    EXPECT_TRUE(IsBlack(160, 105));

    sprite.Owner().transform.SetAngle(-90);
    Render();
    EXPECT_TRUE(IsWhite(160, 105));
    EXPECT_TRUE(IsBlack(160, 75));
}

TEST_F(WorldRendering, TintColourMultiplies) {
    Sprite& sprite = AddSprite("Square", SquareArt(kWhite));
    sprite.SetColor({1, 0.5f, 0.25f, 1});
    Render();
    test::Rgba p = At(160, 90);
    EXPECT_NEAR(p.r, 255, 2);
    EXPECT_NEAR(p.g, 128, 3);
    EXPECT_NEAR(p.b, 64, 3);

    sprite.SetColor({1, 1, 1, 0.5f});  // half transparent over black
    Render();
    p = At(160, 90);
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.g, 128, 3);
}

TEST_F(WorldRendering, AdditiveSpriteAddsLight) {
    camera->SetBackground({0.4f, 0, 0, 1});
    Sprite& sprite = AddSprite("Light", SquareArt({0, 1, 0, 1}));
    sprite.SetAdditive(true);
    Render();
    const test::Rgba p = At(160, 90);
    EXPECT_NEAR(p.r, 102, 2);
    EXPECT_GT(p.g, 250);
}

TEST_F(WorldRendering, DisabledSpriteAndInactiveObjectAreNotDrawn) {
    Sprite& disabled = AddSprite("Disabled", SquareArt(kWhite), 0, {-6, 0});
    Sprite& hidden = AddSprite("Hidden", SquareArt(kWhite), 0, {6, 0});
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    child.Add<Sprite>(SquareArt(kWhite));
    disabled.SetEnabled(false);
    hidden.Owner().SetActive(false);
    parent.SetActive(false);
    EXPECT_FALSE(disabled.IsVisible());
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_FALSE(child.Get<Sprite>()->IsVisible());
    Render();
    EXPECT_TRUE(IsBlack(100, 90));
    EXPECT_TRUE(IsBlack(220, 90));
    EXPECT_TRUE(IsBlack(160, 90));
    EXPECT_EQ(context.DrawCalls(), 0);

    disabled.SetEnabled(true);
    parent.SetActive(true);
    Render();
    EXPECT_TRUE(IsWhite(100, 90));
    EXPECT_TRUE(IsWhite(160, 90));
    EXPECT_TRUE(IsBlack(220, 90));
}

TEST_F(WorldRendering, CameraZoomChangesTheSizeOnScreen) {
    AddSprite("Square", SquareArt(kWhite));
    Render();
    EXPECT_NEAR(BrightRun(90), 10, 1);
    EXPECT_NEAR(BrightColumn(160), 10, 1);

    camera->SetOrthographicSize(4.5f);  // half the view: twice the size
    Render();
    EXPECT_NEAR(BrightRun(90), 20, 1);
    EXPECT_NEAR(BrightColumn(160), 20, 1);

    // A lens's focal length: the default one shows as much as size 11.5, a shorter one more.
    constexpr float kReference = Camera::kReferenceFocalLength;
    camera->SetFocalLength(kReference * kReference / 18);
    Render();
    EXPECT_NEAR(BrightRun(90), 5, 1);
    camera->SetFocalLength(kReference * kReference / 4.5f);
    Render();
    EXPECT_NEAR(BrightRun(90), 20, 1);
}

TEST_F(WorldRendering, TurnedCameraTurnsTheWorldTheOtherWay) {
    auto bar = std::make_shared<Art>("Bar");
    bar->Rect({0, -0.2f}, {2, 0.2f}, kWhite);
    AddSprite("Bar", bar);
    cameraObject->transform.SetAngle(90);
    Render();
    // The world's +x now points down the screen.
    EXPECT_TRUE(IsWhite(160, 105));
    EXPECT_TRUE(IsBlack(175, 90));
}

TEST_F(WorldRendering, TiledSpriteOffsetShiftsThePattern) {
    camera->SetOrthographicSize(4.5f);  // 20 pixels a unit
    // Two units wide: red on the left, blue on the right; its box is centred on the screen.
    auto pattern = std::make_shared<Art>("Pattern");
    pattern->Rect({0, 0}, {1, 1}, kRed);
    pattern->Rect({1, 0}, {2, 1}, kBlue);
    Sprite& sprite = AddSprite("Backdrop", pattern, 0, {-1, -0.5f});
    sprite.SetTiled(true);
    // The box covers x 140..180 and y 80..100.
    Render();
    EXPECT_TRUE(IsRed(145, 90));
    EXPECT_TRUE(IsRed(158, 90));
    EXPECT_TRUE(IsBlue(162, 90));
    EXPECT_TRUE(IsBlue(175, 90));
    EXPECT_TRUE(IsBlack(136, 90));
    EXPECT_TRUE(IsBlack(184, 90));

    sprite.SetTextureOffset({0.5f, 0});  // half the art: the halves swap
    Render();
    EXPECT_TRUE(IsBlue(145, 90));
    EXPECT_TRUE(IsRed(175, 90));
    EXPECT_TRUE(IsBlack(136, 90));

    // A quarter: the box shows red, blue, then red wrapped round; only the fraction counts.
    for (float offset : {0.25f, 1.25f, -0.75f}) {
        sprite.SetTextureOffset({offset, 0});
        Render();
        EXPECT_TRUE(IsRed(145, 90)) << offset;
        EXPECT_TRUE(IsBlue(152, 90)) << offset;
        EXPECT_TRUE(IsBlue(168, 90)) << offset;
        EXPECT_TRUE(IsRed(175, 90)) << offset;
        EXPECT_TRUE(IsBlack(136, 90)) << offset;
        EXPECT_TRUE(IsBlack(184, 90)) << offset;
        // No seam between the pieces.
        for (int x = 141; x < 180; ++x) EXPECT_GT(std::max(At(x, 90).r, At(x, 90).b), 200) << x;
    }
}

TEST_F(WorldRendering, TiledSpriteOffsetShiftsVertically) {
    camera->SetOrthographicSize(4.5f);
    auto pattern = std::make_shared<Art>("Stripes");
    pattern->Rect({0, 0}, {1, 1}, kRed);   // bottom
    pattern->Rect({0, 1}, {1, 2}, kBlue);  // top
    Sprite& sprite = AddSprite("Backdrop", pattern, 0, {-0.5f, -1});
    sprite.SetTiled(true);
    // The box covers x 150..170 and y 70..110 (top blue, bottom red).
    Render();
    EXPECT_TRUE(IsBlue(160, 75));
    EXPECT_TRUE(IsRed(160, 105));

    sprite.SetTextureOffset({0, 0.5f});
    Render();
    EXPECT_TRUE(IsRed(160, 75));
    EXPECT_TRUE(IsBlue(160, 105));

    // A quarter moves the picture down a quarter: the red/blue line from y 90 to 100, and the
    // bottom quarter of the art wraps round to the top.
    sprite.SetTextureOffset({0, 0.25f});
    Render();
    EXPECT_TRUE(IsRed(160, 74));
    EXPECT_TRUE(IsBlue(160, 84));
    EXPECT_TRUE(IsBlue(160, 96));
    EXPECT_TRUE(IsRed(160, 105));
    for (int y = 71; y < 110; ++y) EXPECT_GT(std::max(At(160, y).r, At(160, y).b), 200) << y;
}

// A tiled sprite that fills the view covers every pixel whatever its box, the camera's size
// and turn, and the sprite's own turn and flip, and the copies continue its shifted picture.
// (Turns are quarter turns on screen: pieces turned by other angles meet with hairline seams in
// the software renderer, tiled or not.)
TEST_F(WorldRendering, TiledSpriteThatFillsTheViewCoversTheWholeScreen) {
    camera->SetOrthographicSize(4.5f);  // 20 pixels a unit
    camera->SetBackground(Color::Hex(0x00ff00));
    auto pattern = std::make_shared<Art>("Pattern");
    pattern->Rect({0, 0}, {1, 1}, kRed);
    pattern->Rect({1, 0}, {2, 1}, kBlue);
    Sprite& sprite = AddSprite("Backdrop", pattern, 0, {-1, -0.5f});
    sprite.SetTiled(true);
    sprite.SetFillsView(true);
    auto noBackground = [&](const char* what) {
        Render();
        int shown = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) shown += At(x, y).g > 128;
        }
        EXPECT_EQ(shown, 0) << what << ": pixels of the background show";
    };
    // The box covers x 140..180 and y 80..100; its copies go on red, blue, red, blue.
    noBackground("still");
    EXPECT_TRUE(IsRed(145, 90));
    EXPECT_TRUE(IsBlue(175, 90));
    EXPECT_TRUE(IsRed(185, 90)) << "the copy to the right starts red";
    EXPECT_TRUE(IsBlue(135, 90)) << "the copy to the left ends blue";
    EXPECT_TRUE(IsRed(145, 30)) << "copies above repeat the box";
    sprite.SetTextureOffset({0.5f, 0.25f});
    noBackground("shifted");
    EXPECT_TRUE(IsBlue(145, 90));
    EXPECT_TRUE(IsBlue(185, 90)) << "each copy shows the same shifted picture";

    struct Case {
        const char* what;
        float cameraSize, cameraAngle, spriteAngle;
        Vec2 scale;
        bool flip;
    };
    const Case cases[] = {
        {"zoomed out", 20, 0, 0, {1, 1}, false},
        {"zoomed in", 0.5f, 0, 0, {1, 1}, false},
        {"half-turned view", 4.5f, 180, 0, {1, 1}, false},
        {"turned box in a turned view", 6, 37, 37, {3, 0.5f}, false},
        {"box turned a quarter", 6, 0, 90, {3, 0.5f}, false},
        {"flipped and mirrored", 6, 0, 0, {2, -1}, true},
    };
    for (const Case& c : cases) {
        camera->SetOrthographicSize(c.cameraSize);
        cameraObject->transform.SetAngle(c.cameraAngle);
        sprite.Owner().transform.SetAngle(c.spriteAngle);
        sprite.Owner().transform.SetLocalScale({c.scale.x, c.scale.y, 1});
        sprite.SetFlipX(c.flip);
        noBackground(c.what);
    }

    // Its own box far off screen: the copies still cover the view.
    sprite.Owner().transform.SetPosition({500, -300, 0});
    noBackground("box off screen");

    // Without filling, the same box leaves the rest of the screen to the background.
    sprite.SetFillsView(false);
    Render();
    EXPECT_GT(At(2, 2).g, 128);
}

// A repeated tiled sprite stands beside itself only as often as it repeats: the row of copies
// ends where the repeats end on each side, every copy shows the same shifted picture, and only
// the copies on screen are drawn, however long the row.
TEST_F(WorldRendering, RepeatedTiledSpriteDrawsItsCopiesOnScreenAndNoMore) {
    camera->SetBackground(Color::Hex(0x00ff00));
    auto isBackground = [&](int x, int y) { return At(x, y).g > 128; };
    auto pattern = std::make_shared<Art>("Pattern");
    pattern->Rect({0, 0}, {1, 1}, kRed);
    pattern->Rect({1, 0}, {2, 1}, kBlue);
    Sprite& sprite = AddSprite("Row", pattern, 0, {-1, -0.5f});
    sprite.SetTiled(true);
    // The box covers x 150..170 and y 85..95; two copies to its left, three to its right and
    // one above: x 110..230, y 75..95.
    sprite.SetRepeats({2, 3, 0, 1});
    Render();
    EXPECT_TRUE(IsRed(112, 90)) << "the leftmost copy starts red";
    EXPECT_TRUE(IsBlue(228, 90)) << "the rightmost copy ends blue";
    EXPECT_TRUE(IsRed(192, 80)) << "the copy above the third on the right";
    EXPECT_TRUE(isBackground(107, 90)) << "nothing left of the leftmost copy";
    EXPECT_TRUE(isBackground(233, 90)) << "nothing right of the rightmost copy";
    EXPECT_TRUE(isBackground(160, 72)) << "one copy above, not two";
    EXPECT_TRUE(isBackground(160, 98)) << "no copy below";
    for (int x = 110; x < 230; ++x) {
        EXPECT_FALSE(isBackground(x, 90)) << "the copies meet without a gap at x " << x;
    }

    sprite.SetTextureOffset({0.5f, 0});
    Render();
    EXPECT_TRUE(IsBlue(112, 90)) << "each copy shows the same shifted picture";
    EXPECT_TRUE(IsRed(228, 90));

    // A long row: a view of 16 copies draws those (two pieces each, shifted) and not the rest.
    sprite.SetRepeats({0, 100000, 0, 0});
    cameraObject->transform.SetPosition({1000, 0, 0});
    context.ResetDrawCalls();
    Render();
    EXPECT_FALSE(isBackground(5, 90)) << "its own box far off screen, the copies still show";
    EXPECT_FALSE(isBackground(315, 90));
    EXPECT_LE(context.DrawCalls(), 2 * 17);

    // Past either end of the row nothing is drawn.
    for (const float x : {-20.0f, 200020.0f}) {
        cameraObject->transform.SetPosition({x, 0, 0});
        context.ResetDrawCalls();
        Render();
        EXPECT_EQ(context.DrawCalls(), 0) << "camera at x " << x;
        EXPECT_TRUE(isBackground(160, 90));
    }

    // Filling the view overrides the repeats.
    sprite.SetFillsView(true);
    Render();
    EXPECT_FALSE(isBackground(160, 90));
}

TEST_F(WorldRendering, ArtIsRasterisedOnceForManyFrames) {
    const ArtRef art = SquareArt(kWhite);
    AddSprite("A", art, 0, {-3, 0});
    AddSprite("B", art, 0, {3, 0});
    for (int frame = 0; frame < 10; ++frame) DrawWorld(scene, context);
    EXPECT_EQ(context.TextureCount(), 1u);
}

TEST_F(WorldRendering, CountsDrawCallsAndLeavesOutSpritesOffScreen) {
    AddSprite("A", SquareArt(kWhite), 0, {-3, 0});
    AddSprite("B", SquareArt(kWhite), 0, {3, 0});
    AddSprite("C", SquareArt(kWhite), 0, {0, 3});
    AddSprite("Far", SquareArt(kWhite), 0, {500, 0});
    DrawWorld(scene, context);
    EXPECT_EQ(context.DrawCalls(), 3);
    DrawWorld(scene, context);
    EXPECT_EQ(context.DrawCalls(), 6);
    context.ResetDrawCalls();
    EXPECT_EQ(context.DrawCalls(), 0);
    // The far one was never even rasterised.
    EXPECT_EQ(context.TextureCount(), 3u);
}

TEST_F(WorldRendering, KeptListServesEveryFrame) {
    WorldRenderer renderer;
    AddSprite("A", SquareArt(kWhite));
    AddSprite("B", SquareArt(kWhite));
    renderer.Draw(scene, context);
    EXPECT_EQ(renderer.LastGathered(), 2u);
    scene.FindByName("A")->SetActive(false);
    renderer.Draw(scene, context);
    EXPECT_EQ(renderer.LastGathered(), 1u);
}

TEST_F(WorldRendering, WritesAScreenshot) {
    AddSprite("Square", SquareArt(kWhite));
    Render();
    const std::string file = ::testing::TempDir() + "oy_world_renderer.png";
    std::remove(file.c_str());
    ASSERT_TRUE(target.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(file.c_str());

    EXPECT_FALSE(target.SavePng("/nonexistent-folder/shot.png"));
}

// A picture that no sprite shows any more (a scene was unloaded, a sprite changed its art) has
// its texture freed within kSweepEvery frames, while the one on screen is kept.
TEST_F(WorldRendering, FramesFreeTheTexturesOfArtsNoLongerShown) {
    Sprite& sprite = AddSprite("Square", SquareArt(kWhite));
    SceneRenderer renderer;
    renderer.Draw(scene, context);
    ASSERT_EQ(context.TextureCount(), 1u);
    sprite.SetArt(SquareArt(kRed));
    for (int i = 0; i < SceneRenderer::kSweepEvery; ++i) renderer.Draw(scene, context);
    EXPECT_EQ(context.TextureCount(), 1u);
    Render();
    EXPECT_TRUE(IsRed(160, 90));
}

}  // namespace
}  // namespace oy
