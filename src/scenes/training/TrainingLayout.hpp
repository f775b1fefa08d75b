#pragma once
// Where the training course stands, in world units (x right, y up), with the reason for every
// number. The course lies in space (gravity 0 between heights 1000 and 9000) by the build site,
// starting where a drone started in space appears in the game.
//
// The course is five legs of kLeg units, each flown as full thrust for two seconds and the same
// braking for two: at the drone's 7.5 to 8 units/s^2 under full thrust that covers 30 to 32
// units and ends at rest, so a player (or tests/scripts/training.txt) can fly it leg by leg,
// and a faster pilot can fly through without stopping. The drone starts with its nose to the
// right (270 degrees, as in the game); the legs teach in turn: thrust ahead, a turn (nose up,
// then thrust), a sideways slide, the main engine, and the stop in the last ring.
//
//     ring 4 ---- ring 5 (stop)
//       |
//     ring 3 ---- ring 2
//                   |
//     start ----- ring 1

#include "platform/Math.hpp"
#include "state/StandardGameManager.hpp"

namespace oy::world::training {

inline constexpr Vec3 kStart = StandardGameManager::kSpaceDroneSpawn;  // (3004.05, 5000.05)
inline constexpr float kStartAngle = StandardGameManager::kSpaceDroneAngle;

inline constexpr float kLeg = 31;

// The camera's offset sliders at the start (the camera adds 5 and -0.5 of its own): the drone
// stands in the middle of the free space between the dashboard's columns and rows, about 2 units
// right of the screen's centre and 1 above it at the default zoom (31 logical pixels a unit),
// so a ring it flies into is not hidden under the top bar.
inline constexpr Vec2 kCameraOffset{-7, -0.6f};

// Each ring: its name, its place from the start, and what it teaches (shown while it is next).
// The button signs are the ones on the thruster cluster and the engine card.
struct Ring {
    const char* name;
    Vec2 fromStart;
    const char* hint;
};
inline constexpr Ring kRings[] = {
    {"Ring1",
     {kLeg, 0},
     "THRUST: hold \xe2\x96\xb2 to fly ahead, then \xe2\x96\xbc as long to brake"},
    {"Ring2",
     {kLeg, kLeg},
     "TURN: the top-left button turns the nose up \xe2\x86\xba, then thrust \xe2\x96\xb2"},
    {"Ring3",
     {0, kLeg},
     "SLIDE: hold \xe2\x97\x80 to move sideways without turning, \xe2\x96\xb6 to brake"},
    {"Ring4",
     {0, 2 * kLeg},
     "ENGINE: raise the engine level to 5, back to 0, then brake with \xe2\x96\xbc"},
    {"Ring5",
     {kLeg, 2 * kLeg},
     "STOP: slide \xe2\x96\xb6 into the last ring and hold still there for 2 s"},
};

// The hoop is 6 units across, four times the drone's 1.4: room to spare at full speed. Its
// trigger sits just inside the band, and the drone's probe is small, so a ring counts when the
// drone's middle is inside the hoop, not when it only grazes it.
inline constexpr float kRingRadius = 3.0f;
inline constexpr float kRingTriggerRadius = 2.6f;
inline constexpr float kProbeRadius = 0.35f;

// The course area: 36 units round the rings. A pilot who overshoots a ring at a leg's top speed
// (15.5 units/s) brakes to rest within 16 units, well inside it; the signal fades over the
// outer 16 units, so the bar warns before the run restarts.
inline constexpr Vec2 kAreaMin{kStart.x - 36, kStart.y - 36};
inline constexpr Vec2 kAreaMax{kStart.x + kLeg + 36, kStart.y + 2 * kLeg + 36};
inline constexpr float kSignalFade = 16;

}  // namespace oy::world::training
