#pragma once
// The world the drone flies in, for the game scene and any scene that flies the drone (the
// training scene): the targets the read-outs and the autopilot steer for ("SpaceTarget",
// "EarthTarget", "EarthTarget2", "MoonTarget"), the repair zone with its payload pictures, the
// station's fuel supply with its refuelling effect and sound and the fuel port a drone plugs
// into (tagged "StationFuelUp"), the construction dock's exit trigger
// (which lets a drone started in space go), and what the drone can hit: the solid ground under the
// pad, the launch track's trigger (tagged "Track", on the scene's "Track" object when there is one)
// and the sea's trigger (tagged "Sea"). Every placement is in WorldLayout.hpp
// (world::game::flight).

#include "platform/Handle.hpp"

namespace oy {

class Scene;
class StandardDamagetoZero;
class StandardFuelSupply;

struct FlightWorld {
    ObjectHandle spaceTarget;
    ObjectHandle earthTarget;
    ObjectHandle earthTarget2;
    ObjectHandle moonTarget;
    Ref<StandardDamagetoZero> repairZone;
    Ref<StandardFuelSupply> fuelSupply;
    ObjectHandle sea;
    ObjectHandle ground;
};

FlightWorld BuildFlightWorld(Scene& scene);

// Only the targets far from the build site ("EarthTarget", "EarthTarget2", "MoonTarget"), which
// the read-outs and the radar find by name: for a scene that flies near the station alone.
void BuildDistantTargets(Scene& scene, FlightWorld& out);

}  // namespace oy
