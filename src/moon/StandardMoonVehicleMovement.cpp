/*
 * Configures the shared flight model for the moon vehicle and starts it as a fresh craft. Fuel and
 * condition are static blackboard values, not members, so creating a vehicle overwrites whatever
 * was there.
 */
#include "moon/StandardMoonVehicleMovement.hpp"

#include "moon/MoonCraftScript.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

namespace oy {

StandardMoonVehicleMovement::StandardMoonVehicleMovement()
    : MoonCraftMovement({.flownDocked = true,
                         .fullTurnRate = kFullTurnRate,
                         .craneStopsPull = true,
                         .finalLaunchRemoves = true,
                         .heldByFixVehicle = false}) {}

void StandardMoonVehicleMovement::OnCreate() {
    using S = StaticsnVariables;
    MoonCraftMovement::OnCreate();
    // StandardMoonLand looks the vehicle up by this name at a soft touchdown.
    Object().SetName(name::kMoonVehicle);
    S::navigationalThrustersfuel = tank::kThrusters;
    S::multilandermainenginefuel = tank::kMainEngine;
    S::damageindicator = MoonCraftScript::kIntact;
}

}  // namespace oy
