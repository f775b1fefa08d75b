#pragma once
// Lays the large radar's picture out on the dashboard. The radar (StandardLargeRadar) works in
// the world: it measures each target from its own object's position and puts each indicator at a
// local position in radar units (y up). Each frame tick this script, on the same object, first
// turns the indicators' local positions of the last tick into their widgets' offsets from the
// circle's centre (kPixelsPerUnit logical pixels a unit, y down), then moves the radar object to
// the main camera's centre, so the picture shows the targets around the view.
//
// Each indicator's label (a child of its dot) is then shown beside the dot or left out, as
// RadarLabelPlacer decides, so that labels of bunched targets never print over one another. The
// selected target's label is shown instead by `selectedlabel`, a label that comes after all the
// dots, so that it reads above them in a crowd.

#include <array>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

class StaticsnVariables;

class RadarScreen : public Script {
  public:
    // The circle's radius, 4.7 radar units, is 115 logical pixels.
    static constexpr float kPixelsPerUnit = 115.0f / 4.7f;

    // Scene-supplied, by target number - 1: each indicator's label, a text widget whose parent
    // is the indicator's dot.
    std::array<ObjectHandle, target::kCount> labels{};
    // Scene-supplied: a text widget filling its parent, a tag on the radar object after the
    // indicators; RadarScreen moves and sizes the tag.
    ObjectHandle selectedlabel;
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    void OnCreate() override;
    void OnFrame() override;

  private:
    void PlaceLabels();
};

}  // namespace oy
