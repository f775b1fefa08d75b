/*
 * Assembles the launch area as a tree of objects under Earth and hands back handles to the pieces
 * that are moved, shown or hidden later. BuildLaunchSite creates the root, then passes it with one
 * LaunchSite through three builders, which fill separate fields, so every handle is set by the
 * time the struct is returned. Positions are offsets from the parent, so whatever hangs under the
 * transporter travels with it. The pad base with the mount and the exhaust start inactive.
 */
#include "scenes/game/GameLaunchSite.hpp"

#include "platform/Scene.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "scenery/PadExhaustBurnOut.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"
#include "scenes/art/rocket/RocketPicture.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace pad = world::game::pad;
using Art = LaunchSiteArt;

namespace order = draw::game;

using world::SpriteObject;

void BuildPad(Scene& scene, SceneObject& earth, LaunchSite& out) {
    SceneObject& padObject = scene.CreateObject(name::kLandingPad, &earth);
    out.reloadbase = SpriteObject(scene, "ReloadBase", &padObject, {Art::kRocketX, 0},
                                  Art::PadBaseEmpty(), order::kPadBase)
                         .Handle();
    SceneObject& withMount = SpriteObject(scene, "PlatformBase", &padObject, {Art::kRocketX, 0},
                                          Art::PadBaseWithMount(), order::kPadBase);
    // Both bases stand at the same spot with the same draw order, so only one should show at a
    // time; the empty one comes first.
    withMount.SetActive(false);
    out.platformbase = withMount.Handle();

    // Shown by the rocket at ignition: the glow and the clouds rolling out along the deck, which
    // die down once the rocket has climbed away.
    SceneObject& exhaust =
        SpriteObject(scene, name::kExhaust, &padObject, {Art::kRocketX, Art::kDeckY},
                     Art::ExhaustBillow(), order::kExhaust);
    PadExhaustBurnOut& burnOut = exhaust.Add<PadExhaustBurnOut>();
    burnOut.glow = exhaust.Get<Sprite>();
    // The glow's alpha is noted at build time, before anything has faded it, so the burn-out knows
    // the full strength.
    burnOut.glowAlpha = exhaust.Get<Sprite>()->GetColor().a;
    for (float side : {-1.0f, 1.0f}) {
        ParticleSettings dust = ParticlePresets::Dust(2.2f);
        dust.playOnActivate = true;
        dust.sortingOrder = order::kExhaust;
        // The clouds mirror each other about the rocket: the right one starts at x 1.5 and heads
        // at 10 degrees, the left one at x -1.5 and 180 - 10 = 170 degrees.
        dust.direction = side > 0 ? 10.0f : 170.0f;
        SceneObject& cloud = scene.CreateObject(side > 0 ? "BillowRight" : "BillowLeft", &exhaust);
        cloud.transform.SetLocalPosition({side * 1.5f, 0.4f, 0});
        burnOut.clouds.push_back(&cloud.Add<ParticleEffect>(dust));
    }
    // Glow and clouds share this one object, so activating it brings them up together, and
    // playOnActivate starts the clouds at that moment.
    exhaust.SetActive(false);

    SceneObject& anchor = scene.CreateObject(name::kLaunchReload, &padObject);
    anchor.transform.SetLocalPosition({Art::kRocketX, pad::kCameraAnchorY, 0});
    out.launchReload = anchor.Handle();
}

void BuildTower(Scene& scene, SceneObject& earth, LaunchSite& out) {
    // The arms below are siblings of the tower, not its children, so their start points are in
    // Earth's coordinates and moving the tower would leave them behind.
    SpriteObject(scene, "ServiceTower", &earth, {Art::kTowerX, Art::kDeckY}, Art::ServiceTower(),
                 order::kTower);
    struct Arm {
        const char* name;
        ArtRef art;
        Vec2 start;
        // A pointer to member names the LaunchSite field that receives this arm's handle, which
        // lets one loop fill five differently named fields.
        ObjectHandle LaunchSite::*field;
    };
    const Arm arms[] = {
        {"FuelArm1", Art::FuelArm(pad::kArm1Head), pad::kArm1Start, &LaunchSite::fuelarm1},
        {"FuelArm2", Art::FuelArm(pad::kArm2Head), pad::kArm2Start, &LaunchSite::fuelarm2},
        {"FuelArm3", Art::FuelArm(pad::kArm3Head), pad::kArm3Start, &LaunchSite::fuelarm3},
        {"AstronautWalkway", Art::AstronautWalkway(pad::kWalkwayHead), pad::kWalkwayStart,
         &LaunchSite::astronautwalkway},
        {"TopWalkway", Art::TopWalkway(pad::kTopWalkwayHead), pad::kTopWalkwayStart,
         &LaunchSite::topwalkway},
    };
    for (const Arm& arm : arms) {
        out.*arm.field =
            SpriteObject(scene, arm.name, &earth, arm.start, arm.art, order::kArms).Handle();
    }
    // These three arrays are read with one index, so their entries must stay in the same order;
    // the third clamp has its own reach.
    const Vec2 clamps[] = {pad::kClamp1Closed, pad::kClamp2Closed, pad::kClamp3Closed};
    const float reach[] = {pad::kClampReach, pad::kClampReach, pad::kClamp3Reach};
    ObjectHandle LaunchSite::*fields[] = {&LaunchSite::bracket1, &LaunchSite::bracket2,
                                          &LaunchSite::bracket3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "LaunchClamp" + std::to_string(i + 1);
        out.*fields[i] =
            SpriteObject(scene, name, &earth, clamps[i], Art::LaunchClamp(reach[i]), order::kClamps)
                .Handle();
    }
}

void BuildTransporter(Scene& scene, SceneObject& earth, LaunchSite& out) {
    SceneObject& track = SpriteObject(scene, "Track", &earth, {pad::kTrackStartX, Art::kDeckY},
                                      Art::Track(), order::kTrack);
    track.SetTag(tag::kTrack);

    SceneObject& platform = SpriteObject(scene, "Transporter", &earth,
                                         {pad::kTransporterStartX, Art::kDeckY + Art::kBedTop},
                                         Art::TransporterChassis(), order::kChassis);
    out.platform = platform.Handle();
    // One picture serves all three wheels, which are children of the chassis and roll along with
    // it.
    const ArtRef wheel = Art::TransporterWheel();
    ObjectHandle LaunchSite::*wheels[] = {&LaunchSite::wheel1, &LaunchSite::wheel2,
                                          &LaunchSite::wheel3};
    for (int i = 0; i < 3; ++i) {
        out.*wheels[i] = SpriteObject(scene, "Wheel" + std::to_string(i + 1), &platform,
                                      {Art::kWheelX[i], Art::kWheelY}, wheel, order::kWheels)
                             .Handle();
    }
    // The rocket as it rides on the transporter, on its mount; hidden when the flying rocket
    // takes its place on the pad.
    SceneObject& carried = scene.CreateObject("RocketOnTransporter", &platform);
    // Cancels the chassis's own height, so the carried rocket's origin lies at Earth's y = 0,
    // level with the pad bases. With a deck at 1 and a bed top at 2, the chassis sits at 3 and
    // this offset is -3. A change to the chassis height must be repeated here.
    carried.transform.SetLocalPosition({0, -Art::kDeckY - Art::kBedTop, 0});
    SpriteObject(scene, "Mount", &carried, {0, 0}, Art::CarriedMount(), order::kCarriedMount);
    BuildRocketPicture(scene, carried, order::kRocket);
    out.rocket = carried.Handle();
}

}  // namespace

LaunchSite BuildLaunchSite(Scene& scene) {
    LaunchSite out;
    SceneObject& earth = scene.CreateObject(name::kEarth);
    BuildPad(scene, earth, out);
    BuildTower(scene, earth, out);
    BuildTransporter(scene, earth, out);
    return out;
}

}  // namespace oy
