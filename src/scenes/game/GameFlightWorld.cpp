/*
 * Places the markers, triggers and solid shapes that a flown drone steers for or touches, and
 * returns references to the main ones in a FlightWorld. BuildFlightWorld makes the space target,
 * leaves the three far ones to BuildDistantTargets, then adds the repair zone, the fuel supply,
 * the sea strips and the ground. The track is looked up rather than made, so an object named
 * "Track" must exist before the call if its rails are to have a trigger.
 */
#include "scenes/game/GameFlightWorld.hpp"

#include <string>

#include "drone/StandardDamagetoZero.hpp"
#include "drone/StandardFuelSupply.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace flight = world::game::flight;
using Carried = DroneArt::Carried;

// A still box shape of `size` centred on `centre`, solid or a trigger.
SceneObject& Strip(Scene& scene, std::string_view name, std::string_view tagName, Vec2 centre,
                   Vec2 size, bool trigger) {
    SceneObject& object = world::MarkerObject(scene, name, nullptr, centre);
    object.SetTag(tagName);
    if (trigger) {
        object.Add<TriggerShape>(ShapeKind::Box, size);
    } else {
        object.Add<SolidShape>(ShapeKind::Box, size);
    }
    return object;
}

StandardDamagetoZero& BuildRepairZone(Scene& scene) {
    SceneObject& zone = world::MarkerObject(scene, "RepairZone", nullptr, flight::kRepairZone);
    zone.Add<TriggerShape>(ShapeKind::Box, flight::kRepairZoneSize);
    StandardDamagetoZero& repair = zone.Add<StandardDamagetoZero>();
    // The sixteen payload pictures, in the script's order, hidden until a drop-off shows one.
    const Carried kinds[16] = {
        Carried::Satellite1, Carried::Satellite2, Carried::Satellite3, Carried::Payload,
        Carried::Telescope,  Carried::Airlock,    Carried::Airlock,    Carried::Hab,
        Carried::Hab,        Carried::Lab,        Carried::Lab,        Carried::Lab,
        Carried::Lab,        Carried::CommandPod, Carried::StorePod,   Carried::CommPod};
    // The bound is the script's own picture count, which must not exceed the sixteen kinds above.
    // Names count from 1 and slots from 0, so slot 5 holds "ZonePayload6", an airlock. Slots that
    // share a kind still get separate objects.
    for (std::size_t i = 0; i < repair.pictures.size(); ++i) {
        SceneObject& picture =
            world::SpriteObject(scene, "ZonePayload" + std::to_string(i + 1), &zone, {0, 0},
                                DroneArt::CarriedPicture(kinds[i]), draw::game::kDroneBehind);
        picture.SetActive(false);
        repair.pictures[i] = picture.Handle();
    }
    return repair;
}

StandardFuelSupply& BuildFuelSupply(Scene& scene) {
    SceneObject& supply = world::MarkerObject(scene, "FuelSupply", nullptr, flight::kFuelPod);
    StandardFuelSupply& script = supply.Add<StandardFuelSupply>();
    SceneObject& effect = scene.CreateObject("FuelUp", &supply);
    ParticleSettings vapour = ParticlePresets::Puff(0.6f);
    vapour.looping = true;
    vapour.playOnActivate = true;
    vapour.direction = 270;
    effect.Add<ParticleEffect>(vapour);
    AudioSource& sound = effect.Add<AudioSource>("ThrusterHiss", 0.01f, true);
    sound.SetPlayOnEnable(true);
    // The effect object is the switch for both vapour and hiss, since they start when it becomes
    // active; one handle in `fuelup` therefore controls the pair. Turning it off here keeps them
    // from running at the start.
    effect.SetActive(false);
    script.fuelup = effect.Handle();
    // The port the drone plugs into to be refuelled.
    SceneObject& port = scene.CreateObject("FuelPort", &supply);
    port.SetTag(tag::kStationFuelUp);
    port.Add<TriggerShape>(ShapeKind::Box, flight::kFuelPortSize);
    return script;
}

}  // namespace

// Fills three handles of `out` and leaves its other fields as the caller passed them.
void BuildDistantTargets(Scene& scene, FlightWorld& out) {
    out.earthTarget =
        world::MarkerObject(scene, name::kEarthTarget, nullptr, flight::kEarthTarget).Handle();
    out.earthTarget2 =
        world::MarkerObject(scene, name::kEarthTarget2, nullptr, flight::kEarthTarget2).Handle();
    out.moonTarget =
        world::MarkerObject(scene, name::kMoonTarget, nullptr, flight::kMoonTarget).Handle();
}

FlightWorld BuildFlightWorld(Scene& scene) {
    FlightWorld out;
    out.spaceTarget =
        world::MarkerObject(scene, name::kSpaceTarget, nullptr, flight::kSpaceTarget).Handle();
    BuildDistantTargets(scene, out);
    out.repairZone = &BuildRepairZone(scene);
    out.fuelSupply = &BuildFuelSupply(scene);

    // A strip is given by its two ends and hangs below y = 0: from -10 to 30 gives a centre x of
    // 10 and a width of 40, and a centre half a depth down puts the surface at 0. `fromX` must be
    // the smaller, or the width turns negative.
    const auto sea = [&scene](std::string_view name, float fromX, float toX) -> SceneObject& {
        return Strip(scene, name, tag::kSea, {(fromX + toX) * 0.5f, -flight::kSeaDepth * 0.5f},
                     {toX - fromX, flight::kSeaDepth}, true);
    };
    // The recovery dock's well stays dry: the sea leaves a gap over it.
    out.sea = sea("SeaSurface", flight::kSeaFromX, world::game::recovery::kDockFrom).Handle();
    // The east and west strips have no handle in the result, so `out.sea` reaches the first strip
    // alone; a test for touching the sea has to go by the tag.
    sea("SeaSurfaceEast", world::game::recovery::kDockTo, flight::kSeaToX);
    sea("WestSeaSurface", flight::kWestSeaFromX, flight::kGroundFromX);
    const float groundLength = flight::kGroundToX - flight::kGroundFromX;
    // The centre lies half a depth below the deck, which puts the top face level with it.
    out.ground = Strip(scene, "Ground", "",
                       {flight::kGroundFromX + groundLength * 0.5f,
                        LaunchSiteArt::kDeckY - flight::kGroundDepth * 0.5f},
                       {groundLength, flight::kGroundDepth}, false)
                     .Handle();
    // The rails: a trigger along the scene's track, drawn from its left end.
    if (SceneObject* track = scene.FindByName("Track")) {
        track->SetTag(tag::kTrack);
        // The box is placed by its centre, so half the length and half the height are added to
        // make it start at the track's origin and stand on it.
        track->Add<TriggerShape>(
            ShapeKind::Box, Vec2{LaunchSiteArt::kTrackLength, flight::kTrackHeight},
            Vec2{LaunchSiteArt::kTrackLength * 0.5f, flight::kTrackHeight * 0.5f});
    }
    return out;
}

}  // namespace oy
