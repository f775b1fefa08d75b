/*
 * Checks on which side of its radar dot each target's label goes, or whether it is left out. Dots
 * are entered at index target number - 1, RadarLabelPlacer::Place turns them and the selected
 * number into sides, and the result is read back at the same index. The first test compares small
 * layouts with exact answers, which pins down the order of importance. The second rebuilds the
 * label rectangles of a dense crowd and checks only that they keep clear of each other and of the
 * dots.
 */
#include "scenes/game/RadarLabelPlacer.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace oy {
namespace {

using Side = RadarLabelPlacer::Side;

// Dots 14 across, every label 20 x 13: a label on the right spans x + 9 to x + 29.
constexpr float kDot = 14;
// The height decides the cases about lines: a label reaches 6.5 above and below its dot's centre,
// so dots 13 apart give labels that just touch, and dots 6 apart give labels that overlap by 7.
constexpr Vec2 kLabel{20, 13};

// Target numbers start at 1.
struct Shown {
    int number;
    Vec2 at;
};
// Only the targets listed here are checked; a case says nothing about the side of one it leaves
// out.
struct Expected {
    int number;
    Side side;
};
// A selected value of 0 means that no target is selected.
struct Case {
    std::string name;
    std::vector<Shown> shown;
    int selected;
    std::vector<Expected> expected;
};

// The array starts zeroed, so a target not listed stays unshown. Numbers must lie in 1 to
// target::kCount, because number - 1 is used as an index unchecked.
RadarLabelPlacer::Indicators Indicators(const std::vector<Shown>& shown) {
    RadarLabelPlacer::Indicators indicators{};
    for (const Shown& s : shown) {
        indicators[static_cast<std::size_t>(s.number - 1)] = {true, s.at, kLabel};
    }
    return indicators;
}

// Worked example for the dots at -20, 0 and 20. The middle label would span 9 to 29 on the right,
// over the dot at 13 to 27, and -29 to -9 on the left, over the dot at -27 to -13. Unselected, it
// is hidden. Selected, it is placed first and stays on the right in spite of the dot; the label of
// the dot at 20 then starts at 29, where it touches but does not overlap.
TEST(RadarLabelPlacer, LabelsNeverOverlapAndGoByImportance) {
    const int s1 = target::Satellite(1), s2 = target::Satellite(2), s3 = target::Satellite(3);
    const Case cases[] = {
        {"a lone dot is labelled on its right", {{s1, {0, 0}}}, 0, {{s1, Side::Right}}},
        {"apart, both on the right",
         {{target::kEarth, {0, 0}}, {s1, {0, 40}}},
         0,
         {{target::kEarth, Side::Right}, {s1, Side::Right}}},
        {"a dot to the right pushes the label to the left",
         {{target::kEarth, {0, 0}}, {s1, {25, 0}}},
         0,
         {{target::kEarth, Side::Left}, {s1, Side::Right}}},
        {"three on one spot: two sides, the third left out",
         {{s1, {0, 0}}, {s2, {0, 0}}, {s3, {0, 0}}},
         0,
         {{s1, Side::Right}, {s2, Side::Left}, {s3, Side::Hidden}}},
        {"the selected target is labelled first",
         {{s1, {0, 0}}, {s2, {0, 0}}, {s3, {0, 0}}},
         s3,
         {{s3, Side::Right}, {s1, Side::Left}, {s2, Side::Hidden}}},
        {"the ministation goes before the satellites, after the station",
         {{s1, {0, 0}}, {target::kMinistation, {0, 0}}, {target::kStation, {0, 0}}},
         0,
         {{target::kStation, Side::Right}, {target::kMinistation, Side::Left}, {s1, Side::Hidden}}},
        {"the selected target keeps its label between dots on both sides",
         {{s1, {-20, 0}}, {s2, {0, 0}}, {s3, {20, 0}}},
         s2,
         {{s2, Side::Right}, {s1, Side::Left}, {s3, Side::Right}}},
        {"between the same dots an unselected target has no label",
         {{s1, {-20, 0}}, {s2, {0, 0}}, {s3, {20, 0}}},
         0,
         {{s1, Side::Left}, {s2, Side::Hidden}, {s3, Side::Right}}},
        {"a number outside the targets selects nothing",
         {{s1, {0, 0}}, {s2, {0, 0}}, {s3, {0, 0}}},
         target::kCount + 1,
         {{s1, Side::Right}, {s2, Side::Left}, {s3, Side::Hidden}}},
        {"labels a line apart do not collide",
         {{s1, {0, 0}}, {s2, {0, 13}}},
         0,
         {{s1, Side::Right}, {s2, Side::Right}}},
        {"labels half a line apart do",
         {{s1, {-30, 0}}, {s2, {-30, 6}}},
         0,
         {{s1, Side::Right}, {s2, Side::Left}}},
        {"an unshown target has no label and takes no room",
         {{target::kEarth, {0, 0}}},
         0,
         {{target::kEarth, Side::Right}, {s1, Side::Hidden}}},
    };
    for (const Case& c : cases) {
        const RadarLabelPlacer::Sides sides =
            RadarLabelPlacer::Place(Indicators(c.shown), c.selected, kDot);
        for (const Expected& e : c.expected) {
            EXPECT_EQ(sides[static_cast<std::size_t>(e.number - 1)], e.side)
                << c.name << ", target " << e.number;
        }
    }
}

// A crowd of targets on a few pixels, as the junk field gives from afar: whatever is shown
// overlaps no other label, and none but the selected one's (drawn above the dots) any other dot.
TEST(RadarLabelPlacer, CrowdedFieldLeavesEveryShownLabelClear) {
    // Neither the first nor the last number, so the selected target has neighbours on both sides.
    constexpr int kSelected = 9;
    RadarLabelPlacer::Indicators indicators{};
    for (int n = 1; n <= target::kCount; ++n) {
        const auto i = static_cast<float>(n);
        // Neighbouring centres are only 3 and 2 apart while dots are 14 across, so dots overlap
        // heavily. The widths grow with the number, from 19 for target 1, so that labels of
        // unequal size are covered.
        indicators[static_cast<std::size_t>(n - 1)] = {true, {i * 3, i * 2}, {18 + i, 13}};
    }
    const RadarLabelPlacer::Sides sides = RadarLabelPlacer::Place(indicators, kSelected, kDot);
    struct Box {
        Vec2 min, max;
    };
    std::vector<std::pair<int, Box>> labels;
    for (int n = 1; n <= target::kCount; ++n) {
        const auto& ind = indicators[static_cast<std::size_t>(n - 1)];
        const Side side = sides[static_cast<std::size_t>(n - 1)];
        if (side == Side::Hidden) continue;
        // The distance from a dot's centre to the near edge of its label: half the dot plus the
        // gap. A label on the left must also step back by its own width.
        const float reach = kDot / 2 + RadarLabelPlacer::kLabelGap;
        const float x =
            side == Side::Right ? ind.centre.x + reach : ind.centre.x - reach - ind.labelSize.x;
        const float y = ind.centre.y - ind.labelSize.y / 2;
        labels.push_back({n, {{x, y}, {x + ind.labelSize.x, y + ind.labelSize.y}}});
    }
    EXPECT_NE(sides[kSelected - 1], Side::Hidden) << "the selected target keeps its label";
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    const auto overlap = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const auto& [n, box] : labels) {
        for (const auto& [m, other] : labels) {
            if (m != n) {
                EXPECT_FALSE(overlap(box, other)) << n << " over " << m;
            }
        }
        for (int m = 1; m <= target::kCount; ++m) {
            const Vec2 c = indicators[static_cast<std::size_t>(m - 1)].centre;
            const Box dot{{c.x - kDot / 2, c.y - kDot / 2}, {c.x + kDot / 2, c.y + kDot / 2}};
            // A label is not tested against its own dot. The selected label is excused from the
            // dots but not from the other labels, which the loop before this one compares with it.
            if (m != n && n != kSelected) {
                EXPECT_FALSE(overlap(box, dot)) << "label " << n << " over dot " << m;
            }
        }
    }
}

}  // namespace
}  // namespace oy
