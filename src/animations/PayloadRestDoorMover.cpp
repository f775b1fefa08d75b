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
        cargo->transform.Translate({kStep, 0, 0}, Space::World);
        return;
    }
    door = false;
    doorint = 0;
}

}  // namespace oy
