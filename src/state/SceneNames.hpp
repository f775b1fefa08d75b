#pragma once
// The names, paths and tags that scripts look up or give, in one place, so that the scenes and
// the scripts agree on them. Scenes are loaded by name; scene objects are found by name or path
// ("Earth/Landing Pad/LaunchExhaust": names from a root down, the first name anywhere); contacts
// are told apart by the other object's tag.

#include <initializer_list>
#include <string>
#include <string_view>

namespace oy {

// Scenes.
namespace scene {
inline constexpr std::string_view kMain = "Main";
inline constexpr std::string_view kGame = "Game";
inline constexpr std::string_view kTraining = "Training";
inline constexpr std::string_view kResetDefaults = "ResetDefaults";
}  // namespace scene

// Scene objects, by name or path.
namespace name {

// True when `path` is the `names` joined by '/': keeps a path and the names a builder gives along
// it from drifting apart.
constexpr bool IsPath(std::string_view path, std::initializer_list<std::string_view> names) {
    bool first = true;
    for (std::string_view part : names) {
        if (!first) {
            if (path.empty() || path.front() != '/') return false;
            path.remove_prefix(1);
        }
        first = false;
        if (path.substr(0, part.size()) != part) return false;
        path.remove_prefix(part.size());
    }
    return path.empty();
}

inline constexpr std::string_view kLaunchReload = "LaunchReload";  // the pad the camera watches
// The exhaust on the launch pad, shown at ignition: the names along its path, then the path.
inline constexpr std::string_view kEarth = "Earth";  // the launch site
inline constexpr std::string_view kLandingPad = "Landing Pad";
inline constexpr std::string_view kExhaust = "LaunchExhaust";
inline constexpr std::string_view kLaunchExhaust = "Earth/Landing Pad/LaunchExhaust";
static_assert(IsPath(kLaunchExhaust, {kEarth, kLandingPad, kExhaust}));
inline constexpr std::string_view kRocket = "Rocket";  // the flying rocket names itself so
// The flying rocket's picture: the name of its root, then its path.
inline constexpr std::string_view kRocketPictureRoot = "RedesignedRocket";
inline constexpr std::string_view kRocketPicture = "Rocket/RedesignedRocket";
static_assert(IsPath(kRocketPicture, {kRocket, kRocketPictureRoot}));
inline constexpr std::string_view kDrone = "Drone0";           // the drone names itself so on start
inline constexpr std::string_view kCommandMod = "CommandMod";  // the drone the autopilot flies
inline constexpr std::string_view kLander = "StandardLander";
inline constexpr std::string_view kMoonVehicle = "MoonVehicle";
inline constexpr std::string_view kMoonVehicleDockingBox = "MoonVehicle/DockingBox";
// The finished space station (the bays hang under it) and the two station build drones.
inline constexpr std::string_view kSpaceStationFull = "SpaceStationFull";
inline constexpr std::string_view kStationDrone1 = "StationDrone1";
inline constexpr std::string_view kStationDrone2 = "StationDrone2";
inline constexpr std::string_view kSpaceTarget = "SpaceTarget";
inline constexpr std::string_view kEarthTarget = "EarthTarget";
inline constexpr std::string_view kEarthTarget2 = "EarthTarget2";  // Earth after an abort
inline constexpr std::string_view kMoonTarget = "MoonTarget";
// The moon: its terrain switch, its surface (the landing judge), the landed vehicle's scenery.
inline constexpr std::string_view kMoon = "Moon";
inline constexpr std::string_view kMoonLand = "Moon/MoonLand";
inline constexpr std::string_view kLandedMoonVehicle = "LandedMoonVehicle";
// Parking places of the junk: this folder, then "Sat1" ... "Sat10", "Telescope1", "Telescope2",
// "Ministation".
inline constexpr std::string_view kTestingPositions = "GameTestingPositions/";
// Satellite N (1 to 10) of the junk field is named "satelliteN" and parks at "SatN" there.
inline std::string Satellite(int number) {
    return "satellite" + std::to_string(number);
}
inline std::string SatelliteParking(int number) {
    return "Sat" + std::to_string(number);
}
// The ministation names its body so; the breakup finds it and its fuel pod, and the autopilot's
// parking place for it.
inline constexpr std::string_view kMiniStationBody = "MiniStationBody";
inline constexpr std::string_view kFuelPod = "FuelPod";
inline constexpr std::string_view kMiniStationFuelPod = "MiniStationBody/FuelPod";
static_assert(IsPath(kMiniStationFuelPod, {kMiniStationBody, kFuelPod}));
inline constexpr std::string_view kMinistationParking = "GameTestingPositions/Ministation";
// Below it, "Module1" ... "Module11": where each module waits for the autopilot's pickup while
// it is the next to go.
inline std::string ModuleParking(int number) {
    return "Module" + std::to_string(number);
}
// The space autopilot: the drone's half-turned child, the satellite the chase follows, and the
// autopilot's own object.
inline constexpr std::string_view kInverse = "Inverse";
inline constexpr std::string_view kCommandModInverse = "CommandMod/Inverse";
static_assert(IsPath(kCommandModInverse, {kCommandMod, kInverse}));
inline constexpr std::string_view kSatellite1 = "satellite1";
inline constexpr std::string_view kAutopilotSpace = "AutopilotSpace";
// The finished station's six bays' docking triggers "DockingCollider1" ... "DockingCollider6"
// (the number is the bay) and the store pod's trigger, below kSpaceStationFull.
inline std::string DockingCollider(int bay) {
    return "DockingCollider" + std::to_string(bay);
}
inline constexpr std::string_view kStorePodCollider = "StorePodCollider";
// A resupply craft for bay N is named "ResupplyN"; one for no bay renames itself "Resupply".
inline std::string ResupplyCraft(int bay) {
    return "Resupply" + std::to_string(bay);
}
inline constexpr std::string_view kResupplyCraft = "Resupply";
}  // namespace name

// Tags tested in trigger contacts.
namespace tag {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPlayerDockingBox = "PlayerDockingBox";
inline constexpr std::string_view kPayloadDockBox = "PayloadDockBox";
inline constexpr std::string_view kPayload = "Payload";
inline constexpr std::string_view kPayloadCollider = "Payload_Collider";  // strikes the station
inline constexpr std::string_view kTrack = "Track";
inline constexpr std::string_view kSea = "Sea";
inline constexpr std::string_view kDummyPayload = "DummyPayload";  // the payload mover's dummy
inline constexpr std::string_view kSatDamage = "Sat_Damage";
inline constexpr std::string_view kSatArray = "Sat_Array";  // captured junk carried by the drone
// A satellite's docking box, by the satellite's look; its parent is the satellite.
inline constexpr std::string_view kSatellite = "Satellite";
inline constexpr std::string_view kSatellite2 = "Satellite2";
inline constexpr std::string_view kSatellite3 = "Satellite3";
inline constexpr std::string_view kTelescope = "Telescope";  // a telescope's docking box
// The ministation's modules, each tagged itself.
inline constexpr std::string_view kAirlock1 = "Airlock1";
inline constexpr std::string_view kAirlock2 = "Airlock2";
inline constexpr std::string_view kHab1 = "Hab1";
inline constexpr std::string_view kHab2 = "Hab2";
inline constexpr std::string_view kLab2 = "Lab2";
inline constexpr std::string_view kLab3 = "Lab3";
inline constexpr std::string_view kLab4 = "Lab4";
inline constexpr std::string_view kLab5 = "Lab5";
inline constexpr std::string_view kCmdModPod = "cmdmodpod";
inline constexpr std::string_view kCommPod = "commpod";
inline constexpr std::string_view kStorePod = "Storepod";
// The docking box of a transporter that a drone joins in mission two; its parent is the
// transporter.
inline constexpr std::string_view kTransporterDock = "TransporterDock";
inline constexpr std::string_view kMoonLand = "MoonLand";
inline constexpr std::string_view kMoonVehicleDockBox = "MoonVehicleDockBox";
inline constexpr std::string_view kStationFuelUp = "StationFuelUp";
inline constexpr std::string_view kResupply = "Resupply";        // the menu's supply craft brakes
inline constexpr std::string_view kStationDock = "StationDock";  // and docks
// Training: the course's rings, and the small sensor on the training drone that they sense.
inline constexpr std::string_view kTrainingRing = "TrainingRing";
inline constexpr std::string_view kTrainingProbe = "TrainingProbe";
}  // namespace tag

}  // namespace oy
