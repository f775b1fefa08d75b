#pragma once
// Builds a moon craft's thrusters (the moon vehicle's and the lander's) for its controls
// (MoonCraftTriggeredInputs): each of the eight navigation thrusters ("Top1Thruster" ...
// "TopRightThruster") and the main engine ("MainEngine") is a nozzle object on the craft's root
// with its looping sound (off until it fires) and its flames spread along the nozzle's face.
// The top thrusters blow up, the bottom ones and the main engine down, the left and top-left
// ones left, the right and top-right ones right. Units are world units in the craft's space.

#include "moon/MoonCraftTriggeredInputs.hpp"
#include "platform/Math.hpp"

namespace oy {

class SceneObject;

// Where a craft's thrusters sit and how big and loud they are.
struct MoonThrusterLayout {
    // The navigation nozzles in the controls' order: top 1, top 2, bottom 1, bottom 2, left,
    // right, top-left, top-right.
    Vec2 nozzles[8];
    Vec2 mainNozzle;
    float jetSpacing;  // between a thruster's flames along its face
    float mainJetSpacing;
    float thrusterFlameScale;
    float mainFlameScale;
    float thrusterVolume;
    float mainVolume;
    int sortingOrder;  // the flames'
};

template <int ThrusterFlames, int MainFlames>
void BuildMoonThrusters(SceneObject& root,
                        MoonCraftTriggeredInputs<ThrusterFlames, MainFlames>& inputs,
                        const MoonThrusterLayout& layout);

extern template void BuildMoonThrusters(SceneObject&, MoonCraftTriggeredInputs<3, 5>&,
                                        const MoonThrusterLayout&);
extern template void BuildMoonThrusters(SceneObject&, MoonCraftTriggeredInputs<1, 1>&,
                                        const MoonThrusterLayout&);

}  // namespace oy
