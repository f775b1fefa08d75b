#include "scenes/game/GameMoonVehicle.hpp"

#include <string>

#include "moon/StandardMoonVehicleMovement.hpp"
#include "moon/StandardMoonVehicleTriggeredInputs.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/moon/MoonVehicleArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameMoonThrusters.hpp"
#include "scenes/game/GameMoonVehicleDocking.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace order = draw::game;

// The solid shapes, in the vehicle's space: the stage's box with its skirt and engines, the
// gear's span at the feet, the lander on the deck.
struct Solid {
    Vec2 size, offset;
};
constexpr Solid kSolids[] = {
    {{12.4f, 6.2f}, {0, -1.1f}}, {{17.0f, 0.6f}, {0, -6.45f}}, {{5.6f, 3.0f}, {0, 3.9f}}};

// The damage markers spread over the stage's panels and the lander, three times a drone's size.
constexpr Vec2 kDamageAt[moonvehicle::kDamageMarkers] = {
    {-4, 1},   {3.5f, -1.8f}, {-1, -2.4f}, {1.5f, 1.2f}, {-4.5f, -2},
    {5, 0.8f}, {0, 4.2f},     {-2.5f, 0},  {2.5f, -0.4f}};
constexpr float kDamageScale = 3;

// The thrusters, in the vehicle's space. The navigation thrusters sit in the four corner quads
// (at x +-6.35, y 1.75 and -2.75, 0.7 wide): the top and bottom ones blow up and down out of the
// quads' ends, the side ones sideways out of the lower quads, the corner (turn) ones out of the
// upper quads' sides. Each blows three jets a little apart along the quad's face; the main
// engine's five jets fan across the three bells (at x -3, 0, 3) and the gaps between them, below
// the bells' mouths.
constexpr float kQuadX = 6.35f;
constexpr float kQuadTopY = 1.75f;
constexpr float kQuadBottomY = -2.75f;
constexpr float kQuadHalf = 0.35f;
constexpr MoonThrusterLayout kThrusters{
    .nozzles = {{-kQuadX, kQuadTopY + kQuadHalf},
                {kQuadX, kQuadTopY + kQuadHalf},
                {-kQuadX, kQuadBottomY - kQuadHalf},
                {kQuadX, kQuadBottomY - kQuadHalf},
                {-kQuadX - kQuadHalf, kQuadBottomY},
                {kQuadX + kQuadHalf, kQuadBottomY},
                {-kQuadX - kQuadHalf, kQuadTopY},
                {kQuadX + kQuadHalf, kQuadTopY}},
    .mainNozzle = {0, -4.8f},  // the bells' mouths
    .jetSpacing = 0.22f,
    .mainJetSpacing = 1.5f,
    // About three times a drone's jets (0.8 and 0.45), as the vehicle is about three drones wide.
    .thrusterFlameScale = 2.4f,
    .mainFlameScale = 1.6f,
    // The thrusters' hiss under the engines' rumble; the same sounds as the drone's, a little
    // louder for the bigger craft.
    .thrusterVolume = 0.4f,
    .mainVolume = 0.6f,
    // The jets come out from under the hull, as the drone's do.
    .sortingOrder = order::kMoonVehicleHull - 1,
};

void BuildMoonVehicle(SceneObject& root) {
    Scene& scene = root.GetScene();
    world::SpriteObject(scene, "Body", &root, {}, MoonVehiclePicture(false),
                        order::kMoonVehicleFittings);
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetMass(moonvehicle::kMass);
    body.SetGravityScale(0);
    body.SetLinearDrag(moonvehicle::kLinearDrag);
    body.SetAngularDrag(moonvehicle::kAngularDrag);
    for (const Solid& solid : kSolids)
        root.Add<SolidShape>(ShapeKind::Box, solid.size, solid.offset);

    // The crane: the arm and its hook under the pivot, at their places in the finished vehicle.
    const Vec2 pivot = MoonCranePivot();
    SceneObject& crane = world::MarkerObject(scene, "CraneCentre", &root, pivot);
    for (const MoonPart& part : MoonVehicleParts()) {
        if (!IsCranePart(part)) continue;
        SceneObject& picture = BuildMoonPartPicture(scene, crane, part);
        picture.transform.SetLocalPosition({part.at.x - pivot.x, part.at.y - pivot.y, 0});
    }

    SceneObject& dock = world::MarkerObject(scene, "DockingBox", &root, MoonDockingBoxAt());
    dock.SetTag(tag::kMoonVehicleDockBox);
    dock.Add<TriggerShape>(ShapeKind::Box, MoonVehicleArt::kDockingBoxSize);

    for (int i = 0; i < moonvehicle::kDamageMarkers; ++i) {
        SceneObject& mark =
            world::SpriteObject(scene, "Damage" + std::to_string(i + 1), &root, kDamageAt[i],
                                DroneArt::DamageMark(i), order::kMoonVehicleFittings, kDamageScale);
        mark.SetActive(false);
    }

    // The flight model first: the controls find it on the same object when they are created.
    root.Add<StandardMoonVehicleMovement>();
    BuildMoonThrusters(root, root.Add<StandardMoonVehicleTriggeredInputs>(), kThrusters);
    AddMoonVehicleDocking(root);
}

}  // namespace

Template MoonVehicleTemplate() {
    return {std::string(name::kMoonVehicle), &BuildMoonVehicle};
}

}  // namespace oy
