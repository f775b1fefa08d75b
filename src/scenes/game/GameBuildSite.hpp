#pragma once
// The build site in orbit at the build location of the "Game" scene: the build location's
// trigger with the dashboard's Build button (Canvas/Dashboard/Build), the station builder, the
// delivered payload that the drop-off sets down, the two station build drones with their homes,
// the four stages of the construction pod (each with its parts in the stock, their markers, the
// pod under construction and the finished stage as scenery), the placeholder and resting
// payloads, the whole pod moving into place and the finished construction pod with its intake,
// the station-side displays of what the junk mission delivers, the construction dock at the
// finished pod's docking box (its rear trigger and its exit trigger), and the radar's station
// highlight. Every placement is in WorldLayout.hpp (world::game::buildsite); what each part of
// the pod is and where it goes is GamePodParts.
//
// Build it after the game flow's objects: the builder's start restores the build site from the
// stored progress, which the game's start-up repair (GameProtector) must have made consistent
// first, and scripts start in the order their objects were made.

namespace oy {

class Scene;
class SceneObject;

void BuildBuildSite(Scene& scene, SceneObject& dashboard);

}  // namespace oy
