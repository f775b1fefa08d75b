#pragma once
// The order in which the Showcase scene draws its world, back to front (lower sorting orders
// first, equal ones in the order they were made). The builder takes every sprite's and particle
// effect's order from here.

namespace oy::draw::showcase {

// ---- Sky, sea and coast ------------------------------------------------------------------------
inline constexpr int kSky = -100;
inline constexpr int kSun = -98;
inline constexpr int kHills = -95;
inline constexpr int kClouds = -90;
inline constexpr int kSea = -80;
inline constexpr int kFarWaves = -78;
inline constexpr int kLand = -60;
inline constexpr int kFacilities = -55;
inline constexpr int kNearSea = -50;
// The two wave strips in front of the land, the nearer one in front.
inline constexpr int kMidWaves = -48;
inline constexpr int kNearWaves = -47;

// ---- The launch site and the vehicles ----------------------------------------------------------
inline constexpr int kPad = -40;
inline constexpr int kTower = -35;
// The pad's glow and billows behind the engine's flame and sparks, all behind the rocket.
inline constexpr int kExhaust = -31;
inline constexpr int kFlame = -30;
// The rocket's parts draw from kRocket + 1 to kRocket + 5 (see RocketPicture), under the smoke
// rolling out of the trench.
inline constexpr int kRocket = -21;
inline constexpr int kSmoke = -15;
inline constexpr int kDroneFlame = 9;
inline constexpr int kDrone = 10;

}  // namespace oy::draw::showcase
