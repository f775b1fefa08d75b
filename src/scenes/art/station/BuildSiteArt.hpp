#pragma once
// The build site in orbit, drawn from procedural shapes: the parts the two station build drones
// carry from the stock to the construction pod (truss rails, struts, braces, joints, signs, the
// pod modules, the fuel pod's tanks and its docking box), the build drones themselves, and the
// delivered payload with its cargo door. Each part is its own picture so that a script can move,
// turn and grow it; the finished stages of the pod are the same pictures laid out at their final
// places (GameBuildSite), so a part looks the same in the stock, on the way and in place.
//
// Units are world units with y up, pivot at the picture's centre; every long part lies along +x
// (the scene turns it into place). Sizes below are the pictures' extents at scale 1, so the
// scene can lay parts end to end. Lights (lamps and glows) are part of the pictures.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class BuildSiteArt {
  public:
    // ---- Construction pod parts -------------------------------------------------------------
    // A truss rail of the pod's frame: a flat steel truss kRailLength long, kRailDepth deep.
    static constexpr float kRailLength = 2.4f;
    static constexpr float kRailDepth = 0.36f;
    static ArtRef Rail();
    // A strut across the frame: a heavier beam kStrutLength long, kStrutDepth deep.
    static constexpr float kStrutLength = 3.0f;
    static constexpr float kStrutDepth = 0.3f;
    static ArtRef Strut();
    // A thin diagonal brace, kBraceLength long.
    static constexpr float kBraceLength = 3.4f;
    static constexpr float kBraceDepth = 0.16f;
    static ArtRef Brace();
    // A joint: a hub where rails meet, kJointSize across, with a small lamp.
    static constexpr float kJointSize = 0.8f;
    static ArtRef Joint();
    // A sign board (hazard stripes round a dark plate with a lit marking), kSignSize.
    static constexpr Vec2 kSignSize{1.3f, 0.7f};
    static ArtRef Sign();
    // A pressurised pod module lying along x: a cylinder with rounded ends, windows and a band
    // of colour; `look` 0 to 2 gives the three modules of a row different bands. kPodSize.
    static constexpr Vec2 kPodSize{2.6f, 1.5f};
    static ArtRef PodModule(int look);
    // The fuel pod's tanks: a long fuel tank (kFuelTankSize) and a round oxidiser tank
    // (kOxidiserTankSize), both along x.
    static constexpr Vec2 kFuelTankSize{2.2f, 0.8f};
    static ArtRef FuelTank();
    static constexpr Vec2 kOxidiserTankSize{1.2f, 0.9f};
    static ArtRef OxidiserTank();
    // The docking box at the pod's end: a frame around the open mouth of the dock, with green
    // guide lights at the mouth. kDockingBoxSize, the mouth facing +x.
    static constexpr Vec2 kDockingBoxSize{1.6f, 3.2f};
    static ArtRef DockingBox();

    // ---- Build drones -------------------------------------------------------------------------
    // A station build drone: a small yellow work drone with a grabber under it and a beacon,
    // about kBuildDroneSize across. Its four thrusters' exits, pointing outwards-down at the
    // corners (+-x), are at (+-kBuildDroneNozzle.x, kBuildDroneNozzle.y).
    static constexpr float kBuildDroneSize = 1.1f;
    static constexpr Vec2 kBuildDroneNozzle{0.42f, -0.3f};
    static ArtRef BuildDrone();

    // ---- The delivered payload ----------------------------------------------------------------
    // The payload the drone delivers, as it sits on the drone (the same canister as the carried
    // picture DroneArt::Carried::Payload) but without its cargo door, which is PayloadDoor: a
    // panel over the canister's face at local (0, 0) when closed, slid along -x to open.
    static ArtRef PayloadBody();
    // The resting payloads by the construction pod (the placeholders) are the same two pictures.
    static ArtRef PayloadDoor();
};

}  // namespace oy
