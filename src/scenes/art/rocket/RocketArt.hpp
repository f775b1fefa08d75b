#pragma once
// The game's rocket in the parts it separates into, the payload it lifts and the drone it
// carries, drawn from procedural shapes in the white-with-coloured-bands look of the game.
//
// Units are world units with y up, in the rocket's own frame: the first stage's nozzles stand at
// y = 0 on the centre line. Each part's art is drawn around its own pivot (so it can turn and
// fly off on its own); kXxxCentre is where that pivot stands in the rocket's frame. Stacked from
// the bottom: stage 1, stage 2, the payload and the drone inside the fairing, the peak on top.
// Neighbouring parts reach a hair (0.02) under each other and draw the same ring where they
// meet, so the stack shows no seam whichever of them is drawn in front (but for stage 2, which
// draws behind stage 1). The nose's ogive starts on the fairing, at y = 8.6, and runs on
// through the peak.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class RocketArt {
  public:
    static constexpr float kHalfWidth = 0.75f;

    // Stage 1: y 0 to kStage1Top, fins low on both sides reaching kFinReach from the centre
    // line; three engine bells at kStage1NozzleX with their exits at y = 0.
    static constexpr float kStage1Top = 4.4f;
    static constexpr float kFinReach = 1.15f;
    static constexpr Vec2 kStage1Centre{0, kStage1Top * 0.5f};
    static constexpr float kStage1NozzleX[3] = {-0.42f, 0.0f, 0.42f};
    static ArtRef StageOne();

    // Stage 2: kStage1Top to kStage2Top, its three small engine bells hanging below it (exits at
    // kStage2NozzleY, hidden inside stage 1's top while it is attached: stage 2 draws behind).
    static constexpr float kStage2Top = 7.0f;
    static constexpr Vec2 kStage2Centre{0, (kStage1Top + kStage2Top) * 0.5f};
    static constexpr float kStage2NozzleX[3] = {-0.3f, 0.0f, 0.3f};
    static constexpr float kStage2NozzleY = kStage1Top - 0.45f;
    static ArtRef StageTwo();

    // The payload: a station module with a docking ring on top, kStage2Top to kPayloadTop,
    // narrower than the hull (kPayloadHalfWidth), so it fits inside the fairing.
    static constexpr float kPayloadTop = 8.0f;
    static constexpr float kPayloadHalfWidth = 0.55f;
    static constexpr Vec2 kPayloadCentre{0, (kStage2Top + kPayloadTop) * 0.5f};
    static ArtRef Payload();

    // The drone seated on the payload inside the fairing: the drone's own picture at
    // kDroneScale (so the freed drone looks the same), its centre at kDroneSeat.
    static constexpr float kDroneScale = 0.55f;
    static constexpr Vec2 kDroneSeat{0, 8.5f};

    // The fairing: two halves from kStage2Top to kFairingTop, left (x -kHalfWidth to 0) and
    // right (0 to kHalfWidth), each with its pivot at its own middle (kFairingCentre, mirrored
    // for the left one); and the peak, the ogive nose from kFairingTop to kPeakTop.
    static constexpr float kFairingTop = 9.2f;
    static constexpr float kPeakTop = 10.6f;
    static constexpr Vec2 kFairingCentre{kHalfWidth * 0.5f, (kStage2Top + kFairingTop) * 0.5f};
    static constexpr Vec2 kPeakCentre{0, (kFairingTop + kPeakTop) * 0.5f};
    static ArtRef FairingHalf(bool left);
    static ArtRef Peak();
};

}  // namespace oy
