/*
 * Builds small vector drawings, rasterizes them at a chosen number of pixels per unit and compares
 * single pixels with values worked out from the geometry. The first tests check the builder's
 * bounding box and stored elements; the rest check coverage, colour blending, paint order and
 * halving of the finished image. Art space has y pointing up while image rows run from the top
 * down, and the point-based PixelAt converts between them. Colours are read as straight alpha, so
 * a partly covered pixel is expected to keep its full hue.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Art.hpp"

namespace oy {
namespace {

// Channels are signed ints, so tests can compare them without wrap-around and -1 can mark a pixel
// outside the image.
struct Rgba {
    int r, g, b, a;
};

// Red sits in the lowest byte and alpha in the highest, so 0xff0000ff is opaque red.
Rgba Unpack(std::uint32_t p) {
    return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>((p >> 16) & 0xff), static_cast<int>(p >> 24)};
}

Rgba PixelAt(const ArtImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        // ADD_FAILURE marks the test as failed but does not end it, so a value still has to be
        // returned. The failure stands even if a later check happens to accept -1.
        ADD_FAILURE() << "pixel " << x << ", " << y << " lies outside the " << image.width << "x"
                      << image.height << " image";
        return {-1, -1, -1, -1};
    }
    return Unpack(image.pixels[static_cast<std::size_t>(y) * image.width + x]);
}

// The pixel whose area holds an art-space point.
Rgba PixelAt(const ArtImage& image, Vec2 art) {
    // Floor, not a plain cast: a point half a pixel left of the image gives -1 and is reported,
    // where truncation would give column 0.
    const int x = static_cast<int>(std::floor((art.x - image.min.x) * image.pixelsPerUnit));
    const int row = static_cast<int>(std::floor((art.y - image.min.y) * image.pixelsPerUnit));
    // Flips the row counted from the bottom. With min.y 1.9, 10 pixels a unit and height 12, y =
    // 2.05 is row 1 from the bottom and row 10 from the top.
    return PixelAt(image, x, image.height - 1 - row);
}

TEST(ArtBuilder, BoxHoldsEveryElementWithItsRadiusAndWidth) {
    Art art("Box");
    art.Rect({0, 0}, {1, 2}, Color::White())
        .Circle({3, 0}, 0.5f, Color::White())
        .Line({0, -1}, {1, -1}, 0.4f, Color::White())
        .Glow({-1, 1}, 2, Color::White());
    // The glow sets the left and top limits (-1 - 2 and 1 + 2), the line's half width the bottom
    // (-1 - 0.2) and the circle the right (3 + 0.5).
    EXPECT_FLOAT_EQ(art.Min().x, -3);
    EXPECT_FLOAT_EQ(art.Min().y, -1.2f);
    EXPECT_FLOAT_EQ(art.Max().x, 3.5f);
    EXPECT_FLOAT_EQ(art.Max().y, 3);
    ASSERT_EQ(art.Elements().size(), 4u);
    EXPECT_EQ(art.Elements()[1].kind, ArtElement::Kind::Circle);
    // A line is given by its full width but stores half of it as its radius.
    EXPECT_FLOAT_EQ(art.Elements()[2].radius, 0.2f);
}

TEST(ArtBuilder, GradientRectHasTopAndBottomCorners) {
    Art art("Sky");
    // The first colour belongs to the top edge, the second to the bottom.
    art.Rect({0, 0}, {2, 1}, Color::Hex(0x000010), Color::Hex(0x80c0ff));
    const auto& corners = art.Elements()[0].vertices;
    ASSERT_EQ(corners.size(), 4u);
    for (const ArtVertex& v : corners) {
        EXPECT_EQ(v.color, v.position.y > 0.5f ? Color::Hex(0x000010) : Color::Hex(0x80c0ff));
    }
}

TEST(ArtRaster, ImageHoldsTheBoxAndAOnePixelMargin) {
    Art art("Box");
    art.Rect({-1, 2}, {1.5f, 3}, Color::White());
    const ArtImage image = RasterizeArt(art, 10);
    EXPECT_EQ(image.width, 25 + 2 * kArtImageMargin);
    EXPECT_EQ(image.height, 10 + 2 * kArtImageMargin);
    // One margin pixel is 0.1 units here, so the image starts at -1 - 0.1. These two checks fix
    // the margin at one pixel, while the sizes above follow the constant.
    EXPECT_FLOAT_EQ(image.min.x, -1.1f);
    EXPECT_FLOAT_EQ(image.min.y, 1.9f);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
    // The margin is clear, the box full.
    EXPECT_EQ(PixelAt(image, 0, 0).a, 0);
    EXPECT_EQ(PixelAt(image, image.width - 1, image.height - 1).a, 0);
    EXPECT_EQ(PixelAt(image, 1, 1).a, 255);
    EXPECT_EQ(PixelAt(image, image.width - 2, image.height - 2).a, 255);
}

TEST(ArtRaster, RedSquareIsRedInsideClearOutsideAndSoftAtItsEdges) {
    Art art("Square");
    // A clear shape paints nothing but still widens the bounding box: 2 units at 10 pixels plus
    // the margins make 22.
    art.Rect({-1, -1}, {1, 1}, Color::Clear());  // room around the square
    art.Rect({-0.25f, -0.25f}, {0.25f, 0.25f}, Color::Hex(0xff0000));
    // At 10 pixels a unit the square's edges run through the middle of pixel columns 8 and 13.
    const ArtImage image = RasterizeArt(art, 10);
    ASSERT_EQ(image.width, 22);

    const Rgba inside = PixelAt(image, 11, 11);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(PixelAt(image, 3, 3).a, 0);
    EXPECT_EQ(PixelAt(image, 18, 11).a, 0);

    for (const Rgba edge : {PixelAt(image, 8, 11), PixelAt(image, 13, 11), PixelAt(image, 11, 8),
                            PixelAt(image, 11, 13)}) {
        EXPECT_NEAR(edge.a, 128, 3);
        // Straight alpha: a half-covered pixel is still fully red, not darkened.
        EXPECT_EQ(edge.r, 255);
        EXPECT_EQ(edge.g, 0);
    }
    // A corner pixel is a quarter covered.
    EXPECT_NEAR(PixelAt(image, 8, 8).a, 64, 3);
    // Clear pixels next to the square carry its colour, so filtering does not darken the edge.
    const Rgba beside = PixelAt(image, 7, 11);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255);
    EXPECT_EQ(beside.g, 0);
}

TEST(ArtRaster, SlantedEdgeCoverageFollowsTheArea) {
    Art art("Wedge");
    art.Polygon({{0, 0}, {10, 0}, {10, 10}}, Color::White());
    const ArtImage image = RasterizeArt(art, 1);
    // Pixels the diagonal cuts in half are half covered; below it full, above it clear.
    for (int i = 1; i < 9; ++i) {
        const Vec2 onDiagonal{static_cast<float>(i) + 0.5f, static_cast<float>(i) + 0.5f};
        EXPECT_NEAR(PixelAt(image, onDiagonal).a, 128, 12) << i;
        EXPECT_EQ(PixelAt(image, onDiagonal + Vec2{1, 0}).a, 255) << i;
        EXPECT_EQ(PixelAt(image, onDiagonal + Vec2{-1, 0}).a, 0) << i;
    }
}

TEST(ArtRaster, CornerColoursBlendAcrossATriangle) {
    Art art("Rgb");
    art.Polygon(std::vector<ArtVertex>{
        {{0, 0}, {1, 0, 0, 1}}, {{1, 0}, {0, 1, 0, 1}}, {{0.5f, 1}, {0, 0, 1, 1}}});
    const ArtImage image = RasterizeArt(art, 100);
    const Rgba nearRed = PixelAt(image, {0.08f, 0.03f});
    const Rgba nearGreen = PixelAt(image, {0.92f, 0.03f});
    const Rgba nearBlue = PixelAt(image, {0.5f, 0.93f});
    // The centroid weighs the three corners equally, so each channel is 255 / 3 = 85.
    const Rgba middle = PixelAt(image, {0.5f, 0.333f});
    EXPECT_GT(nearRed.r, 200);
    EXPECT_LT(nearRed.g, 40);
    EXPECT_LT(nearRed.b, 40);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_LT(nearGreen.r, 40);
    EXPECT_GT(nearBlue.b, 200);
    EXPECT_LT(nearBlue.r, 40);
    for (int channel : {middle.r, middle.g, middle.b}) EXPECT_NEAR(channel, 85, 8);
    EXPECT_EQ(middle.a, 255);
}

TEST(ArtRaster, ColoursFadingToClearKeepTheirHue) {
    // Premultiplied interpolation: red fading out stays red instead of turning dark.
    Art art("Fade");
    art.Rect({0, 0}, {1, 1}, Color::Clear(), Color::Hex(0xff0000));
    const ArtImage image = RasterizeArt(art, 50);
    // Half way up, both premultiplied red and alpha are about one half, and dividing one by the
    // other gives full red again. One pixel row changes alpha by about 5, hence the tolerance.
    const Rgba half = PixelAt(image, {0.5f, 0.5f});
    EXPECT_NEAR(half.a, 128, 6);
    EXPECT_EQ(half.r, 255);
    EXPECT_EQ(half.g, 0);
}

TEST(ArtRaster, ConcaveOutlineLeavesItsNotchEmpty) {
    Art art("L");
    art.Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Color::Hex(0x00ff00));
    const ArtImage image = RasterizeArt(art, 20);
    // The notch is the square from (1, 1) to (2, 2). The points at 1.05 and 0.95 test close to its
    // edges, on either side.
    EXPECT_EQ(PixelAt(image, {1.5f, 1.5f}).a, 0);
    EXPECT_EQ(PixelAt(image, {1.05f, 1.95f}).a, 0);
    EXPECT_EQ(PixelAt(image, {0.5f, 1.5f}).a, 255);
    EXPECT_EQ(PixelAt(image, {1.5f, 0.5f}).a, 255);
    EXPECT_EQ(PixelAt(image, {0.95f, 0.95f}).a, 255);
}

TEST(ArtRaster, ConcaveOutlineWithCornerColoursInterpolatesInside) {
    Art art("L");
    const Color dark = Color::Hex(0x000000), light = Color::Hex(0xffffff);
    art.Polygon(std::vector<ArtVertex>{{{0, 0}, dark},
                                       {{2, 0}, dark},
                                       {{2, 1}, light},
                                       {{1, 1}, light},
                                       {{1, 2}, light},
                                       {{0, 2}, light}});
    const ArtImage image = RasterizeArt(art, 20);
    EXPECT_EQ(PixelAt(image, {1.5f, 1.5f}).a, 0);
    // Dark corners lie at y = 0 and light ones at 1 or 2. At y = 0.05 light weighs at most about
    // 0.05, or 13 of 255; at y = 1.9 it weighs at least 0.95, or 242, however the outline is cut
    // into triangles.
    EXPECT_LT(PixelAt(image, {1.8f, 0.05f}).r, 40);
    EXPECT_GT(PixelAt(image, {0.2f, 1.9f}).r, 215);
    EXPECT_GT(PixelAt(image, {1.9f, 0.95f}).r, 215);
}

TEST(ArtRaster, CircleGradientRunsFromCentreToRim) {
    Art art("Ball");
    art.Rect({-2, -2}, {2, 2}, Color::Clear());
    // At 50 pixels a unit the rim at x = 1.01 runs through the centre of a pixel.
    art.Circle({0, 0}, 1.01f, Color::White(), Color::Hex(0x0000ff));
    const ArtImage image = RasterizeArt(art, 50);
    // The 0.001 keeps the point off the border between two pixels, where rounding could pick
    // either one.
    const Rgba centre = PixelAt(image, {0.001f, 0.001f});
    // 0.95 / 1.01 is 94% of the way to the rim, which leaves red at about 15.
    const Rgba rim = PixelAt(image, {0.95f, 0.001f});
    EXPECT_GT(centre.r, 245);
    EXPECT_GT(centre.g, 245);
    EXPECT_EQ(centre.a, 255);
    EXPECT_LT(rim.r, 30);
    EXPECT_GT(rim.b, 245);
    EXPECT_EQ(rim.a, 255);
    // Half way out, half way between.
    EXPECT_NEAR(PixelAt(image, {0.001f, 0.5f}).r, 128, 10);
    // Outside the circle nothing; on the rim, half cover.
    EXPECT_EQ(PixelAt(image, {0.8f, 0.8f}).a, 0);
    EXPECT_NEAR(PixelAt(image, {1.01f, 0.001f}).a, 128, 8);
}

TEST(ArtRaster, GlowFallsOffWithDistance) {
    Art art("Glow");
    art.Glow({0, 0}, 1, Color::Hex(0xffcc00));
    const ArtImage image = RasterizeArt(art, 50);
    // Above the highest alpha, so the first sample passes and each later one must be strictly
    // fainter.
    int previous = 256;
    for (float d : {0.0f, 0.25f, 0.5f, 0.75f, 0.95f}) {
        const Rgba p = PixelAt(image, {d, 0.001f});
        EXPECT_LT(p.a, previous) << d;
        previous = p.a;
        // At 0.95 the falloff leaves about 0.05^2 * 255 = 0.6, which may round to 0; the colour is
        // then not checked.
        if (p.a > 0) {
            EXPECT_EQ(p.r, 255) << d;
            EXPECT_NEAR(p.g, 204, 2) << d;
        }
    }
    EXPECT_GT(PixelAt(image, {0.0f, 0.001f}).a, 240);
    EXPECT_NEAR(PixelAt(image, {0.5f, 0.001f}).a, 64, 6);  // (1 - 0.5)^2
    // Inside the glow's bounding square but 1.06 from its centre, so past the radius.
    EXPECT_EQ(PixelAt(image, {0.75f, 0.75f}).a, 0);
}

TEST(ArtRaster, LinesHaveRoundEnds) {
    Art art("Line");
    art.Rect({-1, -1}, {3, 1}, Color::Clear());  // room around the line
    art.Line({0, 0}, {2, 0}, 0.5f, Color::White());
    const ArtImage image = RasterizeArt(art, 50);
    EXPECT_EQ(PixelAt(image, {1, 0.15f}).a, 255);
    EXPECT_EQ(PixelAt(image, {1, 0.3f}).a, 0);
    EXPECT_EQ(PixelAt(image, {2.15f, 0.0f}).a, 255);  // the cap reaches past the end
    // Off the end by 0.2 both ways, this point is 0.28 from it, beyond the radius of 0.25; a
    // square cap would cover it.
    EXPECT_EQ(PixelAt(image, {2.2f, 0.2f}).a, 0);     // but it is round, not square
    EXPECT_EQ(PixelAt(image, {-0.2f, -0.2f}).a, 0);
}

TEST(ArtRaster, LaterElementsPaintOverEarlierOnes) {
    Art art("Layers");
    art.Rect({0, 0}, {2, 2}, Color::Hex(0xff0000));
    art.Circle({1, 1}, 0.5f, Color::Hex(0x0000ff, 0.5f));
    const ArtImage image = RasterizeArt(art, 20);
    // Half-opaque blue over opaque red gives half of each, and alpha stays full because the layer
    // below is opaque.
    const Rgba mixed = PixelAt(image, {1, 1});
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_EQ(PixelAt(image, {0.2f, 0.2f}).r, 255);
}

TEST(ArtRaster, TinyShapesFadeInsteadOfVanishing) {
    Art art("Specks");
    art.Rect({0, 0}, {10, 10}, Color::Clear());
    art.Circle({2.5f, 2.5f}, 0.2f, Color::White());
    art.Line({5, 5.5f}, {9, 5.5f}, 0.3f, Color::White());
    const ArtImage image = RasterizeArt(art, 1);
    const int dot = PixelAt(image, {2.5f, 2.5f}).a;
    EXPECT_GT(dot, 20);
    EXPECT_LT(dot, 120);
    const int hairline = PixelAt(image, {7, 5.5f}).a;
    EXPECT_GT(hairline, 40);
    EXPECT_LT(hairline, 120);
}

TEST(ArtRaster, TileBoxFillsEveryPixelOfAFullArt) {
    Art art("Backdrop");
    art.Rect({0, 0}, {3, 1}, Color::Hex(0x3080ff));
    // The size is given in pixels and no margin is added. The art is 3:1 but 90 x 31 is not: a
    // uniform 30 pixels a unit would fill only 30 of the 31 rows.
    const ArtImage image = RasterizeArtBox(art, 90, 31);
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 31);
    for (std::uint32_t p : image.pixels) ASSERT_EQ(Unpack(p).a, 255);
}

TEST(ArtRaster, HalvedImageKeepsColourCoverageAndPlace) {
    Art art("Square");
    art.Rect({0, 0}, {1, 1}, Color::Clear());
    art.Rect({0, 0}, {0.5f, 1}, Color::Hex(0xff8000));
    const ArtImage full = RasterizeArt(art, 41);  // odd size: 43 x 43
    const ArtImage half = HalveArtImage(full);
    // 43 / 2 rounds up to 22, so no column or row is lost. The lower-left corner stays in place,
    // which puts the extra half pixel at the right and the top.
    EXPECT_EQ(half.width, 22);
    EXPECT_EQ(half.height, 22);
    EXPECT_FLOAT_EQ(half.pixelsPerUnit, 20.5f);
    EXPECT_FLOAT_EQ(half.min.x, full.min.x);
    EXPECT_FLOAT_EQ(half.min.y, full.min.y);
    const Rgba left = PixelAt(half, {0.25f, 0.5f});
    EXPECT_EQ(left.a, 255);
    EXPECT_EQ(left.r, 255);
    EXPECT_NEAR(left.g, 128, 1);
    EXPECT_EQ(PixelAt(half, {0.9f, 0.5f}).a, 0);
    EXPECT_EQ(PixelAt(half, {0.9f, 0.5f}).r, 0);  // too far from the edge to carry its colour
    // Falls in column 11, which spans about 0.512 to 0.561 and so lies wholly past the edge at
    // 0.5. Its red is the colour carried into clear pixels, which halving has to keep.
    const Rgba beside = PixelAt(half, {0.52f, 0.5f});
    EXPECT_LT(beside.a, 255);
    EXPECT_EQ(beside.r, 255);
}

}  // namespace
}  // namespace oy
