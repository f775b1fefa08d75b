#pragma once
// The names, paths and tags that scripts look up or give, in one place, so that the scenes and
// the scripts agree on them. Scenes are loaded by name; scene objects are found by name or path
// ("Earth/Landing Pad/LaunchExhaust": names from a root down, the first name anywhere); contacts
// are told apart by the other object's tag.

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
inline constexpr std::string_view kLaunchReload = "LaunchReload";  // the pad the camera watches
inline constexpr std::string_view kLaunchExhaust = "Earth/Landing Pad/LaunchExhaust";
inline constexpr std::string_view kRocket = "Rocket";  // the flying rocket names itself so
inline constexpr std::string_view kRocketPicture = "Rocket/RedesignedRocket";
inline constexpr std::string_view kDrone = "Drone0";           // the drone names itself so on start
inline constexpr std::string_view kCommandMod = "CommandMod";  // the drone the autopilot flies
inline constexpr std::string_view kLander = "StandardLander";
inline constexpr std::string_view kMoonVehicle = "MoonVehicle";
inline constexpr std::string_view kMoonVehicleDockingBox = "MoonVehicle/DockingBox";
inline constexpr std::string_view kSpaceTarget = "SpaceTarget";
inline constexpr std::string_view kEarthTarget = "EarthTarget";
inline constexpr std::string_view kEarthTarget2 = "EarthTarget2";  // Earth after an abort
inline constexpr std::string_view kMoonTarget = "MoonTarget";
// Parking places of the junk: this folder, then "Sat1" ... "Sat10", "Telescope1", "Telescope2",
// "Ministation".
inline constexpr std::string_view kTestingPositions = "GameTestingPositions/";
}  // namespace name

// Tags tested in trigger contacts.
namespace tag {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPlayerDockingBox = "PlayerDockingBox";
inline constexpr std::string_view kPayloadDockBox = "PayloadDockBox";
inline constexpr std::string_view kPayload = "Payload";
inline constexpr std::string_view kTrack = "Track";
inline constexpr std::string_view kSea = "Sea";
inline constexpr std::string_view kSatDamage = "Sat_Damage";
inline constexpr std::string_view kSatellite = "Satellite";
inline constexpr std::string_view kTelescope = "Telescope";
inline constexpr std::string_view kMoonLand = "MoonLand";
inline constexpr std::string_view kMoonVehicleDockBox = "MoonVehicleDockBox";
inline constexpr std::string_view kStationFuelUp = "StationFuelUp";
inline constexpr std::string_view kResupply = "Resupply";        // the menu's supply craft brakes
inline constexpr std::string_view kStationDock = "StationDock";  // and docks
}  // namespace tag

}  // namespace oy
