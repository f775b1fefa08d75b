#pragma once
// The recovery team's pictures, drawn from procedural shapes: the helicopter (body, tail boom,
// skids and a blurred main rotor, with its tail rotor apart so it can spin), the hook on its
// cable, helicopter 1's hangar with the helipad on its roof, the marked landing pad of zone 1,
// the recovery ship with its bridge, helipad and landing deck, and the floating dry dock where
// helicopter 2 lowers the drone.
//
// Units are world units with y up; each art notes its pivot.

#include "platform/render/Art.hpp"

namespace oy {

class RecoveryArt {
  public:
    // The helicopter facing right (forward): pivot at the cabin's middle; the skids' bottom lies
    // kSkidDrop below it, the tail rotor's hub at kTailRotor.
    static constexpr float kSkidDrop = 0.9f;
    static constexpr float kBelly = 0.55f;  // the cabin's underside, below the pivot
    static constexpr float kTailRotorX = -3.6f;
    static constexpr float kTailRotorY = 0.35f;
    static ArtRef Helicopter();
    // A two-bladed tail rotor, pivot at its hub.
    static ArtRef TailRotor();
    // The hook: pivot at the hook point, where the carried drone's middle hangs; its sling
    // grips the drone's top and the cable rises `cable` units to the helicopter's belly.
    static ArtRef Hook(float cable);

    // Helicopter 1's hangar, `width` wide and `height` tall with a flat helipad roof; pivot at
    // the middle of its foot.
    static ArtRef Hangar(float width, float height);
    // A landing pad marking, `width` wide, laid on the ground; pivot at its middle on the ground.
    static ArtRef LandingPad(float width);

    // The recovery ship, pivot at the middle of its landing deck (zone 2) on the deck. The bow
    // points left; the bridge stands from bridgeFrom to bridgeTo with its roof, the helipad,
    // bridgeRoof above the deck; the deck runs on to deckTo; the hull goes down `draught`.
    static ArtRef Ship(float bridgeFrom, float bridgeTo, float bridgeRoof, float deckTo,
                       float draught);

    // The floating dry dock: pivot at the middle of its well at the walls' top; the well is
    // `well` wide and `depth` deep, each wall `wall` wide.
    static ArtRef DryDock(float well, float wall, float depth);
};

}  // namespace oy
