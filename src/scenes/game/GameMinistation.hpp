#pragma once
// The abandoned ministation of the junk field and what is left of it, for the junk field's
// builder:
// - MinistationTemplate(): the body (it names itself "MiniStationBody" on start) with a
//   kinematic physics body, MiniStationMaster, the core picture and its child "FuelPod", and the
//   eleven modules in salvage order (Airlock1, Lab2, Hab1, Lab4, Hab2, Lab3, cmdmodpod, commpod,
//   Lab5, Storepod, Airlock2) along its spine, the first farthest out and the last beside the
//   core. Each module is a child with its picture and a docking box: a trigger over the module,
//   tagged as the drone's docking box recognises the module, inactive until the master opens it.
//   The junk field creates it at (-300, 4000) turned 90 degrees, so the spine stands upright.
// - FreeFuelPodTemplate(): the fuel pod that the breakup leaves, with MiniStationFuelPod; its
//   body's gravity lets it fall away.
// - BuildMinistationBreakup(): the breakup script on an object of its own in the game scene,
//   since the breakup outlives any one drone.

#include "platform/Template.hpp"

namespace oy {

class Scene;

// How the free fuel pod falls: the world's full gravity, up to the physics step's top speed of
// 100 units a second, takes it from the ministation's height (4000) to its removal height (100)
// in about 45 s, long enough to watch it go, tumbling slowly.
namespace ministation {
inline constexpr float kFuelPodGravityScale = 1.0f;
inline constexpr float kFuelPodSpin = 12.0f;  // degrees per second
}  // namespace ministation

Template MinistationTemplate();
Template FreeFuelPodTemplate();
void BuildMinistationBreakup(Scene& scene);

}  // namespace oy
