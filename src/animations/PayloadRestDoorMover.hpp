#pragma once
// Closes the cargo door of a resting payload at the construction pod: each time the resting
// payload is shown its door starts open, at kOpen, and slides along the payload's x axis by
// kStep per frame tick until its local x reaches 0 (the door lies flat on the payload, so its own
// x axis is the payload's; for an unturned payload that is the world's x).

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class PayloadRestDoorMover : public Script {
  public:
    ObjectHandle cargodoor;  // scene-supplied

    // The door is moving.
    bool door = false;
    int doorint = 0;

    // Where the open door stands on the resting payload's model, local units.
    static constexpr Vec3 kOpen{-0.71f, 0, 0};
    // World units per frame: the door closes in about 140 frames, under five seconds.
    static constexpr float kStep = 0.005f;

    void OnActivate() override;
    void OnFrame() override;
};

}  // namespace oy
