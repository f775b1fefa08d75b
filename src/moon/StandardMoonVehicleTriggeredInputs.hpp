#pragma once
// The moon vehicle's controls (MoonCraftTriggeredInputs), flown while the vehicle is docked
// (`landerdocked`). Each navigation thruster has three flames, the main engine five.

#include "moon/MoonCraftTriggeredInputs.hpp"

namespace oy {

class StandardMoonVehicleTriggeredInputs : public MoonCraftTriggeredInputs<3, 5> {};

}  // namespace oy
