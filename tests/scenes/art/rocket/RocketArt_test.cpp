#include "scenes/art/rocket/RocketArt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/art/drone/DroneArt.hpp"
#include "support/ArtProbe.hpp"

namespace oy {
namespace {

using test::AddArt;
using test::PixelAt;

constexpr float kPixelsPerUnit = 64;

// A part of the rocket and where its pivot stands in the rocket's frame.
struct Part {
    std::string name;
    ArtRef art;
    Vec2 at;
    float scale = 1;
};

Part StageOne() {
    return {"stage one", RocketArt::StageOne(), RocketArt::kStage1Centre};
}
Part StageTwo() {
    return {"stage two", RocketArt::StageTwo(), RocketArt::kStage2Centre};
}
Part Payload() {
    return {"payload", RocketArt::Payload(), RocketArt::kPayloadCentre};
}
Part Drone() {
    return {"drone", DroneArt::Drone(), RocketArt::kDroneSeat, RocketArt::kDroneScale};
}
Part FairingLeft() {
    const Vec2 c = RocketArt::kFairingCentre;
    return {"left fairing", RocketArt::FairingHalf(true), {-c.x, c.y}};
}
Part FairingRight() {
    return {"right fairing", RocketArt::FairingHalf(false), RocketArt::kFairingCentre};
}
Part Peak() {
    return {"peak", RocketArt::Peak(), RocketArt::kPeakCentre};
}

// The parts drawn over each other in the given order, in a fixed frame (so that pictures of
// different sets of parts line up pixel for pixel).
ArtImage Draw(const std::vector<Part>& parts) {
    Art rocket("Rocket");
    rocket.Rect({-2, -0.5f}, {2, 11.5f}, Color::Clear());
    for (const Part& part : parts) AddArt(rocket, *part.art, part.at, part.scale);
    return RasterizeArt(rocket, kPixelsPerUnit);
}

// The art-space height of the middle of an image row.
float RowY(const ArtImage& image, int row) {
    return image.min.y + (static_cast<float>(image.height - row) - 0.5f) / image.pixelsPerUnit;
}

TEST(RocketArt, PartsStackIntoOneHullWithoutGaps) {
    // Stage two always draws behind stage one; the other parts may come in either order.
    struct Order {
        const char* name;
        std::vector<Part> parts;
    };
    const Order orders[] = {
        {"peak last",
         {StageTwo(), StageOne(), Payload(), Drone(), FairingLeft(), FairingRight(), Peak()}},
        {"peak first",
         {StageTwo(), StageOne(), Peak(), Payload(), Drone(), FairingRight(), FairingLeft()}},
    };
    // Columns through the hull and how far up each stays inside it.
    struct Column {
        float x, from, to;
    };
    const Column columns[] = {{0, 0.01f, RocketArt::kPeakTop - 0.15f},
                              {-0.35f, 0.01f, 10.2f},
                              {0.35f, 0.01f, 10.2f},
                              {-0.7f, 1.0f, 9.1f},
                              {0.7f, 1.0f, 9.1f}};
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        const ArtImage image = Draw(order.parts);
        for (const Column& column : columns) {
            SCOPED_TRACE("x = " + std::to_string(column.x));
            int gaps = 0;
            for (float y = column.from; y < column.to; y += 1 / kPixelsPerUnit) {
                if (PixelAt(image, {column.x, y}).a < 255) {
                    if (++gaps < 4) ADD_FAILURE() << "see-through at y = " << y;
                }
            }
            EXPECT_EQ(gaps, 0);
        }
    }
}

TEST(RocketArt, ClosedPartsHideWhatTheyCarry) {
    struct Case {
        const char* name;
        std::vector<Part> with, without;
        float from, to;  // the heights where both pictures must be the same
    };
    const Case cases[] = {
        {"the payload and the drone inside the closed fairing",
         {StageTwo(), StageOne(), Payload(), Drone(), FairingLeft(), FairingRight(), Peak()},
         {StageTwo(), StageOne(), FairingLeft(), FairingRight(), Peak()},
         RocketArt::kStage2Top,
         11.5f},
        {"stage two's bells inside stage one's top",
         {StageTwo(), StageOne()},
         {StageOne()},
         -0.5f,
         RocketArt::kStage1Top - 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArtImage with = Draw(c.with), without = Draw(c.without);
        ASSERT_EQ(with.width, without.width);
        ASSERT_EQ(with.height, without.height);
        int differing = 0, compared = 0;
        for (int row = 0; row < with.height; ++row) {
            const float y = RowY(with, row);
            if (y < c.from + 1 / kPixelsPerUnit || y > c.to) continue;
            for (int x = 0; x < with.width; ++x) {
                ++compared;
                differing += !(test::PixelAt(with, x, row) == test::PixelAt(without, x, row));
            }
        }
        EXPECT_GT(compared, 0);
        EXPECT_EQ(differing, 0);
    }
    // The drone and the payload do draw something: the comparison above could fail.
    const ArtImage open = Draw({StageTwo(), StageOne(), Payload(), Drone()});
    EXPECT_EQ(PixelAt(open, {0, RocketArt::kDroneSeat.y}).a, 255);
    EXPECT_EQ(PixelAt(open, RocketArt::kPayloadCentre).a, 255);
}

TEST(RocketArt, EveryPartFillsItsShareOfTheRocket) {
    const float w = RocketArt::kHalfWidth, tolerance = 0.03f;
    struct Case {
        Part part;
        Vec2 lo, hi;
    };
    const Case cases[] = {
        {StageOne(), {-RocketArt::kFinReach, 0}, {RocketArt::kFinReach, RocketArt::kStage1Top}},
        {StageTwo(), {-w, RocketArt::kStage2NozzleY}, {w, RocketArt::kStage2Top}},
        {Payload(),
         {-RocketArt::kPayloadHalfWidth, RocketArt::kStage2Top},
         {RocketArt::kPayloadHalfWidth, RocketArt::kPayloadTop}},
        {FairingLeft(), {-w, RocketArt::kStage2Top}, {0, RocketArt::kFairingTop}},
        {FairingRight(), {0, RocketArt::kStage2Top}, {w, RocketArt::kFairingTop}},
        {Peak(), {-w, RocketArt::kFairingTop}, {w, RocketArt::kPeakTop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part.name);
        const Vec2 lo = c.part.at + c.part.art->Min(), hi = c.part.at + c.part.art->Max();
        // Inside its share, but for the hair by which it reaches under its neighbours...
        EXPECT_GE(lo.x, c.lo.x - tolerance);
        EXPECT_GE(lo.y, c.lo.y - tolerance);
        EXPECT_LE(hi.x, c.hi.x + tolerance);
        EXPECT_LE(hi.y, c.hi.y + tolerance);
        // ...and filling it: all its height, nearly all its width.
        EXPECT_NEAR(lo.y, c.lo.y, tolerance);
        EXPECT_NEAR(hi.y, c.hi.y, tolerance);
        EXPECT_GT(hi.x - lo.x, (c.hi.x - c.lo.x) * 0.9f);
        // Solid at the middle of its share.
        const ArtImage image = RasterizeArt(*c.part.art, kPixelsPerUnit);
        const Vec2 middle = (c.lo + c.hi) * 0.5f - c.part.at;
        EXPECT_EQ(PixelAt(image, middle).a, 255);
    }
}

TEST(RocketArt, EngineBellsOpenWhereTheFlamesStart) {
    struct Case {
        const char* name;
        Part part;
        const float* xs;
        float exitY;
    };
    const Case cases[] = {
        {"stage one", StageOne(), RocketArt::kStage1NozzleX, 0},
        {"stage two", StageTwo(), RocketArt::kStage2NozzleX, RocketArt::kStage2NozzleY}};
    for (const Case& c : cases) {
        const ArtImage image = RasterizeArt(*c.part.art, kPixelsPerUnit);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(c.name) + ", bell " + std::to_string(i));
            const Vec2 exit = Vec2{c.xs[i], c.exitY} - c.part.at;
            EXPECT_EQ(PixelAt(image, exit + Vec2{0, 0.02f}).a, 255);
            EXPECT_EQ(PixelAt(image, exit + Vec2{0, -0.03f}).a, 0);
        }
    }
}

}  // namespace
}  // namespace oy
