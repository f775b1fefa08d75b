#pragma once
// The game's launch site, drawn from procedural shapes: the service tower with its
// three fuel arms and two walkways, the launch clamps, the pad with and without the rocket's
// mount, the track, the transporter that brings the rocket (chassis and wheels apart, so the
// wheels can turn), and the glow of the exhaust on the pad.
//
// Units are world units with y up. The launch site stands on the apron, whose top is kDeckY; the
// rocket's nozzles stand at y = 0 on its mount, at x = kRocketX. Every piece that moves along x
// has its pivot where the game's numbers place it, noted per art.

#include "platform/render/Art.hpp"

namespace oy {

class LaunchSiteArt {
  public:
    static constexpr float kDeckY = -1.35f;
    static constexpr float kRocketX = -0.08f;

    // The tower: 1.3 wide, from the deck up to kTowerTop with a lightning mast above; pivot at
    // the middle of its foot, which stands at (kTowerX, kDeckY). Arms and walkways slide out of
    // its right side and are drawn behind it.
    static constexpr float kTowerX = -3.75f;
    static constexpr float kTowerHalfWidth = 0.65f;
    static constexpr float kTowerTop = 12.6f;
    static ArtRef ServiceTower();

    // A fuel arm: a truss with its hose, kArmLength long, reaching left from its pivot, and a
    // coupler head from the pivot `head` units to the right (the part that meets the rocket's
    // hull). About 0.3 tall, pivot at the middle of the arm's right end.
    // Long enough to reach into the tower when swung in to the hull, short enough not to show
    // past its far side when swung out (the top walkway, swung out furthest, shows a little).
    static constexpr float kArmLength = 2.25f;
    static ArtRef FuelArm(float head);
    // The crew's covered gangway: a white tube with windows, about 0.7 tall, kArmLength long to
    // the left of its pivot and a soft seal `head` units to the right.
    static ArtRef AstronautWalkway(float head);
    // A catwalk with railings at the top of the rocket, about 0.35 tall, like the arms.
    static ArtRef TopWalkway(float head);

    // A launch clamp: a hydraulic jaw reaching `reach` units to the right of its pivot (the
    // hinge at its left end, whose block reaches 0.1 behind the pivot), about 0.35 tall.
    static ArtRef LaunchClamp(float reach);

    // The pad under the rocket. Both pivots stand at (kRocketX, 0). The pad base with the mount
    // (after the transporter has left the rocket): pylons from the deck up to the mount, whose
    // top is y = 0 and which is kMountHalfWidth wide to each side, with the flame trench
    // between the pylons. The pad base without it (waiting for a rocket): the pylons and the
    // trench, no mount.
    static constexpr float kMountHalfWidth = 1.6f;
    static ArtRef PadBaseWithMount();
    static ArtRef PadBaseEmpty();

    // The mount as the transporter carries it: the same mount, top at y = 0, pivot at (0, 0)
    // at its middle; it rides on the transporter's bed.
    static ArtRef CarriedMount();

    // The transporter: a low tracked chassis on three wheels; pivot at the middle of the bed's
    // top, which lies kBedTop above the deck. The wheels, kWheelRadius each, are separate
    // sprites centred at (kWheelX[i], kWheelY) from the chassis's pivot; the mount rides on the
    // bed (its bottom at the pivot). The driver's cab stands at the back (right) end, beyond
    // the mount, and rises about 0.7 above the bed.
    static constexpr float kBedTop = 0.6f;
    static constexpr float kWheelRadius = 0.32f;
    static constexpr float kWheelX[3] = {-1.3f, 0.0f, 1.3f};
    static constexpr float kWheelY = kWheelRadius - kBedTop;
    static ArtRef TransporterChassis();
    static ArtRef TransporterWheel();  // spokes show its turning; pivot at the hub

    // The rails along the apron from the pad out to the right, kTrackLength long; pivot at the
    // left end, on the deck.
    static constexpr float kTrackLength = 35.0f;
    static ArtRef Track();

    // The hot glow and the billowing cloud on the pad at ignition, about 10 wide and 3 high;
    // pivot on the deck under the nozzles. The fire's light reaches about 1 below the deck,
    // into the flame trench.
    static ArtRef ExhaustBillow();
};

}  // namespace oy
