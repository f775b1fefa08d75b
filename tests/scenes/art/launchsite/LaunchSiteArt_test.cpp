#include "scenes/art/launchsite/LaunchSiteArt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/ArtProbe.hpp"

namespace oy {
namespace {

using L = LaunchSiteArt;

// ---- Where each piece stands --------------------------------------------------------------

TEST(LaunchSiteArt, EveryPieceFillsItsPlaceAndNoMore) {
    const float tower = L::kTowerTop - L::kDeckY;
    const float deck = L::kDeckY;
    const float mountBottom = L::kDeckY + L::kBedTop;
    struct Case {
        std::string name;
        ArtRef art;
        Vec2 lo, hi;            // nothing outside this box...
        Vec2 reachLo, reachHi;  // ...and something at least this far out
    };
    std::vector<Case> cases = {
        {"tower",
         L::ServiceTower(),
         {-L::kTowerHalfWidth, 0},
         {L::kTowerHalfWidth, tower + 3},
         {-L::kTowerHalfWidth, 0},
         {L::kTowerHalfWidth, tower}},
        {"clamp", L::LaunchClamp(0.7f), {-0.15f, -0.2f}, {0.7f, 0.2f}, {0, -0.15f}, {0.7f, 0.15f}},
        {"pad with mount",
         L::PadBaseWithMount(),
         {-5, deck - 1.5f},
         {5, 0},
         {-3, deck - 1},
         {3, 0}},
        {"empty pad",
         L::PadBaseEmpty(),
         {-5, deck - 1.5f},
         {5, mountBottom},
         {-3, deck - 1},
         {3, mountBottom}},
        {"carried mount",
         L::CarriedMount(),
         {-L::kMountHalfWidth, mountBottom},
         {L::kMountHalfWidth, 0},
         {-L::kMountHalfWidth, mountBottom},
         {L::kMountHalfWidth, 0}},
        {"transporter",
         L::TransporterChassis(),
         {-2.5f, -L::kBedTop},
         {2.5f, 1.0f},
         {-1.7f, -0.45f},
         {1.7f, 0}},
        {"wheel",
         L::TransporterWheel(),
         {-L::kWheelRadius, -L::kWheelRadius},
         {L::kWheelRadius, L::kWheelRadius},
         {-L::kWheelRadius, -L::kWheelRadius},
         {L::kWheelRadius, L::kWheelRadius}},
        {"track", L::Track(), {0, -0.4f}, {L::kTrackLength, 0}, {0, -0.2f}, {L::kTrackLength, 0}},
        {"exhaust billow", L::ExhaustBillow(), {-5.5f, -1}, {5.5f, 4}, {-4.5f, 0}, {4.5f, 2}},
    };
    // The arms and walkways reach the length of the arm to the left and their head to the
    // right, whatever the head, at their documented height.
    for (float head : {0.24f, 0.39f, 0.54f}) {
        const std::string at = " with head " + std::to_string(head);
        cases.push_back({"fuel arm" + at,
                         L::FuelArm(head),
                         {-L::kArmLength, -0.2f},
                         {head, 0.2f},
                         {-L::kArmLength, -0.12f},
                         {head, 0.12f}});
        cases.push_back({"astronaut walkway" + at,
                         L::AstronautWalkway(head),
                         {-L::kArmLength, -0.4f},
                         {head, 0.4f},
                         {-L::kArmLength, -0.3f},
                         {head, 0.3f}});
        cases.push_back({"top walkway" + at,
                         L::TopWalkway(head),
                         {-L::kArmLength, -0.2f},
                         {head, 0.2f},
                         {-L::kArmLength, -0.15f},
                         {head, 0.15f}});
    }
    const float slack = 0.005f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 lo = c.art->Min(), hi = c.art->Max();
        EXPECT_GE(lo.x, c.lo.x - slack);
        EXPECT_GE(lo.y, c.lo.y - slack);
        EXPECT_LE(hi.x, c.hi.x + slack);
        EXPECT_LE(hi.y, c.hi.y + slack);
        EXPECT_LE(lo.x, c.reachLo.x + slack);
        EXPECT_LE(lo.y, c.reachLo.y + slack);
        EXPECT_GE(hi.x, c.reachHi.x - slack);
        EXPECT_GE(hi.y, c.reachHi.y - slack);
        // A real picture, not an empty box: a good part of it is solid.
        const ArtImage image = RasterizeArt(*c.art, 32);
        const auto solid = std::count_if(image.pixels.begin(), image.pixels.end(),
                                         [](std::uint32_t p) { return (p >> 24) > 200; });
        EXPECT_GT(static_cast<double>(solid), 0.1 * static_cast<double>(image.pixels.size()));
    }
}

TEST(LaunchSiteArt, TheCarriedMountIsTheMountOfThePad) {
    // When the transporter arrives, the pad with its mount takes the place of the empty pad and
    // the mount the transporter brought: the picture must not change.
    Art swapped("Swapped");
    test::AddArt(swapped, *L::PadBaseEmpty(), {0, 0});
    test::AddArt(swapped, *L::CarriedMount(), {0, 0});
    const ArtRef pad = L::PadBaseWithMount();
    const ArtImage before = RasterizeArt(swapped, 48), after = RasterizeArt(*pad, 48);
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);
    int differing = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        const test::ArtPixel a = test::Unpack(before.pixels[i]), b = test::Unpack(after.pixels[i]);
        differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 ||
                     std::abs(a.b - b.b) > 1 || std::abs(a.a - b.a) > 1;
    }
    EXPECT_EQ(differing, 0);
    // The mount is there at all: solid under the rocket's nozzles, clear where it has gone.
    const ArtImage empty = RasterizeArt(*L::PadBaseEmpty(), 48);
    EXPECT_EQ(test::PixelAt(after, {0.9f, -0.1f}).a, 255);
    EXPECT_EQ(test::PixelAt(empty, {0.9f, -0.1f}).a, 0);
}

}  // namespace
}  // namespace oy
