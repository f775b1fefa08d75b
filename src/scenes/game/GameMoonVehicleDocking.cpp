#include "scenes/game/GameMoonVehicleDocking.hpp"

#include <string>
#include <vector>

#include "moon/StandardMoonVehicleCollision.hpp"
#include "moon/StandardMoonVehicleDockLaunch.hpp"
#include "moon/StandardMoonVehicleDockedCollision.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/moon/MoonVehicleArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"

namespace oy {
namespace {

namespace order = draw::game;

// The body's trigger over the stage's box and the second one round the gear's span, each a
// little larger than the solid under it so that they touch what the solid stops.
constexpr Vec2 kBodyTriggerSize{12.6f, 6.4f};
constexpr Vec2 kBodyTriggerAt{0, -1.1f};
constexpr Vec2 kGearTriggerSize{17.2f, 0.8f};
constexpr Vec2 kGearTriggerAt{0, -6.45f};

// The mounted drone: the flying drone's picture and size, nose down on the docking box.
constexpr float kDroneScale = RocketArt::kDroneScale;
const Vec2 kMountedDroneAt{0, MoonDockingBoxAt().y + MoonVehicleArt::kDockingBoxSize.y / 2 +
                                  DroneArt::kNoseY* kDroneScale};

// The crane's arm slides 1.5 units over the deck towards the lander (out of its housing):
// CraneSlide starts that far short of the script's end position.
constexpr float kArmTravel = 1.5f;
constexpr float kSlideStart = StandardMoonVehicleDockLaunch::kArmOut + kArmTravel;
constexpr float kCraneMotorVolume = 0.5f;

SceneObject* ChildNamed(const SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.transform.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

void AddBody(Scene& scene, SceneObject& root) {
    root.Add<TriggerShape>(ShapeKind::Box, kBodyTriggerSize, kBodyTriggerAt);
    StandardMoonVehicleCollision& body = root.Add<StandardMoonVehicleCollision>();
    body.boink = &root.Add<AudioSource>("Boink", MoonCraftScript::kBoinkVolume);
    for (int i = 0; i < MoonCraftScript::kMarkers; ++i) {
        if (SceneObject* mark = ChildNamed(root, "Damage" + std::to_string(i + 1))) {
            body.damage[static_cast<std::size_t>(i)] = mark->Handle();
        }
    }
    SceneObject& gear = world::MarkerObject(scene, "DockedCollider", &root, kGearTriggerAt);
    gear.Add<TriggerShape>(ShapeKind::Box, kGearTriggerSize);
    gear.Add<StandardMoonVehicleDockedCollision>().boink =
        &gear.Add<AudioSource>("Boink", MoonCraftScript::kBoinkVolume);
}

void AddCrane(Scene& scene, SceneObject& root, StandardMoonVehicleDockLaunch& launch) {
    SceneObject* pivot = ChildNamed(root, "CraneCentre");
    if (!pivot) return;
    launch.cranecentre = pivot->Handle();
    SceneObject& slide = world::MarkerObject(scene, "CraneSlide", pivot, {kSlideStart, 0});
    // The arm and hook pictures the builder hung under the pivot move with the slide.
    const std::vector<SceneObject*> pictures = pivot->transform.Children();
    for (SceneObject* picture : pictures) {
        if (picture != &slide) picture->transform.SetParent(&slide);
    }
    launch.cranearm = slide.Handle();

    SceneObject& motor = scene.CreateObject("CraneMotor", pivot);
    AudioSource& sound = motor.Add<AudioSource>("GearMotor", kCraneMotorVolume, true);
    sound.SetPlayOnEnable(true);
    motor.SetActive(false);
    launch.audiosource = motor.Handle();
}

}  // namespace

void AddMoonVehicleDocking(SceneObject& root) {
    Scene& scene = root.GetScene();
    AddBody(scene, root);
    StandardMoonVehicleDockLaunch& launch = root.Add<StandardMoonVehicleDockLaunch>();
    SceneObject& drone =
        world::SpriteObject(scene, "MountedDrone", &root, kMountedDroneAt, DroneArt::Drone(),
                            order::kMoonVehicleFittings, kDroneScale);
    drone.transform.SetLocalEulerAngles({0, 0, 180});
    drone.SetActive(false);
    launch.commandmod = drone.Handle();
    AddCrane(scene, root, launch);
}

}  // namespace oy
