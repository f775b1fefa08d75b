#pragma once
// Whether the camera follows the drone while no drone flies: the space launch panel open at the
// station before a drone is picked, or the drone just parked in a bay. The tank readings then
// belong to no vehicle, so nothing may be judged by them (no signal cut, no low-fuel alarm).

#include "platform/Scene.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"

namespace oy {

inline bool FollowsAMissingDrone(const Scene& scene, int camerafocus) {
    return camerafocus == focus::kDrone && scene.FindByTag(tag::kPlayer) == nullptr;
}

}  // namespace oy
