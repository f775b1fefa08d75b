#include "scenes/game/GameDrone.hpp"

#include <string>

#include "drone/StandardCommandModCollision.hpp"
#include "drone/StandardCommandModLand.hpp"
#include "drone/StandardCommandModMover.hpp"
#include "drone/StandardCommandModTriggeredInputs.hpp"
#include "drone/StandardReentryScript.hpp"
#include "junk/StandardCMDSatelliteScript.hpp"
#include "junk/StandardCMDSatelliteScript2.hpp"
#include "junk/StandardCMDSatelliteScript3.hpp"
#include "junk/StandardCMDTelescopeScript.hpp"
#include "launch/StandardCommandMod.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/CarriedJunkArt.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"
#include "station/CommandModDockingScript.hpp"

namespace oy {
namespace {

namespace order = draw::game;
using Carried = DroneArt::Carried;
using world::SpriteObject;

// The picture's scale: the same as on the rocket, so the freed drone looks the same.
constexpr float kScale = RocketArt::kDroneScale;

// The hull and pods with the legs, in the drone's own units (the picture is kScale of the art).
constexpr Vec2 kColliderSize{2.4f * kScale, 1.4f * kScale};
constexpr Vec2 kColliderOffset{0, -0.15f * kScale};
// The docking box at the nose, just ahead of the canopy: the autopilot turns the nose towards
// what it docks with (a satellite below it, the build location to its right) and closes nose first.
constexpr Vec2 kDockBoxSize{0.5f, 0.25f};
constexpr Vec2 kDockBoxAt{0, DroneArt::kNoseY* kScale + 0.1f};

// The landing legs' mount, in the picture's units. The gear moves the legs in the mount's own
// units (down at y -2.18, x +-1.69); half a unit of the picture per mount unit puts the lowered
// legs under the pods (x +-0.85), and the mount's height puts their feet on the collider's
// bottom edge (-0.85), so a landed drone stands on its legs.
constexpr float kLegMountScale = 0.5f;
constexpr float kLegsDownY = -2.18f;
constexpr float kColliderBottom = kColliderOffset.y / kScale - kColliderSize.y / kScale / 2;
constexpr float kLegMountY = kColliderBottom - kLegsDownY * kLegMountScale;
// The gear motor's loudness: a soft whirr under the thrusters' hiss. The carried panels' motor
// is the same motor.
constexpr float kGearMotorVolume = 0.4f;
// A carried model's panels lie behind its body, so that they slide in under it.
constexpr int kCarriedPanels = order::kDroneFlames - 1;

constexpr Vec2 Scaled(Vec2 art) {
    return {art.x * kScale, art.y * kScale};
}

// A thruster: its flame and its looping sound at the nozzle, both off until it fires.
struct Thruster {
    ParticleEffect* flame = nullptr;
    AudioSource* sound = nullptr;
};

Thruster MakeThruster(Scene& scene, SceneObject& root, const char* name, Vec2 nozzle,
                      float direction, bool main) {
    ParticleSettings settings =
        main ? ParticlePresets::Flame(0.45f) : ParticlePresets::Thruster(0.8f);
    settings.direction = direction;
    settings.sortingOrder = order::kDroneFlames;
    ParticleEffect& flame = world::EffectObject(scene, name, root, Scaled(nozzle), settings);
    AudioSource& sound = flame.Owner().Add<AudioSource>(main ? "EngineRumble" : "ThrusterHiss",
                                                        main ? 0.5f : 0.35f, true);
    sound.SetEnabled(false);
    sound.SetPlayOnEnable(true);
    return {&flame, &sound};
}

void BuildThrusters(Scene& scene, SceneObject& root, StandardCommandModTriggeredInputs& inputs) {
    using A = DroneArt;
    struct Nozzle {
        const char* name;
        Vec2 at;
        float direction;  // the flame's, in the drone's own space
        Ref<ParticleEffect> StandardCommandModTriggeredInputs::*flame;
        Ref<AudioSource> StandardCommandModTriggeredInputs::*sound;
    };
    using T = StandardCommandModTriggeredInputs;
    const Nozzle nozzles[] = {
        {"Top1Thruster", {-A::kNozzleX, A::kTopNozzleY}, 90, &T::top1particlesystem, &T::top1audio},
        {"Top2Thruster", {A::kNozzleX, A::kTopNozzleY}, 90, &T::top2particlesystem, &T::top2audio},
        {"Bottom1Thruster",
         {-A::kNozzleX, A::kNozzleY},
         270,
         &T::bottom1particlesystem,
         &T::bottom1audio},
        {"Bottom2Thruster",
         {A::kNozzleX, A::kNozzleY},
         270,
         &T::bottom2particlesystem,
         &T::bottom2audio},
        {"LeftThruster",
         {-A::kSideNozzle.x, A::kSideNozzle.y},
         180,
         &T::leftparticlesystem,
         &T::leftaudio},
        {"RightThruster", A::kSideNozzle, 0, &T::rightparticlesystem, &T::rightaudio},
        {"TopLeftThruster",
         {-A::kCornerNozzle.x, A::kCornerNozzle.y},
         180,
         &T::topleftparticlesystem,
         &T::topleftaudio},
        {"TopRightThruster", A::kCornerNozzle, 0, &T::toprightparticlesystem, &T::toprightaudio},
    };
    for (const Nozzle& nozzle : nozzles) {
        const Thruster made =
            MakeThruster(scene, root, nozzle.name, nozzle.at, nozzle.direction, false);
        inputs.*nozzle.flame = made.flame;
        inputs.*nozzle.sound = made.sound;
    }
    const Thruster main = MakeThruster(scene, root, "MainEngine", {0, A::kMainNozzleY}, 270, true);
    inputs.mainparticlesystem = main.flame;
    inputs.mainaudio = main.sound;
}

// What the construction dock's recycle pod sees of a carried item: a trigger over the item,
// tagged "Payload" for the payload and "Sat_Array" for junk. It is the item's own shape, so it is
// there only while the item is shown, and it belongs to the drone's body, whose own shapes never
// touch it. In the picture's units around the carried item's centre, a little larger than the
// largest picture so that the item enters the pod's rear trigger before the drone's docking box.
constexpr Vec2 kCarriedTriggerSize{1.8f, 1.4f};

void AddCarriedTrigger(SceneObject& item, std::string_view tag, float itemScale, Vec2 centre) {
    item.SetTag(tag);
    item.Add<TriggerShape>(ShapeKind::Box, kCarriedTriggerSize * (1.0f / itemScale), centre);
}

// A carried model with panels: an empty object scaled to the drone's picture, its body at the
// panels' height, the two panels (behind the body, so they slide in under it), the panel motor's
// sound (on while a panel moves) and the kind's panel script. Off until a capture switches it on.
struct PanelModel {
    const char* name;
    CarriedJunkArt::Kind kind;
    CarriedPanelScript& (*addScript)(SceneObject&);
    // Model units to the picture's: each open model about as wide as the drone across its pods.
    float scale;
};

template <class Panels>
CarriedPanelScript& AddPanels(SceneObject& model) {
    return model.Add<Panels>();
}

SceneObject& BuildPanelModel(Scene& scene, SceneObject& picture, const PanelModel& design) {
    SceneObject& model = scene.CreateObject(design.name, &picture);
    model.SetActive(false);  // before its script is added, so that building it announces nothing
    CarriedPanelScript& panels = design.addScript(model);
    const PanelLayout& open = panels.Layout();
    const float height = open.left.at.y;
    // The body rides where the other carried pictures do.
    model.transform.SetLocalPosition({0, DroneArt::kPayloadY - height * design.scale, 0});
    model.transform.SetLocalScale({design.scale, design.scale, 1});
    SpriteObject(scene, "Body", &model, {0, height}, CarriedJunkArt::Body(design.kind),
                 order::kDroneFlames);
    AddCarriedTrigger(model, tag::kSatArray, design.scale, {0, height});
    const ArtRef panel = CarriedJunkArt::Panel(design.kind);
    const auto makePanel = [&](const char* name, const PanelPose& pose) {
        SceneObject& made =
            SpriteObject(scene, name, &model, {pose.at.x, pose.at.y}, panel, kCarriedPanels);
        made.transform.SetLocalEulerAngles({0, 0, pose.angle});
        return made.Handle();
    };
    panels.panelleft = makePanel("PanelLeft", open.left);
    panels.panelright = makePanel("PanelRight", open.right);
    SceneObject& motor = scene.CreateObject("PanelMotor", &model);
    AudioSource& sound = motor.Add<AudioSource>("GearMotor", kGearMotorVolume, true);
    sound.SetPlayOnEnable(true);
    motor.SetActive(false);
    panels.landinggearaudio = motor.Handle();
    return model;
}

// The sixteen things the drone carries, hidden until docked: the docking box shows them and the
// flight model hides them at a drop-off, so both scripts hold the same objects. The satellites
// and the telescope are models with panels; the payload and the modules are single pictures.
void BuildCarriedPictures(Scene& scene, SceneObject& picture, StandardCommandModMover& mover,
                          CommandModDockingScript& docking) {
    using M = StandardCommandModMover;
    using D = CommandModDockingScript;
    using K = CarriedJunkArt::Kind;
    const auto hold = [&](SceneObject& object, ObjectHandle M::*shownByFlight,
                          ObjectHandle D::*shownByDocking) {
        mover.*shownByFlight = object.Handle();
        docking.*shownByDocking = object.Handle();
    };
    struct Model {
        PanelModel design;
        ObjectHandle M::*shownByFlight;
        ObjectHandle D::*shownByDocking;
    };
    const Model models[] = {
        {{"SatellitePayload", K::Satellite1, AddPanels<StandardCMDSatelliteScript>, 0.24f},
         &M::satellitepayload,
         &D::satellite},
        {{"SatellitePayload2", K::Satellite2, AddPanels<StandardCMDSatelliteScript2>, 0.16f},
         &M::satellitepayload2,
         &D::satellite2},
        {{"SatellitePayload3", K::Satellite3, AddPanels<StandardCMDSatelliteScript3>, 0.27f},
         &M::satellitepayload3,
         &D::satellite3},
        {{"Telescope", K::Telescope, AddPanels<StandardCMDTelescopeScript>, 0.22f},
         &M::telescope,
         &D::telescope},
    };
    for (const Model& m : models) {
        hold(BuildPanelModel(scene, picture, m.design), m.shownByFlight, m.shownByDocking);
    }

    struct Picture {
        const char* name;
        Carried kind;
        ObjectHandle M::*shownByFlight;
        ObjectHandle D::*shownByDocking;
    };
    const Picture pictures[] = {
        {"DockedPayload", Carried::Payload, &M::dockedpayload, &D::payload},
        {"Airlock1", Carried::Airlock, &M::airlock1, &D::airlock1},
        {"Airlock2", Carried::Airlock, &M::airlock2, &D::airlock2},
        {"Hab1", Carried::Hab, &M::hab1, &D::hab1},
        {"Hab2", Carried::Hab, &M::hab2, &D::hab2},
        {"Lab2", Carried::Lab, &M::lab2, &D::lab2},
        {"Lab3", Carried::Lab, &M::lab3, &D::lab3},
        {"Lab4", Carried::Lab, &M::lab4, &D::lab4},
        {"Lab5", Carried::Lab, &M::lab5, &D::lab5},
        {"CmdPod", Carried::CommandPod, &M::cmdpod, &D::cmdpod},
        {"StorePod", Carried::StorePod, &M::storepod, &D::storepod},
        {"CommPod", Carried::CommPod, &M::commpod, &D::commpod},
    };
    for (const Picture& p : pictures) {
        SceneObject& object = SpriteObject(scene, p.name, &picture, {0, DroneArt::kPayloadY},
                                           DroneArt::CarriedPicture(p.kind), order::kDroneFlames);
        AddCarriedTrigger(object, p.kind == Carried::Payload ? tag::kPayload : tag::kSatArray, 1,
                          {0, 0});
        object.SetActive(false);
        hold(object, p.shownByFlight, p.shownByDocking);
    }
}

// The docking box at the nose, with its script and the two sounds it plays at the box.
CommandModDockingScript& BuildDockingBox(Scene& scene, SceneObject& root) {
    SceneObject& dock = scene.CreateObject("DockingBox", &root);
    dock.SetTag(tag::kPlayerDockingBox);
    dock.transform.SetLocalPosition({kDockBoxAt.x, kDockBoxAt.y, 0});
    dock.Add<TriggerShape>(ShapeKind::Box, kDockBoxSize);
    CommandModDockingScript& docking = dock.Add<CommandModDockingScript>();
    docking.boink = &dock.Add<AudioSource>("Boink", CommandModDockingScript::kBoinkVolume);
    docking.dock = &dock.Add<AudioSource>("Dock", CommandModDockingScript::kDockVolume);
    return docking;
}

// The two legs in their mount behind the hull, the gear motor's sound (on while a leg moves) and
// the gear script that moves them.
void BuildLandingGear(Scene& scene, SceneObject& root, SceneObject& picture) {
    SceneObject& mount = scene.CreateObject("LegMount", &picture);
    mount.transform.SetLocalPosition({0, kLegMountY, 0});
    mount.transform.SetLocalScale({kLegMountScale, kLegMountScale, 1});
    StandardReentryScript& gear = root.Add<StandardReentryScript>();
    gear.leftleg = SpriteObject(scene, "LeftLeg", &mount, {StandardReentryScript::kFoldedX, 0},
                                DroneArt::LandingLeg(true), order::kDroneBehind)
                       .Handle();
    gear.rightleg = SpriteObject(scene, "RightLeg", &mount, {-StandardReentryScript::kFoldedX, 0},
                                 DroneArt::LandingLeg(false), order::kDroneBehind)
                        .Handle();
    SceneObject& motor = scene.CreateObject("GearMotor", &root);
    AudioSource& sound = motor.Add<AudioSource>("GearMotor", kGearMotorVolume, true);
    sound.SetPlayOnEnable(true);
    motor.SetActive(false);
    gear.landinggearaudio = motor.Handle();
}

void BuildDrone(SceneObject& root) {
    Scene& scene = root.GetScene();
    root.SetTag(tag::kPlayer);
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetMass(drone::kMass);
    body.SetGravityScale(0);
    body.SetAngularDrag(drone::kAngularDrag);
    root.Add<SolidShape>(ShapeKind::Box, kColliderSize, kColliderOffset);

    SceneObject& picture = SpriteObject(scene, "DronePicture", &root, {0, 0}, DroneArt::Drone(),
                                        order::kDrone, kScale);
    BuildLandingGear(scene, root, picture);
    SceneObject& parachute = SpriteObject(scene, "Parachute", &picture, {0, 0},
                                          DroneArt::Parachute(), order::kDroneBehind);
    parachute.SetActive(false);
    root.Add<StandardCommandModLand>().parachute = parachute.Handle();

    // The name the space autopilot finds, at the drone's origin, with its half-turned child.
    SceneObject& named = scene.CreateObject(name::kCommandMod, &root);
    SceneObject& inverse = scene.CreateObject(name::kInverse, &named);
    inverse.transform.SetLocalEulerAngles({0, 0, 180});

    CommandModDockingScript& docking = BuildDockingBox(scene, root);

    root.Add<StandardCommandMod>();
    StandardCommandModMover& mover = root.Add<StandardCommandModMover>();
    BuildCarriedPictures(scene, picture, mover, docking);
    BuildThrusters(scene, root, root.Add<StandardCommandModTriggeredInputs>());

    StandardCommandModCollision& collision = root.Add<StandardCommandModCollision>();
    collision.boink = &root.Add<AudioSource>("Boink", StandardCommandModCollision::kBoinkVolume);
    for (int i = 0; i < DroneArt::kDamageMarks; ++i) {
        SceneObject& mark = SpriteObject(scene, "Damage" + std::to_string(i + 1), &picture, {0, 0},
                                         DroneArt::DamageMark(i), order::kDroneMarks);
        mark.SetActive(false);
        collision.damage[static_cast<std::size_t>(i)] = mark.Handle();
    }
}

}  // namespace

Template DroneTemplate() {
    return {std::string(name::kCommandMod), BuildDrone};
}

}  // namespace oy
