#include "scenes/art/kit/PartsKit.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/ArtProbe.hpp"

namespace oy {
namespace {

constexpr float kTolerance = 1e-4f;

// A part must stay inside the box it is given: the pictures put them edge to edge (stripes
// along a deck, a truss between a tower and a rocket's hull).
TEST(PartsKit, PartsStayInsideTheirBoxes) {
    struct Case {
        std::string name;
        Art art;
        Vec2 lo, hi;
    };
    Case cases[] = {
        {"wide stripe", Art("Stripe"), {-3.5f, -0.5f}, {-1.15f, -0.36f}},
        {"short stripe", Art("Stripe"), {0.1f, 0.035f}, {0.4f, 0.095f}},
        {"truss", Art("Truss"), {-2.25f, -0.12f}, {0, 0.12f}},
        // Without chords, the webs' round ends reach half a web beyond the depth.
        {"crossed truss without chords", Art("Lattice"), {-0.5825f, 0}, {0.5825f, 14}},
    };
    PartsKit::HazardStripe(cases[0].art, cases[0].lo, cases[0].hi);
    PartsKit::HazardStripe(cases[1].art, cases[1].lo, cases[1].hi);
    PartsKit::Truss(cases[2].art, {-2.25f, 0}, {0, 0}, 0.24f, 8,
                    {0.06f, 0.035f, Color::White(), Color::Black(), false, true});
    PartsKit::Truss(cases[3].art, {0, 0}, {0, 14}, 1.1f, 13,
                    {0, 0.065f, Color::White(), Color::Black(), true, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.art.Min().x, c.lo.x - kTolerance);
        EXPECT_GE(c.art.Min().y, c.lo.y - kTolerance);
        EXPECT_LE(c.art.Max().x, c.hi.x + kTolerance);
        EXPECT_LE(c.art.Max().y, c.hi.y + kTolerance);
        // ...and fill it.
        EXPECT_NEAR(c.art.Min().x, c.lo.x, 0.05f);
        EXPECT_NEAR(c.art.Max().x, c.hi.x, 0.05f);
        EXPECT_NEAR(c.art.Min().y, c.lo.y, 0.05f);
        EXPECT_NEAR(c.art.Max().y, c.hi.y, 0.05f);
    }
}

TEST(PartsKit, HazardStripesAlternateYellowAndBlack) {
    Art art("Stripe");
    const Vec2 lo{0, 0}, hi{4, 0.5f};
    PartsKit::HazardStripe(art, lo, hi);
    const ArtImage image = RasterizeArt(art, 32);
    int yellow = 0, black = 0, changes = 0;
    bool wasYellow = false;
    for (float x = 0.02f; x < 3.98f; x += 1.0f / 32) {
        const test::ArtPixel p = test::PixelAt(image, {x, 0.25f});
        const bool isYellow = p.r > 200 && p.g > 150 && p.b < 100;
        const bool isBlack = p.r < 60 && p.g < 60 && p.b < 60;
        yellow += isYellow;
        black += isBlack;
        if (x > 0.02f && (isYellow || isBlack) && isYellow != wasYellow) ++changes;
        if (isYellow || isBlack) wasYellow = isYellow;
    }
    // Both colours in about equal shares, a stripe every 1.1 units (2.2 times the height).
    EXPECT_GT(yellow, 30);
    EXPECT_GT(black, 30);
    EXPECT_GE(changes, 6);
}

TEST(PartsKit, ArcRunsFromItsFirstAngleToItsLast) {
    const std::vector<Vec2> arc = PartsKit::Arc({1, 2}, 3, 90, 180, 6);
    ASSERT_EQ(arc.size(), 7u);
    EXPECT_NEAR(arc.front().x, 1, kTolerance);
    EXPECT_NEAR(arc.front().y, 5, kTolerance);
    EXPECT_NEAR(arc.back().x, -2, kTolerance);
    EXPECT_NEAR(arc.back().y, 2, kTolerance);
    for (const Vec2 p : arc) EXPECT_NEAR((p - Vec2{1, 2}).Length(), 3, kTolerance);
}

}  // namespace
}  // namespace oy
