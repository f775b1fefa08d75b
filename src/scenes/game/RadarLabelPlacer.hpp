#pragma once
// Decides where the large radar's target labels go so that none prints over another. Around the
// view the targets often bunch up (the ten satellites and two telescopes of the junk field lie
// within a few hundred units of each other), and their short labels would then cover one another.
// Each shown indicator keeps its dot where the radar put it; its label goes to the right of the
// dot, or else to the left, wherever it overlaps neither a label placed before it nor another
// shown dot, and is left out when both sides are taken. Labels are placed by importance: the
// selected target's first, then the Earth, the moon, the station and the ministation, then the
// satellites and telescopes in target order. The selected target's label is drawn above all the
// dots, so where both its sides touch other dots it still goes to the right.
//
// Units are the dashboard's logical pixels, y down, measured from the radar circle's centre: a
// dot's centre, the dot's diameter, and each label's box (its width and height). A label's box
// stands `kLabelGap` clear of its dot's edge, centred on the dot's height.

#include <array>

#include "platform/Math.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

class RadarLabelPlacer {
  public:
    enum class Side { Hidden, Right, Left };

    struct Indicator {
        bool shown = false;  // a hidden indicator has neither dot nor label
        Vec2 centre;         // the dot's centre
        Vec2 labelSize;      // the label's box
    };
    // By target number - 1.
    using Indicators = std::array<Indicator, target::kCount>;
    using Sides = std::array<Side, target::kCount>;

    // Between a dot's edge and its label: the label reads as the dot's without touching it.
    static constexpr float kLabelGap = 2;

    // Where each label goes. `selected` is the navigation target in use (any other number
    // selects nothing); `dotSize` the dots' diameter.
    static Sides Place(const Indicators& indicators, int selected, float dotSize);
};

}  // namespace oy
