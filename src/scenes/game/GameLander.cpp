#include "scenes/game/GameLander.hpp"

#include <memory>
#include <string>

#include "moon/StandardLandardTriggerInputs.hpp"
#include "moon/StandardLanderCollider.hpp"
#include "moon/StandardLanderCollission.hpp"
#include "moon/StandardLanderDamage.hpp"
#include "moon/StandardLanderMovement.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/moon/LanderArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameMoonThrusters.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace order = draw::game;

// The lander's pieces in the vehicle are the parts named "Lander..."; its cabin is the origin.
constexpr std::string_view kLanderParts = "Lander";
constexpr std::string_view kCabin = "LanderCabin";
// The cabin, its legs and wings: the solid shape and the trigger a little larger round it.
constexpr Vec2 kSolidSize{4.4f, 3.0f};
constexpr Vec2 kSolidAt{0, -0.3f};
constexpr Vec2 kTriggerSize{4.6f, 3.2f};
// The probe on the cabin's roof, where the vehicle's docking collar sits on the seated lander.
constexpr Vec2 kProbeAt{0, 1.2f};
// The damage markers over the cabin, the wings and the legs, a drone's marks twice over.
constexpr Vec2 kDamageAt[MoonCraftScript::kMarkers] = {
    {-0.8f, 0.3f},  {0.7f, -0.4f}, {2.5f, -0.2f}, {-2.5f, -0.2f}, {0, 0.6f},
    {-1.4f, -1.2f}, {1.4f, -1.2f}, {0.3f, -0.8f}, {-0.3f, 0}};
constexpr float kDamageScale = 2;

// The thrusters, about the cabin: the navigation thrusters on the two quads at x +-1.55, y 0.2
// (0.42 wide), the top and bottom ones out of the quads' ends, the side ones out of their outer
// faces below the middle and the corner (turn) ones above it; the main engine under the bell's
// mouth (the bell, 0.8 long, hangs from y -1.25). One flame each, a drone's sizes and sounds,
// as the lander is about a drone's size; the flames come out from under its picture.
constexpr float kQuadX = 1.55f;
constexpr float kQuadY = 0.2f;
constexpr float kQuadHalf = 0.21f;
constexpr float kSideOffset = 0.1f;
constexpr MoonThrusterLayout kThrusters{
    .nozzles = {{-kQuadX, kQuadY + kQuadHalf},
                {kQuadX, kQuadY + kQuadHalf},
                {-kQuadX, kQuadY - kQuadHalf},
                {kQuadX, kQuadY - kQuadHalf},
                {-kQuadX - kQuadHalf, kQuadY - kSideOffset},
                {kQuadX + kQuadHalf, kQuadY - kSideOffset},
                {-kQuadX - kQuadHalf, kQuadY + kSideOffset},
                {kQuadX + kQuadHalf, kQuadY + kSideOffset}},
    .mainNozzle = {0, -1.7f},
    .jetSpacing = 0,  // one flame: nothing to spread
    .mainJetSpacing = 0,
    .thrusterFlameScale = 0.8f,
    .mainFlameScale = 0.6f,
    .thrusterVolume = 0.35f,
    .mainVolume = 0.5f,
    .sortingOrder = order::kMoonVehicleFittings - 1,
};

bool IsLanderPart(const MoonPart& part) {
    return part.name.compare(0, kLanderParts.size(), kLanderParts) == 0;
}

// The seated lander's pieces stamped round its cabin, hull behind frame behind fittings.
ArtRef LanderPicture() {
    Vec2 cabin{};
    for (const MoonPart& part : MoonVehicleParts()) {
        if (part.name == kCabin) cabin = part.at;
    }
    auto art = std::make_shared<Art>(std::string(name::kLander));
    for (const int layer :
         {order::kMoonVehicleHull, order::kMoonVehicleFrame, order::kMoonVehicleFittings}) {
        for (const MoonPart& part : MoonVehicleParts()) {
            if (!IsLanderPart(part) || MoonPartOrder(part.kind) != layer) continue;
            PartsKit::Stamp(*art, *MoonPartPicture(part.kind), part.at - cabin, part.angle,
                            part.scale);
        }
    }
    return art;
}

void BuildProbe(Scene& scene, SceneObject& root) {
    SceneObject& probe = world::SpriteObject(scene, "DockingProbe", &root, kProbeAt,
                                             LanderArt::Probe(), order::kMoonVehicleFittings);
    probe.Add<TriggerShape>(ShapeKind::Box, LanderArt::kProbeSize);
    StandardLanderCollider& docking = probe.Add<StandardLanderCollider>();
    docking.landerspritegameobject = root.Handle();
    docking.dock = &probe.Add<AudioSource>("Dock", StandardLanderCollider::kDockVolume);
}

void BuildLander(SceneObject& root) {
    Scene& scene = root.GetScene();
    root.SetTag(tag::kPlayer);
    root.Add<Sprite>(LanderPicture(), order::kMoonVehicleFittings);
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetMass(lander::kMass);
    body.SetGravityScale(0);
    body.SetLinearDrag(lander::kLinearDrag);
    body.SetAngularDrag(lander::kAngularDrag);
    root.Add<SolidShape>(ShapeKind::Box, kSolidSize, kSolidAt);
    root.Add<TriggerShape>(ShapeKind::Box, kTriggerSize, kSolidAt);

    StandardLanderCollission& hits = root.Add<StandardLanderCollission>();
    hits.boink = &root.Add<AudioSource>("Boink", MoonCraftScript::kBoinkVolume);
    StandardLanderDamage& damage = root.Add<StandardLanderDamage>();
    for (int i = 0; i < MoonCraftScript::kMarkers; ++i) {
        SceneObject& mark =
            world::SpriteObject(scene, "Damage" + std::to_string(i + 1), &root, kDamageAt[i],
                                DroneArt::DamageMark(i), order::kMoonVehicleFittings, kDamageScale);
        damage.damage[static_cast<std::size_t>(i)] = mark.Handle();
    }
    BuildProbe(scene, root);

    // The flight model first: the controls find it on the same object when they are created.
    root.Add<StandardLanderMovement>();
    BuildMoonThrusters(root, root.Add<StandardLandardTriggerInputs>(), kThrusters);
}

}  // namespace

Template LanderTemplate() {
    return {std::string(name::kLander), &BuildLander};
}

}  // namespace oy
