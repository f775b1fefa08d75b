/*
 * Draws single images into a test canvas and judges them by a few chosen pixels, or by the number
 * of textures the canvas holds. The shape tests probe just inside and just outside corners, edges
 * and borders. The art tests use drawings with plain colours, so a probe tells how the drawing was
 * scaled, centred or tinted. Probe positions follow from the box given to Place, so the two have
 * to change together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.hpp"
#include "platform/render/Art.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

// Black is also what the canvas shows where nothing was drawn, so it stands for an open pixel
// below.
const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

// The box covers pixels 100 to 299 across and 100 to 219 down. With radius 20 the top left arc is
// centred on (120, 120): the probe at (101, 101) is about 27 away and stays open, while (110, 110)
// is about 14 away and is filled. Radius 0 must give a plain rectangle with all corners filled.
TEST(Image, RoundedCornersLeaveTheCornersOpenAndTheEdgesFilled) {
    for (const float radius : {0.0f, 20.0f}) {
        Scene scene("Image");
        Image& image = scene.CreateObject("Box").Add<Image>(Color::White());
        image.Place(Anchor::TopLeft, {100, 100}, {200, 120});
        image.SetCornerRadius(radius);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        const Rgb corners = radius > 0 ? kBlack : kWhite;
        EXPECT_EQ(canvas.At(101, 101), corners) << radius;
        EXPECT_EQ(canvas.At(298, 101), corners) << radius;
        EXPECT_EQ(canvas.At(101, 218), corners) << radius;
        EXPECT_EQ(canvas.At(298, 218), corners) << radius;
        // Edge midpoints and points just inside the arcs are filled.
        EXPECT_EQ(canvas.At(200, 100), kWhite) << radius;
        EXPECT_EQ(canvas.At(100, 160), kWhite) << radius;
        EXPECT_EQ(canvas.At(299, 160), kWhite) << radius;
        EXPECT_EQ(canvas.At(200, 219), kWhite) << radius;
        EXPECT_EQ(canvas.At(110, 110), kWhite) << radius;
        EXPECT_EQ(canvas.At(289, 209), kWhite) << radius;
        // The first pixels beyond the left and right edges: rounding must not make the box any
        // wider.
        EXPECT_EQ(canvas.At(99, 160), kBlack) << radius;
        EXPECT_EQ(canvas.At(300, 160), kBlack) << radius;
    }
}

TEST(Image, BorderRunsAlongTheEdgeAroundTheFill) {
    Scene scene("Image");
    Image& image = scene.CreateObject("Box").Add<Image>(Color{0, 0, 1, 1});
    image.Place(Anchor::TopLeft, {100, 100}, {200, 120});
    image.SetCornerRadius(16);
    // The border takes its 4 pixels from inside the box: rows 100 to 103 at the top are red, so y
    // = 101 hits it and y = 106 is already fill. On the right it takes columns 296 to 299.
    image.SetBorder(4, Color{1, 0, 0, 1});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(200, 101), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.At(298, 160), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.At(200, 106), (Rgb{0, 0, 255}));
    EXPECT_EQ(canvas.At(200, 160), (Rgb{0, 0, 255}));
    // The border follows the rounded corner, so this pixel, outside the arc of radius 16, stays
    // open.
    EXPECT_EQ(canvas.At(101, 101), kBlack);
}

// Rounded shapes of many sizes share one texture per radius: the output does not collect a
// texture for every size an animated panel or a gauge's fill passes through.
TEST(Image, RoundedRectanglesOfAnySizeShareTheirTextures) {
    Scene scene("Image");
    Image& image = scene.CreateObject("Box").Add<Image>(Color::White());
    image.SetCornerRadius(12);
    image.SetBorder(2, Color::Black());
    UiTestCanvas canvas;
    image.Place(Anchor::TopLeft, {10, 10}, {100, 60});
    canvas.Draw(scene);
    // Counted after the first draw, when the textures for this radius and border already exist.
    // Any growth after that comes from the new sizes alone.
    const std::size_t textures = canvas.Context().TextureCount();
    // Runs through 80 sizes, from 40 x 72 up to about 593 x 238, so even one extra texture per
    // size would show clearly.
    for (int size = 40; size < 600; size += 7) {
        image.Place(Anchor::TopLeft, {10, 10},
                    {static_cast<float>(size), 60 + static_cast<float>(size) * 0.3f});
        canvas.Draw(scene);
    }
    EXPECT_EQ(canvas.Context().TextureCount(), textures);
}

TEST(Image, ArtIsFittedToTheBox) {
    // Left half red, right half blue, 10 x 10 art units.
    auto art = std::make_shared<Art>("halves");
    art->Rect({0, 0}, {5, 10}, Color{1, 0, 0, 1}).Rect({5, 0}, {10, 10}, Color{0, 0, 1, 1});
    // Both scenes below draw this same art, so only the image's settings differ between them.
    const ArtRef shared = art;
    {
        // By default the art stretches to fill the box: 10 units over 400 pixels make 40 pixels a
        // unit across, but only 10 down. The colours meet at 100 + 5 x 40 = 300, and the probes at
        // 290 and 310 sit on either side.
        Scene scene("Image");
        scene.CreateObject("Pic")
            .Add<Image>(Color::White(), shared)
            .Place(Anchor::TopLeft, {100, 100}, {400, 100});
        UiTestCanvas canvas;
        canvas.Draw(scene);
        EXPECT_TRUE(test::Near(canvas.At(110, 150), {255, 0, 0}, 8));
        EXPECT_TRUE(test::Near(canvas.At(290, 150), {255, 0, 0}, 8));
        EXPECT_TRUE(test::Near(canvas.At(310, 150), {0, 0, 255}, 8));
        EXPECT_TRUE(test::Near(canvas.At(490, 150), {0, 0, 255}, 8));
        EXPECT_EQ(canvas.At(95, 150), kBlack);
        EXPECT_EQ(canvas.At(505, 150), kBlack);
        EXPECT_EQ(canvas.At(300, 95), kBlack);
    }
    {
        // Keeping the aspect: a square art in a wide box stands in its middle.
        Scene scene("Image");
        Image& image = scene.CreateObject("Pic").Add<Image>(Color{1, 1, 1, 1}, shared);
        image.Place(Anchor::TopLeft, {100, 100}, {400, 100});
        // The smaller scale, 10 pixels a unit, now applies both ways. The art becomes 100 x 100
        // and is centred at x 250 to 350, which leaves 140 and 460 empty.
        image.SetKeepsAspect(true);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        EXPECT_EQ(canvas.At(140, 150), kBlack);
        EXPECT_TRUE(test::Near(canvas.At(260, 150), {255, 0, 0}, 8));
        EXPECT_TRUE(test::Near(canvas.At(340, 150), {0, 0, 255}, 8));
        EXPECT_EQ(canvas.At(460, 150), kBlack);
    }
}

TEST(Image, ColourTintsTheArt) {
    auto art = std::make_shared<Art>("white");
    // White art comes out in the tint itself; untinted, the probe would read white.
    art->Rect({0, 0}, {10, 10}, Color::White());
    Scene scene("Image");
    scene.CreateObject("Pic")
        .Add<Image>(Color{0, 1, 0, 1}, ArtRef(art))
        .Place(Anchor::TopLeft, {100, 100}, {100, 100});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    EXPECT_TRUE(test::Near(canvas.At(150, 150), {0, 255, 0}, 4));
}

}  // namespace
}  // namespace oy
