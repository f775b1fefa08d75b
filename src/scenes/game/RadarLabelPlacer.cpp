/*
 * Places labels greedily in one pass: an order of target numbers is made first, then each shown
 * target tries its two sides against the boxes already claimed and the other shown dots. A claimed
 * box is not moved again, so an earlier label can push a later one aside or out, but not the
 * reverse. Nothing is kept between calls.
 */
#include "scenes/game/RadarLabelPlacer.hpp"

#include <cstddef>
#include <vector>

namespace oy {
namespace {

struct Box {
    Vec2 min, max;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box DotBox(Vec2 centre, float dotSize) {
    const Vec2 half{dotSize * 0.5f, dotSize * 0.5f};
    return {centre - half, centre + half};
}

// For a dot 10 wide centred at x 50 and a label 30 wide, the reach is 7: the right box spans 57 to
// 87, the left one 13 to 43.
Box LabelBox(const RadarLabelPlacer::Indicator& indicator, RadarLabelPlacer::Side side,
             float dotSize) {
    const float reach = dotSize * 0.5f + RadarLabelPlacer::kLabelGap;
    const float x = side == RadarLabelPlacer::Side::Right
                        ? indicator.centre.x + reach
                        : indicator.centre.x - reach - indicator.labelSize.x;
    const float y = indicator.centre.y - indicator.labelSize.y * 0.5f;
    return {{x, y}, {x + indicator.labelSize.x, y + indicator.labelSize.y}};
}

// Target numbers in the order their labels claim room.
std::vector<int> PlacingOrder(int selected) {
    std::vector<int> order;
    // Repeats are dropped, so a number keeps its earliest place and the lists below may overlap.
    const auto add = [&order](int number) {
        for (const int placed : order) {
            if (placed == number) return;
        }
        order.push_back(number);
    };
    // A number outside the range must not enter the order, since Place uses it as an index.
    if (selected >= 1 && selected <= target::kCount) add(selected);
    for (const int first :
         {target::kEarth, target::kMoon, target::kStation, target::kMinistation}) {
        add(first);
    }
    for (int number = 1; number <= target::kCount; ++number) add(number);
    return order;
}

}  // namespace

RadarLabelPlacer::Sides RadarLabelPlacer::Place(const Indicators& indicators, int selected,
                                                float dotSize) {
    Sides sides{};
    std::vector<Box> taken;
    for (const int number : PlacingOrder(selected)) {
        const Indicator& indicator = indicators[static_cast<std::size_t>(number - 1)];
        if (!indicator.shown) continue;
        const auto free = [&](const Box& label) {
            for (const Box& box : taken) {
                if (Overlap(label, box)) return false;
            }
            for (int other = 1; other <= target::kCount; ++other) {
                const Indicator& dot = indicators[static_cast<std::size_t>(other - 1)];
                if (other != number && dot.shown && Overlap(label, DotBox(dot.centre, dotSize))) {
                    return false;
                }
            }
            return true;
        };
        Side& side = sides[static_cast<std::size_t>(number - 1)];
        for (const Side tried : {Side::Right, Side::Left}) {
            if (free(LabelBox(indicator, tried, dotSize))) {
                side = tried;
                break;
            }
        }
        // The selected target's label is drawn above every dot, so it always has a place.
        if (side == Side::Hidden && number == selected) side = Side::Right;
        // A label forced to the right claims its box as well, so later labels keep clear of it.
        if (side != Side::Hidden) taken.push_back(LabelBox(indicator, side, dotSize));
    }
    return sides;
}

}  // namespace oy
