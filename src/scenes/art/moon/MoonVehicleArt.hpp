#pragma once
// The moon vehicle, drawn from procedural shapes: the parts the two station build drones carry
// from the stock to the vehicle beside the station. The vehicle is a lander stage: a box of
// gold-foiled panels inside a steel frame, its propellant tanks in front, three engine bells and
// a foil skirt under it, four splayed legs with shock struts and foot pads, thruster quads at
// its corners and radiators at its sides; on its deck a cradle holding the lander (the small
// two-legged craft that goes down last), the crane arm beside it and the docking box for the
// drone on top. Each part is its own picture, one per kind, so that a script can move, turn and
// grow it and the finished vehicle is the same pictures laid out at their places.
//
// Units are world units with y up, pivot at the picture's centre; every long part lies along +x
// (the scene turns it into place). Sizes below are the pictures' extents at scale 1.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class MoonVehicleArt {
  public:
    // A gold-foil hull panel of the stage's box, crinkled, with a dark seam round it.
    static constexpr Vec2 kPanelSize{2.0f, 1.0f};
    static ArtRef Panel();
    // A steel frame member: a flat truss kBeamLength long, kBeamDepth deep; stretched by its
    // part's scale for posts, legs and braces.
    static constexpr float kBeamLength = 2.0f;
    static constexpr float kBeamDepth = 0.26f;
    static ArtRef Beam();
    // A round propellant tank strapped in front of the panels, shaded round.
    static constexpr float kTankSize = 1.7f;
    static ArtRef Tank();
    // An engine bell, its throat at the top (+x of the picture is up the engine once turned 90).
    static constexpr Vec2 kBellSize{1.5f, 1.4f};
    static ArtRef Bell();
    // A hub where frame members meet, with a small lamp.
    static constexpr float kHubSize = 0.55f;
    static ArtRef Hub();
    // A leg's shock absorber: a piston in its cylinder.
    static constexpr Vec2 kShockSize{1.8f, 0.22f};
    static ArtRef Shock();
    // A foot pad: a shallow dish on its ball joint.
    static constexpr Vec2 kFootSize{1.4f, 0.45f};
    static ArtRef Foot();
    // A thruster quad: a small block with nozzles out of three sides.
    static constexpr Vec2 kQuadSize{0.7f, 0.7f};
    static ArtRef Quad();
    // A radiator panel: white fins across a steel edge.
    static constexpr Vec2 kRadiatorSize{1.6f, 0.5f};
    static ArtRef Radiator();
    // A strip of the foil skirt round the engines.
    static constexpr Vec2 kSkirtSize{2.0f, 0.5f};
    static ArtRef Skirt();
    // A warning light on a small bracket.
    static constexpr float kLightSize = 0.35f;
    static ArtRef Light();
    // A whip antenna with its base.
    static constexpr Vec2 kMastSize{1.4f, 0.14f};
    static ArtRef Mast();
    // The lander's cabin: a white pressure hull with its hatch and two windows.
    static constexpr Vec2 kCabinSize{2.8f, 2.0f};
    static ArtRef Cabin();
    // The lander's dish antenna.
    static constexpr Vec2 kDishSize{0.9f, 0.5f};
    static ArtRef Dish();
    // A solar wing: blue cells on a thin frame.
    static constexpr Vec2 kSolarSize{1.6f, 0.6f};
    static ArtRef Solar();
    // The docking box the drone docks with: a hazard-striped frame round a lit target.
    static constexpr Vec2 kDockingBoxSize{1.8f, 1.1f};
    static ArtRef DockingBox();
    // The crane's arm: a yellow boom with its sliding inner section.
    static constexpr Vec2 kArmSize{3.4f, 0.36f};
    static ArtRef Arm();
    // The crane's hook block on its cable.
    static constexpr Vec2 kHookSize{0.5f, 0.8f};
    static ArtRef Hook();
    // A painted sign plate: hazard stripes round a dark plate with a lit mark.
    static constexpr Vec2 kSignSize{1.1f, 0.55f};
    static ArtRef Sign();
};

}  // namespace oy
