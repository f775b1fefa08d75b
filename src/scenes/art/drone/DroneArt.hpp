#pragma once
// The vehicles and the launch site machinery of the Showcase scene, drawn from procedural
// shapes: the white three-part rocket with coloured bands and red fins, the small drone with
// its two thruster pods, the pad with its flame trench, and the service tower with its arms.
//
// Units are world units with y up. The rocket is 10 units tall from its nozzle (the pivot) to
// the tip of its nose. The pad's pivot is where the rocket's nozzle stands, on a launch mount
// above the deck (kPadDeckY below it), so the flame shows between nozzle and deck; the tower's
// pivot is level with it, on the line of its left (rocket-side) leg, which reaches down to
// the deck.

#include "platform/render/Art.hpp"

namespace oy {

class ShowcaseVehicleArt {
  public:
    // Half the width of the rocket's body; the fins reach kRocketFinReach to each side.
    static constexpr float kRocketHalfWidth = 0.75f;
    static constexpr float kRocketFinReach = 1.55f;
    static constexpr float kRocketHeight = 10.0f;

    static ArtRef Rocket();
    // The engine's fire from the nozzle down to the deck, where it splashes out sideways; the
    // particles flicker over it. Pivot at the nozzle's exit, like the rocket's.
    static ArtRef Exhaust();
    // About 2.5 units across the thruster pods; pivot at the hull's middle. The nozzles' exits
    // stand at (+-kDroneNozzleX, kDroneNozzleY).
    static constexpr float kDroneNozzleX = 0.95f;
    static constexpr float kDroneNozzleY = -0.34f;
    static ArtRef Drone();
    // About 8.8 units wide and 1.1 deep below the deck.
    static constexpr float kPadDeckY = -1.35f;
    static ArtRef LaunchPad();
    // The tower is 1.2 units wide and rises 14.3 units above its pivot with its mast; its arms
    // reach kTowerArmReach to the left, to the rocket's side.
    static constexpr float kTowerArmReach = 1.5f;
    static ArtRef ServiceTower();
};

}  // namespace oy
