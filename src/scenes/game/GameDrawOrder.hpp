#pragma once
// The order in which the game scene draws its world, back to front (lower sorting orders first,
// equal ones in the order they were made). The builders take every sprite's and particle
// effect's order from here; orders that scripts set on their own sprites are named here by the
// scripts' constants, so the whole stack reads in one place.

#include "scenery/StandardScrollingTexture.hpp"
#include "scenery/StandardStaticSea.hpp"

namespace oy::draw::game {

// ---- The backdrop: space and the sky ride on the camera, the rest stands in the world --------
inline constexpr int kSpaceBackdrop = StandardScrollingTexture::kSortingOrder;  // -200
inline constexpr int kSky = -150;  // over space, which shows as the sky fades with height
inline constexpr int kHills = -95;
inline constexpr int kClouds = -90;  // the low clouds over the coast and the spawned ones
inline constexpr int kFarSea = -80;
inline constexpr int kLand = -60;
inline constexpr int kFacilities = -58;
inline constexpr int kNearSea = -53;
inline constexpr int kSea = StandardStaticSea::kSortingOrder;  // -49: drifts in front of the coast
inline constexpr int kWaves = -48;

// ---- The launch site and the vehicles --------------------------------------------------------
// The track lies under everything; the arms swing behind the tower, both behind the rocket.
inline constexpr int kTrack = -20;
inline constexpr int kArms = 4;
inline constexpr int kTower = 5;
inline constexpr int kClamps = 7;
inline constexpr int kPadBase = 8;
// The pad's glow and billows at ignition, behind the flames.
inline constexpr int kExhaust = 9;
// The rocket's picture, flying or on the transporter: its parts draw from kRocket + 1 (stage 2)
// to kRocket + 5 (fairing and peak), see RocketPicture. Each stage's flames draw
// kFlamesBelowStage under the stage, its embers one further down and its smoke two; the air
// streaks over the whole rocket.
inline constexpr int kRocket = 10;
inline constexpr int kFlamesBelowStage = 2;
inline constexpr int kAirStreaks = 18;
// The transporter in front of the pad, with the mount it carries the rocket on.
inline constexpr int kCarriedMount = 17;
inline constexpr int kChassis = 18;
inline constexpr int kWheels = 19;
// The freed drone, in front of everything of the launch: its flames, legs, parachute and
// carried payload just behind its hull, its damage marks on it.
inline constexpr int kDrone = 20;
inline constexpr int kDroneBehind = kDrone - 1;
inline constexpr int kDroneFlames = kDrone - 1;
inline constexpr int kDroneMarks = kDrone + 1;

// ---- The build site in orbit, behind the drone that delivers to it -------------------------
// Payloads behind the pod, so a payload fed into the pod's intake disappears into it; the
// frame behind the modules, tanks and fittings fixed to it; the station-side displays with the
// modules; the build drones in front of what they carry, their flames just behind them.
inline constexpr int kSitePayloads = 11;
inline constexpr int kSiteFrame = 12;
inline constexpr int kSiteModules = 13;
inline constexpr int kBuildDroneFlames = 14;
inline constexpr int kBuildDrones = 15;

// ---- The ministation of the junk field: its core and spine behind its modules --------------
inline constexpr int kMinistationFrame = kSiteFrame;
inline constexpr int kMinistationModules = kSiteModules;

// ---- The moon vehicle beside the station: its hull panels behind its frame, its tanks, engines
// and fittings in front of both, like the pod's modules on their frame ----------------------
inline constexpr int kMoonVehicleHull = kSitePayloads;
inline constexpr int kMoonVehicleFrame = kSiteFrame;
inline constexpr int kMoonVehicleFittings = kSiteModules;

// ---- The moon: its deep rock and ridges behind its surface, all behind the vehicles that land
// on it; the dust in front of them --------------------------------------------------------------
inline constexpr int kMoonDeepRock = -40;
inline constexpr int kMoonRidges = -39;
inline constexpr int kMoonSurface = -38;
inline constexpr int kMoonDust = 30;

// ---- Recovery: the bases stand with the coast's buildings and at sea, the helicopters fly in
// front of the drone they carry, the hook between them --------------------------------------
inline constexpr int kRecoveryBase = kFacilities;
inline constexpr int kLandingPad = kFacilities + 1;
// The ship behind the sea's front, so its hull sits in the water; the dry dock in front of the
// waves, cut open so the drone lowered into its well shows.
inline constexpr int kShip = kSea - 1;
inline constexpr int kDryDock = kWaves + 1;
inline constexpr int kHook = kDroneMarks + 1;
inline constexpr int kHelicopter = kDroneMarks + 2;
inline constexpr int kTailRotor = kDroneMarks + 3;

}  // namespace oy::draw::game
