#include "animations/PayloadRestDoorMover.hpp"

#include "platform/SceneObject.hpp"

namespace oy {

void PayloadRestDoorMover::OnActivate() {
    if (SceneObject* cargo = Need(cargodoor, "cargodoor")) {
        cargo->transform.SetLocalPosition(kOpen);
    }
    door = true;
    doorint = 1;
}

void PayloadRestDoorMover::OnFrame() {
    if (!door || doorint != 1) return;
    SceneObject* cargo = Need(cargodoor, "cargodoor");
    if (cargo && cargo->transform.LocalPosition().x < 0) {
        // Along the payload's own x: the same as the world's for a payload standing as it was
        // set down, and still towards closed once the pod's intake has turned it upright.
        cargo->transform.Translate({kStep, 0, 0}, Space::Self);
        return;
    }
    door = false;
    doorint = 0;
}

}  // namespace oy
