#pragma once
// The game's drone, drawn from procedural shapes: a white-and-orange hull under a glass canopy,
// two thruster pods on short arms, landing legs and an antenna with a beacon. The same picture
// rides on the rocket (scaled to fit the fairing), flies free, and stands for a vehicle left on
// the main menu.
//
// Units are world units with y up; about 2.5 units across the thruster pods, pivot at the hull's
// middle.

#include "platform/render/Art.hpp"

namespace oy {

class DroneArt {
  public:
    // The thruster pods' nozzle exits stand at (+-kNozzleX, kNozzleY).
    static constexpr float kNozzleX = 0.95f;
    static constexpr float kNozzleY = -0.34f;
    static ArtRef Drone();
};

}  // namespace oy
