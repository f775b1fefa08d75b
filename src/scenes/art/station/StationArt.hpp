#pragma once
// The space station above the construction pod, drawn from procedural shapes: the parts the two
// station build drones carry from the stock into place (truss segments, masts, the bays' docking
// ports, pressurised modules and nodes, the solar array's sections, radiators, antennas, the dish,
// the store pod and the fuel pod) and the lamps that blink on the finished station. Each kind is
// one picture that every part of that kind shares; the finished station is the same pictures
// stamped at their places, so a part looks the same in the stock, on the way and in place.
//
// Units are world units with y up, pivot at the picture's centre; every long part lies along +x
// (the layout turns it into place). The sizes below are the pictures' extents at scale 1, so the
// layout can set parts end to end. Lights are part of the pictures.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class StationArt {
  public:
    // A segment of the main truss: a square steel truss kTrussLength long, kTrussDepth deep,
    // crossed braces in its bays and a cable tray along its middle.
    static constexpr float kTrussLength = 2.0f;
    static constexpr float kTrussDepth = 2.0f;
    static ArtRef TrussSegment();
    // A segment of a mast (the arrays' and radiators' spars): a light truss kMastLength long.
    static constexpr float kMastLength = 2.0f;
    static constexpr float kMastDepth = 0.6f;
    static ArtRef MastSegment();
    // The rotary joint where a mast meets the main truss, kJointSize across.
    static constexpr float kJointSize = 1.3f;
    static ArtRef RotaryJoint();
    // A drone bay's docking port, hanging under the truss: a pylon down from the truss's
    // underside and the docking frame at its foot, open downwards, hazard-striped with green
    // guide lights. kPortSize; the frame's mouth is kPortSize.y / 2 below the pivot.
    static constexpr Vec2 kPortSize{2.0f, 3.0f};
    static ArtRef BayPort();
    // A pressurised module lying along x, kModuleSize: `lab` false gives the habitation module
    // (windows, orange band), true the laboratory (blue band, experiment racks outside).
    static constexpr Vec2 kModuleSize{3.6f, 1.8f};
    static ArtRef Module(bool lab);
    // A node: the round hub that modules dock to, kNodeSize across, a hatch on each side.
    static constexpr float kNodeSize = 1.8f;
    static ArtRef Node();
    // A section of a solar array: cells in a silver frame, kPanelSize.
    static constexpr Vec2 kPanelSize{2.0f, 1.2f};
    static ArtRef SolarPanel();
    // A radiator panel: white, ribbed with coolant lines, kRadiatorSize.
    static constexpr Vec2 kRadiatorSize{2.4f, 1.0f};
    static ArtRef Radiator();
    // An antenna mast kAntennaSize, with a red lamp at its tip (+x).
    static constexpr Vec2 kAntennaSize{2.0f, 0.3f};
    static ArtRef Antenna();
    // The communications dish on its boom, kDishSize, facing +y.
    static constexpr Vec2 kDishSize{1.8f, 1.4f};
    static ArtRef Dish();
    // The turning habitat wheel on the central node, kWheelSize across.
    static constexpr float kWheelSize = 2.6f;
    static ArtRef Wheel();
    // The store pod at the truss's left end: a wide cylinder, its docking hatch facing -x.
    static constexpr Vec2 kStorePodSize{4.0f, 2.2f};
    static ArtRef StorePod();
    // The fuel pod under the middle of the truss: twin spherical tanks in a frame, kFuelPodSize.
    static constexpr Vec2 kFuelPodSize{3.0f, 2.4f};
    static ArtRef FuelPod();
    // A navigation lamp of the finished station (kLampSize across), red or green.
    static constexpr float kLampSize = 0.6f;
    static ArtRef Lamp(bool green);
};

}  // namespace oy
