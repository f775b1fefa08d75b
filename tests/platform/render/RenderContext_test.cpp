#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/RenderTestScene.hpp"

namespace oy {
namespace {

using RenderContextDrawing = test::RenderScene;

TEST(RenderContext, CanvasShowsAtLeastTheDesignSize) {
    RenderContext context(nullptr);
    context.SetOutputSize(1280, 720);
    EXPECT_FLOAT_EQ(context.CanvasScale(), 1);
    context.SetOutputSize(2400, 1080);  // a wide phone: more room left and right
    EXPECT_FLOAT_EQ(context.CanvasScale(), 1.5f);
    EXPECT_FLOAT_EQ(context.CanvasSize().x, 1600);
    EXPECT_FLOAT_EQ(context.CanvasSize().y, 720);
    context.SetOutputSize(1024, 768);  // a tablet: more room above and below
    EXPECT_FLOAT_EQ(context.CanvasScale(), 0.8f);
    EXPECT_FLOAT_EQ(context.CanvasSize().x, 1280);
    EXPECT_FLOAT_EQ(context.CanvasSize().y, 960);
}

// A smaller interface scale shows more of the canvas on the same output; the scale stays in its
// range, and a dip of a windowless output is a pixel.
TEST(RenderContext, InterfaceScaleShowsMoreCanvasAndStaysInRange) {
    RenderContext context(nullptr);
    context.SetOutputSize(1280, 720);
    RenderContext::SetInterfaceScale(0.8f);
    EXPECT_FLOAT_EQ(context.CanvasScale(), 0.8f);
    EXPECT_FLOAT_EQ(context.CanvasSize().x, 1600);
    EXPECT_FLOAT_EQ(context.CanvasSize().y, 900);
    EXPECT_FLOAT_EQ(context.CanvasPixelsPerDip(), 1.25f);
    context.SetOutputSize(1024, 768);  // 0.8 for the tablet's shape, 0.8 chosen
    EXPECT_FLOAT_EQ(context.CanvasPixelsPerDip(), 1.5625f);
    EXPECT_EQ(context.DipSize(), (Vec2{1024, 768}));

    const struct {
        float asked, kept;
    } cases[] = {{2.0f, 1.0f}, {0.1f, 0.8f}, {0.9f, 0.9f}, {std::nanf(""), 1.0f}};
    for (const auto& c : cases) {
        RenderContext::SetInterfaceScale(c.asked);
        EXPECT_FLOAT_EQ(RenderContext::InterfaceScale(), c.kept) << c.asked;
    }
    RenderContext::SetInterfaceScale(RenderContext::kDefaultInterfaceScale);
    const Vec2 phone = RenderContext::CanvasSizeFor({914, 411}, 1);  // a phone's dips
    EXPECT_NEAR(phone.x, 1601.2f, 0.1f);
    EXPECT_FLOAT_EQ(phone.y, 720);
}

TEST(RenderContext, ChoosesTextureResolutionWithinLimits) {
    Art unit("Unit");
    unit.Rect({0, 0}, {1, 1}, Color::White());
    EXPECT_FLOAT_EQ(RenderContext::ChoosePixelsPerUnit(unit), 64);
    Art rocket("Rocket");
    rocket.Rect({-0.5f, 0}, {0.5f, 5}, Color::White());
    EXPECT_FLOAT_EQ(RenderContext::ChoosePixelsPerUnit(rocket), 64);
    Art sky("Sky");
    sky.Rect({0, 0}, {3000, 100}, Color::White());
    EXPECT_LE(3000 * RenderContext::ChoosePixelsPerUnit(sky) + 2, 1024.001f);
    Art speck("Speck");
    speck.Circle({0, 0}, 0.1f, Color::White());
    EXPECT_NEAR(0.2f * RenderContext::ChoosePixelsPerUnit(speck), 64, 1e-3f);
    Art icon("Icon");
    icon.Rect({0, 0}, {56, 56}, Color::White()).SetPixelsPerUnit(2);
    EXPECT_FLOAT_EQ(RenderContext::ChoosePixelsPerUnit(icon), 2);
}

TEST_F(RenderContextDrawing, TextureOfAnArtCoversItsBox) {
    auto art = std::make_shared<Art>("Box");
    art->Rect({-1, 0}, {1, 4}, kWhite);
    const Texture& texture = context.TextureFor(art);
    ASSERT_NE(texture.native, nullptr);
    EXPECT_FLOAT_EQ(texture.pixelsPerUnit, 64);
    EXPECT_EQ(texture.width, 128 + 2);
    EXPECT_EQ(texture.height, 256 + 2);
    EXPECT_LE(texture.min.x, -1);
    EXPECT_GE(texture.max.y, 4);
    EXPECT_EQ(&context.TextureFor(art), &texture);
    EXPECT_EQ(context.TextureCount(), 1u);
}

// A scene that is unloaded leaves its arts' textures behind only until the next sweep; arts
// still in use (and their tiled copies) keep theirs.
TEST_F(RenderContextDrawing, UnusedArtsLoseTheirTexturesKeptOnesStay) {
    auto kept = std::make_shared<Art>("Kept");
    kept->Rect({0, 0}, {1, 1}, kWhite);
    auto dropped = std::make_shared<Art>("Dropped");
    dropped->Rect({0, 0}, {2, 1}, kWhite);
    auto droppedTile = std::make_shared<Art>("DroppedTile");
    droppedTile->Rect({0, 0}, {1, 2}, kWhite);
    context.TextureFor(kept);
    context.TileTextureFor(kept);
    context.TextureFor(dropped);
    context.TileTextureFor(droppedTile);
    ASSERT_EQ(context.TextureCount(), 4u);

    EXPECT_EQ(context.ReleaseUnusedTextures(), 0u);  // all still held here
    dropped.reset();
    droppedTile.reset();
    EXPECT_EQ(context.ReleaseUnusedTextures(), 2u);
    EXPECT_EQ(context.TextureCount(), 2u);
    ASSERT_NE(context.TextureFor(kept).native, nullptr);
    EXPECT_EQ(context.TextureCount(), 2u);  // not made again
}

// Every texture made counts until it is released, whoever holds it: an art's with its halved
// copies, and one made from pixels; releasing twice does not count twice.
TEST_F(RenderContextDrawing, CountsLiveTexturesAndTheirBytes) {
    EXPECT_EQ(context.LiveTextures(), 0u);
    EXPECT_EQ(context.TextureBytes(), 0u);
    std::vector<std::uint32_t> white(16 * 8, 0xffffffffu);
    Texture texture = context.MakeTexture(white.data(), 16, 8);
    EXPECT_EQ(context.LiveTextures(), 1u);
    EXPECT_EQ(context.TextureBytes(), 16u * 8u * 4u);

    ArtRef art = test::SquareArt(kWhite);
    const Texture& full = context.TextureFor(art);
    EXPECT_GT(context.LiveTextures(), 2u);  // halved copies down to a few pixels
    EXPECT_GT(context.TextureBytes(), 16u * 8u * 4u + static_cast<std::size_t>(full.width) *
                                                          static_cast<std::size_t>(full.height) *
                                                          4);
    art.reset();
    context.ReleaseUnusedTextures();
    EXPECT_EQ(context.LiveTextures(), 1u);
    EXPECT_EQ(context.TextureBytes(), 16u * 8u * 4u);

    context.Release(texture);
    context.Release(texture);
    EXPECT_EQ(context.LiveTextures(), 0u);
    EXPECT_EQ(context.TextureBytes(), 0u);
}

// An art drawn both whole and as a tile is held by both of the context's caches; once nothing
// else holds it, one sweep frees both.
TEST_F(RenderContextDrawing, FreesAnArtDrawnWholeAndTiledOnceNothingElseHoldsIt) {
    ArtRef art = test::SquareArt(kWhite);
    context.TextureFor(art);
    context.TileTextureFor(art);
    ASSERT_GT(context.LiveTextures(), 0u);
    ASSERT_EQ(context.ReleaseUnusedTextures(), 0u);  // still held here
    art.reset();
    EXPECT_EQ(context.ReleaseUnusedTextures(), 2u);
    EXPECT_EQ(context.LiveTextures(), 0u);
    EXPECT_EQ(context.TextureBytes(), 0u);
    EXPECT_EQ(context.TextureCount(), 0u);
}

TEST_F(RenderContextDrawing, DrawsTurnedTintedQuadsAndCountsThem) {
    std::vector<std::uint32_t> white(16 * 16, 0xffffffffu);
    Texture texture = context.MakeTexture(white.data(), 16, 16);
    ASSERT_NE(texture.native, nullptr);
    context.Clear(Color::Black());
    RenderContext::Quad quad;
    quad.center = {100, 50};
    quad.size = {40, 10};
    quad.angle = 90;
    quad.tint = {0, 1, 0, 1};
    context.Draw(texture, quad);
    context.FillRect({250, 20}, {20, 20}, {0, 0, 1, 1});
    EXPECT_EQ(context.DrawCalls(), 2);
    pixels = target.ReadPixels();
    EXPECT_GT(At(100, 35).g, 240);  // turned upright: 40 tall
    EXPECT_LT(At(115, 50).g, 10);
    EXPECT_GT(At(260, 30).b, 240);

    // Nothing to see: not drawn, not counted.
    quad.center = {-500, 50};
    context.Draw(texture, quad);
    quad.center = {100, 50};
    quad.tint.a = 0;
    context.Draw(texture, quad);
    EXPECT_EQ(context.DrawCalls(), 2);
    context.Release(texture);
    EXPECT_EQ(texture.native, nullptr);
}

TEST_F(RenderContextDrawing, SourceRectangleShowsPartOfATexture) {
    // Left half red, right half blue; draw only the right half.
    std::vector<std::uint32_t> pixelsIn(8 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) pixelsIn[y * 8 + x] = x < 4 ? 0xff0000ffu : 0xffff0000u;
    }
    Texture texture = context.MakeTexture(pixelsIn.data(), 8, 4);
    context.Clear(Color::Black());
    const float source[4] = {4, 0, 4, 4};
    RenderContext::Quad quad;
    quad.center = {160, 90};
    quad.size = {40, 40};
    quad.source = source;
    context.Draw(texture, quad);
    pixels = target.ReadPixels();
    EXPECT_TRUE(IsBlue(145, 90));
    EXPECT_TRUE(IsBlue(175, 90));
    context.Release(texture);
}

}  // namespace
}  // namespace oy
