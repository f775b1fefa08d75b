#pragma once
// The drift of a telescope of the junk field ("telescope1" or "telescope2", named by the junk
// field): always leftwards at `speed`, without spin; beyond x = -300 it re-enters from the right
// (x = 4000) at the height where it started. It publishes its position into the junk field's
// table every frame tick. While the autopilot is on it stands still, parked at
// "GameTestingPositions/Telescope1" or "Telescope2", again every time the autopilot comes on.
//
// World units per second.

#include "junk/DriftingJunkScript.hpp"

namespace oy {

class StandardTelescopeScript : public DriftingJunkScript {
  public:
    float speed = 15;
    float ystart = 0;

    static constexpr float kWrapLeftOf = -300;
    static constexpr float kReenterX = 4000;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace oy
