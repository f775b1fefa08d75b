#pragma once
// The camera and the scenery of the game scene. The camera rig "Main Camera" carries the camera
// script and moves; its child "GameCamera" is the camera that turns for the half-turn view, and
// carries the sky (which fades out with height) and the space backdrop (which scrolls with the
// followed vehicle and grows with the zoom, its stars repeated out to the screen's edges), so
// both always fill the screen. In the world: the
// hills on the horizon, the coast with its buildings, the sea (tagged "Sea") drifting in front of
// the coast, a bobbing wave strip, a few low clouds over the coast and the cloud spawner that
// puts clouds around the climbing camera. The sea's pictures and its depths repeat to both sides
// as the open sea, across the whole play area and below the lowest view.

#include "platform/Handle.hpp"

namespace oy {

class Camera;
class CameraScript;
class Scene;
class SceneObject;

struct GameCamera {
    CameraScript* script = nullptr;
    Camera* camera = nullptr;
    SceneObject* rig = nullptr;
};

GameCamera BuildGameCamera(Scene& scene);
void BuildGameScenery(Scene& scene, const GameCamera& camera);

}  // namespace oy
