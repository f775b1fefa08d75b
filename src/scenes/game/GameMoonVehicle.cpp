#include "scenes/game/GameMoonVehicle.hpp"

#include <string>

#include "moon/StandardMoonVehicleMovement.hpp"
#include "moon/StandardMoonVehicleTriggeredInputs.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/moon/MoonVehicleArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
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
// quads' ends, the side ones sideways, the corner (turn) ones out of the upper quads' sides.
// Each blows three jets a little apart along the quad's face; the main engine's five jets fan
// across the three bells (at x -3, 0, 3) and the gaps between them, below the bells' mouths.
constexpr float kQuadX = 6.35f;
constexpr float kQuadTopY = 1.75f;
constexpr float kQuadBottomY = -2.75f;
constexpr float kQuadHalf = 0.35f;
constexpr float kJetSpacing = 0.22f;
constexpr float kMainJetSpacing = 1.5f;
constexpr float kBellMouthY = -4.8f;
// About three times a drone's jets (0.8 and 0.45), as the vehicle is about three drones wide.
constexpr float kThrusterFlameScale = 2.4f;
constexpr float kMainFlameScale = 1.6f;
// The thrusters' hiss under the engines' rumble; the same sounds as the drone's, a little louder
// for the bigger craft.
constexpr float kThrusterVolume = 0.4f;
constexpr float kMainVolume = 0.6f;
// The jets come out from under the hull, as the drone's do.
constexpr int kFlames = order::kMoonVehicleHull - 1;

// One thruster: a nozzle object with its looping sound (off until it fires) and its jets spread
// along `across` (a unit vector in the vehicle's space) around the nozzle.
template <int Flames>
void BuildThruster(Scene& scene, SceneObject& root, const char* name, Vec2 nozzle, Vec2 across,
                   float direction, bool main,
                   StandardMoonVehicleTriggeredInputs::Thruster<Flames>& thruster) {
    SceneObject& place = world::MarkerObject(scene, name, &root, nozzle);
    AudioSource& sound = place.Add<AudioSource>(main ? "EngineRumble" : "ThrusterHiss",
                                                main ? kMainVolume : kThrusterVolume, true);
    sound.SetEnabled(false);
    sound.SetPlayOnEnable(true);
    thruster.audio = &sound;
    ParticleSettings settings = main ? ParticlePresets::Flame(kMainFlameScale)
                                     : ParticlePresets::Thruster(kThrusterFlameScale);
    settings.direction = direction;
    settings.sortingOrder = kFlames;
    const float spacing = main ? kMainJetSpacing : kJetSpacing;
    for (int i = 0; i < Flames; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(Flames - 1) / 2) * spacing;
        thruster.particlesystems[static_cast<std::size_t>(i)] = &world::EffectObject(
            scene, "Jet" + std::to_string(i + 1), place, across * offset, settings);
    }
}

void BuildThrusters(Scene& scene, SceneObject& root, StandardMoonVehicleTriggeredInputs& inputs) {
    using I = StandardMoonVehicleTriggeredInputs;
    struct Nozzle {
        const char* name;
        Vec2 at;
        float direction;  // the jets', in the vehicle's own space
        I::NavThruster I::*thruster;
    };
    constexpr Vec2 kAlongX{1, 0};
    constexpr Vec2 kAlongY{0, 1};
    const Nozzle nozzles[] = {
        {"Top1Thruster", {-kQuadX, kQuadTopY + kQuadHalf}, 90, &I::top1},
        {"Top2Thruster", {kQuadX, kQuadTopY + kQuadHalf}, 90, &I::top2},
        {"Bottom1Thruster", {-kQuadX, kQuadBottomY - kQuadHalf}, 270, &I::bottom1},
        {"Bottom2Thruster", {kQuadX, kQuadBottomY - kQuadHalf}, 270, &I::bottom2},
        {"LeftThruster", {-kQuadX - kQuadHalf, kQuadBottomY}, 180, &I::left},
        {"RightThruster", {kQuadX + kQuadHalf, kQuadBottomY}, 0, &I::right},
        {"TopLeftThruster", {-kQuadX - kQuadHalf, kQuadTopY}, 180, &I::topleft},
        {"TopRightThruster", {kQuadX + kQuadHalf, kQuadTopY}, 0, &I::topright},
    };
    for (const Nozzle& n : nozzles) {
        const bool vertical = n.direction == 90 || n.direction == 270;
        BuildThruster(scene, root, n.name, n.at, vertical ? kAlongX : kAlongY, n.direction, false,
                      inputs.*n.thruster);
    }
    BuildThruster(scene, root, "MainEngine", {0, kBellMouthY}, kAlongX, 270, true,
                  inputs.mainengine);
}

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
    BuildThrusters(scene, root, root.Add<StandardMoonVehicleTriggeredInputs>());
    AddMoonVehicleDocking(root);
}

}  // namespace

Template MoonVehicleTemplate() {
    return {std::string(name::kMoonVehicle), &BuildMoonVehicle};
}

}  // namespace oy
