/*
 * Configures the shared flight model for the lander through options given to the base constructor,
 * and runs the base creation step before naming the object.
 */
#include "moon/StandardLanderMovement.hpp"

#include "state/SceneNames.hpp"

namespace oy {

StandardLanderMovement::StandardLanderMovement()
    : MoonCraftMovement({.flownDocked = false,
                         .fullTurnRate = kFullTurnRate,
                         .craneStopsPull = false,
                         .finalLaunchRemoves = false,
                         .heldByFixVehicle = true}) {}

void StandardLanderMovement::OnCreate() {
    MoonCraftMovement::OnCreate();
    Object().SetName(name::kLander);
}

}  // namespace oy
