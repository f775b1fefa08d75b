#pragma once
// The launch site of the game scene, under "Earth": the pad ("Earth/Landing Pad" with the pad
// bases, the exhaust shown at ignition and the camera's anchor "LaunchReload"), the service
// tower with its fuel arms and walkways, the launch clamps, the track (tagged "Track") and the
// transporter that brings the rocket. Where each piece starts and stops follows the launch
// panel's numbers (WorldLayout checks its copies against them): the transporter arrives at
// x = -0.08 and leaves to x = 29; arms swing in to the hull and out into the tower; the clamps
// open 0.4 units to the left.

#include "platform/Handle.hpp"

namespace oy {

class Scene;

struct LaunchSite {
    ObjectHandle platform, wheel1, wheel2, wheel3, rocket;
    ObjectHandle platformbase, reloadbase;
    ObjectHandle fuelarm1, fuelarm2, fuelarm3, astronautwalkway, topwalkway;
    ObjectHandle bracket1, bracket2, bracket3;
    ObjectHandle launchReload;
};

LaunchSite BuildLaunchSite(Scene& scene);

}  // namespace oy
