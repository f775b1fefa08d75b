#pragma once
// The game's drone, drawn from procedural shapes: a white-and-orange hull under a glass canopy,
// two thruster pods on short arms, the main engine bell under the hull, small navigation
// nozzles (two on top of the pods, two under them, one at each pod's outer side, one at each
// shoulder of the canopy), and an antenna with a beacon. The two landing legs, the parachute, the
// damage marks and the pictures of what the drone can carry are separate pictures, so that the
// scripts can show and hide them. The same drone picture rides on the rocket (scaled to fit the
// fairing), flies free, and stands for a vehicle left on the main menu.
//
// Units are world units with y up; about 2.5 units across the thruster pods, pivot at the hull's
// middle. The nozzle constants are the exits' centres, where the flames start.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class DroneArt {
  public:
    // Under the pods (the bottom thrusters, +-x) and on top of them (the top thrusters).
    static constexpr float kNozzleX = 0.95f;
    static constexpr float kNozzleY = -0.34f;
    static constexpr float kTopNozzleY = 0.38f;
    // The side thrusters at the pods' outer sides (+-x), and the corner thrusters at the
    // canopy's shoulders (+-x), both blowing outwards.
    static constexpr Vec2 kSideNozzle{1.27f, 0.06f};
    static constexpr Vec2 kCornerNozzle{0.5f, 0.4f};
    // The main engine's bell exit, under the hull.
    static constexpr float kMainNozzleY = -0.5f;
    // The nose: the top of the canopy, where the docking box sits (the drone docks and captures
    // nose first), and where a carried item rides, ahead of the nose and clear of the antenna.
    static constexpr float kNoseY = 0.54f;
    static constexpr float kPayloadY = 1.45f;
    // The parachute's canopy, above.
    static constexpr float kParachuteY = 2.1f;

    static ArtRef Drone();
    // One landing leg in its own units, the foot pad's underside at its origin and the strut
    // rising to the pod it hangs from (inwards: +x for the left leg, -x for the right). At the
    // gear's working size in the drone's leg mount (GameDrone.cpp) the strut meets the pod.
    static ArtRef LandingLeg(bool left);
    static ArtRef Parachute();
    // Damage mark `index` (0 to 8): scorches and cracks spread over the hull.
    static ArtRef DamageMark(int index);
    static constexpr int kDamageMarks = 9;

    // The pictures of carried things, each about 1.6 units across, centred on its origin. The
    // ministation's modules are the ministation's own pictures (MinistationArt), lying along x.
    enum class Carried {
        Payload,
        Satellite1,
        Satellite2,
        Satellite3,
        Telescope,
        Airlock,
        Hab,
        Lab,
        CommandPod,
        StorePod,
        CommPod
    };
    static ArtRef CarriedPicture(Carried kind);
};

}  // namespace oy
