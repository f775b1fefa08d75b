#include "scenes/art/station/BuildSiteArt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "scenes/art/drone/DroneArt.hpp"
#include "support/ArtProbe.hpp"

namespace oy {
namespace {

using B = BuildSiteArt;

// ---- Sizes ---------------------------------------------------------------------------------

// The scene lays parts end to end by their sizes: a picture must not reach past its size, and
// a long part must reach both of its ends or a gap shows where parts meet.
TEST(BuildSiteArt, EveryPictureFillsItsSizeAndNoMore) {
    struct Case {
        std::string name;
        ArtRef art;
        Vec2 size;
        float reachAlong, reachAcross;  // the share of the size the picture must fill
    };
    const Vec2 drone{B::kBuildDroneSize, B::kBuildDroneSize};
    const std::vector<Case> cases = {
        {"rail", B::Rail(), {B::kRailLength, B::kRailDepth}, 1, 1},
        {"strut", B::Strut(), {B::kStrutLength, B::kStrutDepth}, 1, 1},
        {"brace", B::Brace(), {B::kBraceLength, B::kBraceDepth}, 1, 0.8f},
        {"joint", B::Joint(), {B::kJointSize, B::kJointSize}, 1, 1},
        {"sign", B::Sign(), B::kSignSize, 1, 1},
        {"pod module 0", B::PodModule(0), B::kPodSize, 1, 0.9f},
        {"pod module 1", B::PodModule(1), B::kPodSize, 1, 0.9f},
        {"pod module 2", B::PodModule(2), B::kPodSize, 1, 0.9f},
        {"fuel tank", B::FuelTank(), B::kFuelTankSize, 1, 0.95f},
        {"oxidiser tank", B::OxidiserTank(), B::kOxidiserTankSize, 1, 0.95f},
        {"docking box", B::DockingBox(), B::kDockingBoxSize, 1, 1},
        {"build drone", B::BuildDrone(), drone, 0.8f, 0.8f},
    };
    const float slack = 0.005f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 half = c.size * 0.5f;
        const Vec2 lo = c.art->Min(), hi = c.art->Max();
        EXPECT_GE(lo.x, -half.x - slack);
        EXPECT_GE(lo.y, -half.y - slack);
        EXPECT_LE(hi.x, half.x + slack);
        EXPECT_LE(hi.y, half.y + slack);
        EXPECT_LE(lo.x, -half.x * c.reachAlong + slack);
        EXPECT_GE(hi.x, half.x * c.reachAlong - slack);
        EXPECT_LE(lo.y, -half.y * c.reachAcross + slack);
        EXPECT_GE(hi.y, half.y * c.reachAcross - slack);
        // A solid picture, not an outline or a faint wash.
        const ArtImage image = RasterizeArt(*c.art, 30);
        const auto solid = std::count_if(image.pixels.begin(), image.pixels.end(),
                                         [](std::uint32_t p) { return (p >> 24) > 200; });
        EXPECT_GT(static_cast<double>(solid), 0.3 * static_cast<double>(image.pixels.size()));
    }
}

// ---- The pod modules -------------------------------------------------------------------------

TEST(BuildSiteArt, PodModulesCarryOrangeBlueAndGreenBands) {
    struct Case {
        int look;
        bool (*isBand)(const test::ArtPixel&);
    };
    const Case cases[] = {
        {0, [](const test::ArtPixel& p) { return p.r > 180 && p.g > 90 && p.b < 80; }},
        {1, [](const test::ArtPixel& p) { return p.b > 150 && p.b > p.r + 60; }},
        {2, [](const test::ArtPixel& p) { return p.g > 120 && p.g > p.r + 40 && p.g > p.b + 40; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        const ArtImage image = RasterizeArt(*B::PodModule(c.look), 30);
        int band = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) band += c.isBand(test::PixelAt(image, x, y));
        }
        // Two bands round the hull: a good few hundred pixels at this size, not a speck.
        EXPECT_GT(band, 200);
    }
    // A look past the three picks one of them rather than reading past the colours.
    EXPECT_EQ(B::PodModule(4)->Name(), B::PodModule(1)->Name());
    EXPECT_EQ(B::PodModule(-1)->Name(), B::PodModule(2)->Name());
}

// ---- The build drone -------------------------------------------------------------------------

// The thruster flames start at the nozzle exits and blow outwards and down: the exits must be
// on the picture's edge, solid just inside and clear beyond, where the flame is drawn.
TEST(BuildSiteArt, BuildDroneNozzleExitsLieOnItsEdge) {
    const ArtImage image = RasterizeArt(*B::BuildDrone(), 60);
    for (float s : {-1.0f, 1.0f}) {
        SCOPED_TRACE(s);
        const Vec2 exit{s * B::kBuildDroneNozzle.x, B::kBuildDroneNozzle.y};
        const Vec2 out = Vec2{s, -1} * (1 / std::sqrt(2.0f));
        EXPECT_GT(test::PixelAt(image, exit - out * 0.04f).a, 200);
        for (float d = 0.04f; d < 0.3f; d += 0.02f) {
            EXPECT_LT(test::PixelAt(image, exit + out * d).a, 40) << "at " << d;
        }
    }
}

// ---- The payload -----------------------------------------------------------------------------

// With its door closed, the set-down payload is the one the drone carried: the same outline,
// and the same face, band and grapple block, on the door as round it.
TEST(BuildSiteArt, PayloadBodyAndClosedDoorMakeTheCarriedPayload) {
    Art closed("Closed");
    test::AddArt(closed, *B::PayloadBody(), {0, 0});
    test::AddArt(closed, *B::PayloadDoor(), {0, 0});
    const ArtRef carried = DroneArt::CarriedPicture(DroneArt::Carried::Payload);
    const ArtImage ours = RasterizeArt(closed, 60), theirs = RasterizeArt(*carried, 60);
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    int outlineDiffers = 0;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        outlineDiffers +=
            std::abs(test::Unpack(ours.pixels[i]).a - test::Unpack(theirs.pixels[i]).a) > 2;
    }
    EXPECT_EQ(outlineDiffers, 0);
    const Vec2 points[] = {
        {0.4f, -0.03f},  {-0.4f, -0.03f}, {0.1f, -0.03f},  // the band, beside and on the door
        {0.4f, 0.25f},   {-0.4f, -0.48f}, {0.05f, 0.2f},   // the face
        {-0.1f, -0.48f}, {0.1f, 0.41f},   {0, 0.53f},      // below, above the door; the block
    };
    for (const Vec2 at : points) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        const test::ArtPixel a = test::PixelAt(ours, at), b = test::PixelAt(theirs, at);
        EXPECT_NEAR(a.r, b.r, 8);
        EXPECT_NEAR(a.g, b.g, 8);
        EXPECT_NEAR(a.b, b.b, 8);
    }
}

// The door must read as a panel of its own: once slid aside it uncovers a dark bay, and where
// it lies it covers that bay whole.
TEST(BuildSiteArt, PayloadDoorCoversADarkBayInTheBody) {
    const ArtImage body = RasterizeArt(*B::PayloadBody(), 60);
    const ArtRef door = B::PayloadDoor();
    const ArtImage panel = RasterizeArt(*door, 60);
    // Centred on the canister's origin, inside its face.
    EXPECT_NEAR(door->Min().x + door->Max().x, 0, 0.01f);
    EXPECT_NEAR(door->Min().y + door->Max().y, 0, 0.01f);
    int dark = 0, samples = 0;
    for (float x = door->Min().x + 0.05f; x < door->Max().x - 0.04f; x += 0.05f) {
        for (float y = door->Min().y + 0.05f; y < door->Max().y - 0.04f; y += 0.05f) {
            const test::ArtPixel bay = test::PixelAt(body, {x, y});
            ++samples;
            dark += bay.r + bay.g + bay.b < 3 * 90;
            EXPECT_EQ(test::PixelAt(panel, {x, y}).a, 255);
        }
    }
    // Most of the bay is in shadow (the folded cargo in it is lighter).
    EXPECT_GT(dark, samples / 3);
    // Beside the bay the body is the canister's white face.
    const test::ArtPixel face = test::PixelAt(body, {0.4f, 0.3f});
    EXPECT_GT(face.r + face.g + face.b, 3 * 200);
}

}  // namespace
}  // namespace oy
