#pragma once
// The rocket's picture as scene objects: a sprite for each part of RocketArt, at its place in
// the rocket's frame under a parent whose position is the nozzles' exit, so that the stage
// separations can move the parts apart. The game's flying rocket, the rocket on the transporter
// and the showcase's rocket are all this picture.
//
// The parts draw just above a base order that the scene's draw-order table gives: stage 2 behind
// stage 1 (its bells hide inside stage 1's top), the payload and the drone behind the fairing
// that hides them, the peak level with the fairing.

#include "platform/render/Art.hpp"

namespace oy {

class Scene;
class SceneObject;

struct RocketPicture {
    // Sorting orders of the parts, above the base order.
    static constexpr int kStageTwo = 1;
    static constexpr int kStageOne = 2;
    static constexpr int kPayload = 3;
    static constexpr int kDrone = 4;
    static constexpr int kFairing = 5;

    SceneObject* stageOne = nullptr;
    SceneObject* stageTwo = nullptr;
    SceneObject* payload = nullptr;
    SceneObject* drone = nullptr;  // the drone as it sits on the rocket
    SceneObject* fairingLeft = nullptr;
    SceneObject* fairingRight = nullptr;
    SceneObject* peak = nullptr;
};

// Builds the picture under `parent`: "StageTwo", "StageOne", "Payload", "CommandModSprite",
// "FairingLeft", "FairingRight" and "Peak", in this order.
RocketPicture BuildRocketPicture(Scene& scene, SceneObject& parent, int baseOrder);

}  // namespace oy
