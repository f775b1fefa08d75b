/*
 * Puts together the rocket: a physics body, its layered picture, each stage's fire, one-off
 * effects, sounds and the two scripts that drive them. RocketTemplate only hands out the name and
 * the builder; the work happens when BuildRocket is run on a root object. The scripts are added
 * last because their fields point at parts made in the earlier steps. Both scripts hold the same
 * stage 1 effects and sound, so what one starts or stops the other finds changed.
 */
#include "scenes/game/GameRocket.hpp"

#include <array>
#include <string>

#include "launch/StandardRocketMovement.hpp"
#include "launch/StandardSeperationScript.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "scenes/art/rocket/RocketPicture.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace order = draw::game;

constexpr Vec2 kDockBoxSize{0.6f, 0.3f};

using world::EffectObject;

// The three flames, three ember sprays and the smoke of one stage (drawn at `stageOrder`), under
// its nozzles.
struct StageEffects {
    // Borrowed pointers: the effects themselves sit on objects in the scene. Index 0 to 2 follows
    // the order of the nozzle x values.
    std::array<ParticleEffect*, 3> engines{};
    std::array<ParticleEffect*, 3> embers{};
    ParticleEffect* smoke = nullptr;
};

// Nozzle positions come in the rocket picture's space and are made local by subtracting
// `stageCentre`, so that value must be where the stage's origin lies. The array reference accepts
// exactly three nozzles; another count does not compile.
StageEffects StageFire(Scene& scene, SceneObject& stage, Vec2 stageCentre,
                       const float (&nozzleX)[3], float nozzleY, float size, int stageOrder) {
    StageEffects out;
    ParticleSettings flame = ParticlePresets::Flame(size);
    flame.sortingOrder = stageOrder - order::kFlamesBelowStage;
    ParticleSettings ember = ParticlePresets::Ember(size);
    // Embers sort one step behind the flames and the smoke two, so the smoke never covers the fire
    // of its own stage.
    ember.sortingOrder = stageOrder - order::kFlamesBelowStage - 1;
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{nozzleX[i] - stageCentre.x, nozzleY - stageCentre.y};
        const std::string n = std::to_string(i + 1);
        out.engines[i] = &EffectObject(scene, "Engine" + n, stage, at, flame);
        out.embers[i] = &EffectObject(scene, "Embers" + n, stage, at, ember);
    }
    // One wider cloud serves all three nozzles: size 0.75 gives smoke of 1.05. The 0.6 drop below
    // the nozzles is not scaled by `size`.
    ParticleSettings smoke = ParticlePresets::Smoke(size * 1.4f);
    smoke.sortingOrder = stageOrder - order::kFlamesBelowStage - 2;
    out.smoke = &EffectObject(scene, "Smoke", stage, {0, nozzleY - stageCentre.y - 0.6f}, smoke);
    return out;
}

// The flight and the separation scripts both start and stop stage 1's fire.
template <class StageOneScript>
void GiveStageOneFire(StageOneScript& script, const StageEffects& fire) {
    // A script type must have all seven of these fields under these names, or the template fails
    // to compile.
    script.stage1engines1 = fire.engines[0];
    script.stage1engines2 = fire.engines[1];
    script.stage1engines3 = fire.engines[2];
    script.stage1embers1 = fire.embers[0];
    script.stage1embers2 = fire.embers[1];
    script.stage1embers3 = fire.embers[2];
    script.stage1smoke1 = fire.smoke;
}

void BuildRocket(SceneObject& root) {
    Scene& scene = root.GetScene();
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetMass(rocket::kMass);
    body.SetLinearDrag(rocket::kLinearDrag);
    body.SetAngularDrag(rocket::kAngularDrag);
    // The body feels no gravity from the physics step, so any pull on the rocket has to be applied
    // by other means.
    body.SetGravityScale(0);

    SceneObject& picture = scene.CreateObject(name::kRocketPictureRoot, &root);
    const RocketPicture parts = BuildRocketPicture(scene, picture, order::kRocket);
    // The payload's docking trigger, on its docking ring; off until the drone is free.
    SceneObject& dock = scene.CreateObject("PayloadDockBox", parts.payload);
    dock.SetTag(tag::kPayloadDockBox);
    // Local to the payload: top less centre puts the box's middle on the top edge, so half its 0.3
    // height stands above it.
    dock.transform.SetLocalPosition({0, RocketArt::kPayloadTop - RocketArt::kPayloadCentre.y, 0});
    dock.Add<TriggerShape>(ShapeKind::Box, kDockBoxSize);
    dock.SetActive(false);

    // The order starts from the same `order::kRocket` base the picture was built with; a different
    // base here would sort the fire against the wrong layers.
    const StageEffects one =
        StageFire(scene, *parts.stageOne, RocketArt::kStage1Centre, RocketArt::kStage1NozzleX, 0,
                  1.0f, order::kRocket + RocketPicture::kStageOne);
    const StageEffects two =
        StageFire(scene, *parts.stageTwo, RocketArt::kStage2Centre, RocketArt::kStage2NozzleX,
                  RocketArt::kStage2NozzleY, 0.75f, order::kRocket + RocketPicture::kStageTwo);

    ParticleSettings streaks = ParticlePresets::AirStreaks();
    streaks.sortingOrder = order::kAirStreaks;
    // These three effects hang on the picture rather than on a stage, so moving a stage's object
    // does not carry them along.
    ParticleEffect& atmosphere =
        EffectObject(scene, "Atmosphere", picture, {0, RocketArt::kPeakTop}, streaks);
    ParticleEffect& puff = EffectObject(scene, "SeparationPuff", picture,
                                        {0, RocketArt::kStage1Top}, ParticlePresets::Puff());
    ParticleEffect& flecks = EffectObject(
        scene, "Flecks", picture, {0, RocketArt::kFairingCentre.y}, ParticlePresets::Flecks());

    // Two sources of one type share the root, so the scripts get each by pointer; a lookup by type
    // could not tell them apart.
    AudioSource& stage1audio = root.Add<AudioSource>("EngineRumble", 0.8f, true);
    AudioSource& stage2audio = root.Add<AudioSource>("EngineRumble", 0.6f, true);

    StandardRocketMovement& flight = root.Add<StandardRocketMovement>();
    GiveStageOneFire(flight, one);
    flight.stage1audio = &stage1audio;
    flight.commandmodsprite = parts.drone->Handle();
    flight.rocketsprite = picture.Handle();

    // Stage 2's fire and sound are handed to this script alone, while stage 1's go to the flight
    // script too.
    StandardSeperationScript& separation = root.Add<StandardSeperationScript>();
    separation.rocketbase = parts.stageOne->Handle();
    separation.splitmodleft = parts.fairingLeft->Handle();
    separation.splitmodright = parts.fairingRight->Handle();
    separation.peak = parts.peak->Handle();
    separation.commandmod = parts.drone->Handle();
    separation.dockingbox = dock.Handle();
    GiveStageOneFire(separation, one);
    separation.stage2engines1 = two.engines[0];
    separation.stage2engines2 = two.engines[1];
    separation.stage2engines3 = two.engines[2];
    separation.stage2embers1 = two.embers[0];
    separation.stage2embers2 = two.embers[1];
    separation.stage2embers3 = two.embers[2];
    separation.stage2smoke1 = two.smoke;
    separation.stage1audio = &stage1audio;
    separation.stage2audio = &stage2audio;
    separation.atmosphere = &atmosphere;
    separation.seperation = &puff;
    separation.flecks = &flecks;
}

}  // namespace

Template RocketTemplate() {
    return {std::string(name::kRocket), BuildRocket};
}

}  // namespace oy
