#pragma once
// The lander's controls (MoonCraftTriggeredInputs), flown while no moon vehicle is docked
// (`landerdocked` clear). Each thruster, the main engine too, has one flame.

#include "moon/MoonCraftTriggeredInputs.hpp"

namespace oy {

class StandardLandardTriggerInputs : public MoonCraftTriggeredInputs<1, 1> {};

}  // namespace oy
