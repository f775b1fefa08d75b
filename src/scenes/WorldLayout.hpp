#pragma once
// Where things stand in the world of each scene, in world units (x right, y up), with the reason
// for every number. The game's fixed places that later parts of the world stand by (the play
// area from x = -200 to 3300, the build location near (3000, 5000), the moon near height 10000)
// join them here with the scenes that use them; the pad's numbers are checked at compile time
// against the launch panel's, which moves the machinery.
//
// Cameras show 2 x size world units from the bottom of the screen to the top, whatever the
// screen's shape; a wider screen shows more to the sides.

#include "drone/StandardRecoveryHelicopter.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/Math.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"
#include "scenes/art/recovery/RecoveryArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "state/StandardGameManager.hpp"

namespace oy::world {

// ---- "Main": the animation behind the main menu -------------------------------------------------
namespace menu {

// The camera looks at the origin and shows 20 units of height: a unit is 36 logical pixels on a
// 16:9 canvas, so the station (about 9 units across its solar wings) fills the middle of the
// screen between the menu column on the left and the supplies card at the bottom right.
inline constexpr Vec3 kCameraPosition{0, 0, -10};
inline constexpr float kCameraSize = 10;

// The star field covers the widest canvas (20:9 shows 44.4 units at this zoom) and the full
// height, with a margin all round.
inline constexpr Vec2 kStarFieldSize{48, 22};

// The Earth's rim shows in the bottom-left corner: its centre lies far below and left of the
// screen, so its top (4 units above the bottom edge, -10) stands at the left edge of a 16:9 or
// 20:9 screen and the arc leaves the bottom edge near x = -3, under the menu column.
inline constexpr Vec2 kEarthCentre{-20, -44};
inline constexpr float kEarthRadius = 38;
// Only the cap above this height (relative to the centre) is drawn: one unit below the screen.
inline constexpr float kEarthVisibleFrom = 33;

// The station hangs a little right of the middle and above it: its left wing tip stays clear of
// the menu column (which ends 200 logical pixels left of the middle on a 16:9 canvas) and its
// port above the supplies card.
inline constexpr Vec3 kStationPosition{1.5f, 3.2f, 0};
// Its docking port points down; the end of the port lies this far below the station's centre,
// outside the turning ring (radius 2.6 plus its rim).
inline constexpr float kPortBelowCentre = 3.0f;

// The supply craft: 1.8 units tall, its docking probe reaching 1.0 above its centre.
inline constexpr float kCraftProbeAboveCentre = 1.0f;
inline constexpr float kCraftHalfWidth = 0.55f;
// It starts just below the bottom edge, so it rises into view at once, straight under the port.
inline constexpr Vec3 kCraftStart{kStationPosition.x, -11, 0};

// The "Resupply" trigger, where the craft brakes to half speed and fires its top thrusters:
// about six seconds into the climb (the probe reaches the trigger's lower edge at y = -4.25),
// leaving four units of slow approach, about nine seconds, to the port.
inline constexpr Vec3 kResupplyTrigger{kStationPosition.x, -4, 0};
inline constexpr Vec2 kResupplyTriggerSize{4, 0.5f};

// The "StationDock" trigger sits on the end of the port; the craft docks when its probe touches
// its lower edge, and the docked craft picture takes its place exactly there.
inline constexpr Vec2 kDockTriggerSize{0.6f, 0.3f};
inline constexpr float kDockTriggerBelowCentre = kPortBelowCentre;
inline constexpr float kDockedCraftBelowCentre =
    kDockTriggerBelowCentre + kDockTriggerSize.y * 0.5f + kCraftProbeAboveCentre;

}  // namespace menu

// ---- "Game" ------------------------------------------------------------------------------------
namespace game {

// The camera follows the pad's anchor "LaunchReload" at first, 1.6142 above it, then the
// rocket's reported position (the drone's seat, 8.5 above the nozzles); the anchor stands so
// that both views are the same and the switch does not jump. The camera's offset sliders start
// at kCameraStartOffset: 4 below the seat and straight over it (the camera adds 5 and -0.5 of
// its own), so the camera looks from height 4 at the pad: its 23 units of height (the default
// zoom, 31 logical pixels a unit at 720) show the apron 6 units above the bottom edge, clear of
// the dashboard's bottom row, the 10.6-unit rocket in the middle of the screen with its nose
// below the alert banner, clear of the mission buttons right of the system log, and the tower
// right of those buttons. The vehicle the camera follows (the climbing rocket, the drone) stays
// in the middle too.
namespace pad {
inline constexpr float kDroneSeatY = RocketArt::kDroneSeat.y;
inline constexpr float kCameraAnchorY = kDroneSeatY - 1.6142f;
inline constexpr Vec2 kCameraStartOffset{-5, -4};
// The fuel arms and walkways start retracted in the tower (the launch panel swings them in to
// x -1.22, -1.37, -1.34 and -1.07, then out to these). Heights: stage 1's tank, stage 2's tank,
// the payload, the drone's hatch and the top of the fairing.
inline constexpr Vec2 kArm1Start{-2.06f, 3.3f};
inline constexpr Vec2 kArm2Start{-2.12f, 5.8f};
inline constexpr Vec2 kArm3Start{-2.06f, 7.6f};
inline constexpr Vec2 kWalkwayStart{-1.88f, 8.5f};
// The top walkway is out at the rocket's nose when the rocket arrives; it only swings away.
inline constexpr Vec2 kTopWalkwayStart{-1.10f, 9.65f};
// Each head reaches from the arm's pivot to the rocket's hull (its left side at x = -0.83) when
// the arm is swung in.
inline constexpr float kArm1Head = 0.39f;
inline constexpr float kArm2Head = 0.54f;
inline constexpr float kArm3Head = 0.51f;
inline constexpr float kWalkwayHead = 0.24f;
inline constexpr float kTopWalkwayHead = 0.27f;
// The clamps hold the hull closed and open 0.4 to the left (to -1.95, -1.95 and -2.06): two
// above the fins, one at the skirt behind them.
inline constexpr float kClampOpening = 0.4f;
inline constexpr Vec2 kClamp1Closed{-1.55f, 2.4f};
inline constexpr Vec2 kClamp2Closed{-1.55f, 3.2f};
inline constexpr Vec2 kClamp3Closed{-1.66f, 0.5f};
inline constexpr float kClampReach = 0.72f;
inline constexpr float kClamp3Reach = 0.83f;
// The transporter drives in from the right at 0.2 a frame: from 23.92 it arrives at -0.08 after
// 120 frames (4 seconds), in view for the last two. The track runs from behind the pad out past
// where the empty transporter parks (29).
inline constexpr float kTransporterStartX = 23.92f;
inline constexpr float kTransporterFramesIn = 120;
inline constexpr float kTrackStartX = -2.5f;

// The launch panel moves the pad machinery by its own numbers; these copies must agree with
// them (to well under a pixel at the closest zoom).
constexpr bool Same(float a, float b) {
    return (a - b) * (a - b) < 1e-8f;
}
using Launch = DashboardLaunch;
inline constexpr float kHullLeft = LaunchSiteArt::kRocketX - RocketArt::kHalfWidth;
static_assert(LaunchSiteArt::kRocketX == Launch::kPadX && Launch::kRocketSpawn.x == Launch::kPadX &&
                  Launch::kRocketSpawn.y == 0,
              "the rocket stands on the pad where the launch panel creates it");
static_assert(kArm1Start.x == Launch::kArm1Out && kArm2Start.x == Launch::kArm2Out &&
                  kArm3Start.x == Launch::kArm3Out && kWalkwayStart.x == Launch::kWalkwayOut,
              "the arms and the walkway start where the launch panel swings them out to");
static_assert(Same(Launch::kArm1In + kArm1Head, kHullLeft) &&
                  Same(Launch::kArm2In + kArm2Head, kHullLeft) &&
                  Same(Launch::kArm3In + kArm3Head, kHullLeft) &&
                  Same(Launch::kWalkwayIn + kWalkwayHead, kHullLeft) &&
                  Same(kTopWalkwayStart.x + kTopWalkwayHead, kHullLeft),
              "swung in, every head meets the rocket's hull");
static_assert(Same(kClamp1Closed.x - kClampOpening, Launch::kBracket1Open) &&
                  Same(kClamp2Closed.x - kClampOpening, Launch::kBracket2Open) &&
                  Same(kClamp3Closed.x - kClampOpening, Launch::kBracket3Open),
              "the clamps open to where the launch panel moves them");
static_assert(Same(kTransporterStartX,
                   Launch::kPadX + kTransporterFramesIn * Launch::kTransporterStep),
              "the transporter reaches the pad after kTransporterFramesIn frames");
static_assert(kTrackStartX + LaunchSiteArt::kTrackLength > Launch::kPlatformParkX,
              "the track runs out past where the empty transporter parks");
}  // namespace pad

// Until the camera script takes over (its second frame) the camera stands where it will follow
// the pad from.
inline constexpr Vec3 kCameraPosition{LaunchSiteArt::kRocketX + 5 + pad::kCameraStartOffset.x,
                                      pad::kDroneSeatY - 0.5f + pad::kCameraStartOffset.y, -10};
inline constexpr float kCameraSize = 11.5f;

// The coast's buildings stand where they were drawn for this pad: the fuel tanks left of it
// behind the tower, the control building and the hangar to its right, behind the track.
inline constexpr float kFacilitiesX = 0;

// The coast reaches this much further east than the showcase's, to x = 35.6, so the track and
// the transporter parked at 29 stand on land.
inline constexpr float kCoastExtension = 17;

// The open sea: the coast's sea repeats to both sides across the play area (x -200 to 3300,
// where the signal fades) and past it by more than any view shows: the camera looks at most 15
// to the side of a vehicle (its offset slider and its own 5), and half the widest view is 45
// units (20:9 at the farthest zoom). Checked in GameScenery.cpp.
inline constexpr float kOpenSeaWestX = -400;
inline constexpr float kOpenSeaEastX = 3700;
// The sea's depths reach below the lowest view: a drone is lost at height -20, the camera looks
// from up to 5.5 below it and shows 20.4 below its centre at the farthest zoom (to about -46).
inline constexpr float kSeaFloorY = -100;

// Clouds over the coast: high ones above the pad, low ones out to sea; (x, y, scale).
inline constexpr Vec3 kClouds[] = {{-9.5f, 14.2f, 0.85f}, {10.5f, 12.6f, 1.0f},
                                   {-24.0f, 11.2f, 1.2f}, {25.0f, 15.4f, 0.9f},
                                   {16.0f, 3.4f, 0.65f},  {-18.5f, 4.6f, 0.6f}};

// ---- Recovery: the two recovery zones, the helicopters' bases and where helicopter 2 comes home -
// A helicopter hooks the drone when it has come down to local height 1.05 above its parent frame
// (StandardRecoveryHelicopter::kHookHeight), and the hook point lies 4.92 below it (kHookBelow):
// so each frame stands 4.92 - 1.05 = 3.87 above where the landed drone's origin rests, and the
// hook meets the drone where it stands instead of snatching it. The drone's box reaches
// kDroneFoot below its origin (GameDrone.cpp: 0.7 + 0.15 of the 0.55-scaled art).
namespace recovery {
// A drone standing on its feet has its origin this far above the ground: half its collider's
// height plus the collider's offset below the origin, (0.7 + 0.15) x the picture's 0.55 (see
// GameDrone.cpp); its lowered feet end at the collider's bottom.
inline constexpr float kDroneFoot = 0.4675f;
using Heli = StandardRecoveryHelicopter;
inline constexpr float kFrameAboveDrone = Heli::kHookBelow - Heli::kHookHeight;
// The helicopter picture's skids reach this far below its origin; the origin stands kOnPad
// (-0.15) above the frame on the pad.
inline constexpr float kSkidDrop = RecoveryArt::kSkidDrop;
inline constexpr float kOnPad = Heli::kOnPad;

// Zone 1: a marked pad on the apron under "EarthTarget" (x -12, left of the tower and clear of
// the track), 6 wide so a drone a couple of units off the mark still lands on it. Its trigger is
// a thin slab on the apron, so the contact comes at touch-down with the touch-down speed.
inline constexpr float kZone1Width = 6;
inline constexpr float kZoneTriggerHeight = 0.3f;
inline constexpr float kApronY = LaunchSiteArt::kDeckY;
inline constexpr float kDrone1RestY = kApronY + kDroneFoot;
// Helicopter 1's frame: 3.87 above the resting drone (y 2.99), at x 0 so that its local x is
// the world's and it turns at x 60, over the sea past the coast's end (35.6).
inline constexpr Vec2 kHeli1Frame{0, kDrone1RestY + kFrameAboveDrone};
// Its hangar stands on the apron right of the coast's hangar (which ends near x 11) and left of
// where the transporter parks (29): a flat roof at the helicopter's skids on the pad, 3.29 above
// the apron, makes the helipad. The helicopter starts over its middle.
inline constexpr float kHangarX = 17;
inline constexpr float kHangarWidth = 7;
inline constexpr float kHangarRoof = kHeli1Frame.y + kOnPad - kSkidDrop;
inline constexpr float kHangarHeight = kHangarRoof - kApronY;

// Zone 2: the recovery ship's landing deck out at sea, at x 2400 (right of helicopter 2's home
// at 2127), its deck 2 above the sea's trigger (top at 0) so a landed drone stays dry; the
// ship's origin in its picture is the middle of the zone on the deck.
inline constexpr Vec2 kZone2{2400, 2};
inline constexpr float kZone2Width = 6;
inline constexpr float kDrone2RestY = kZone2.y + kDroneFoot;
// The deck's solid slab, from the bridge's foot to the stern, and the ship's bridge (its
// collider, off during a recovery): relative to kZone2.
inline constexpr float kDeckFrom = -6;
inline constexpr float kDeckTo = 13;
inline constexpr float kBridgeFrom = -16;
inline constexpr float kBridgeTo = -6;
// Helicopter 2's frame, 3.87 above the drone resting on the deck; the helicopter stands on the
// bridge's roof (3.29 above the deck), left of the zone, so it flies right to the target + 5,
// turns back, and hovers over the deck.
inline constexpr Vec2 kHeli2Frame{kZone2.x - 11, kDrone2RestY + kFrameAboveDrone};
inline constexpr float kBridgeRoof = kHeli2Frame.y + kOnPad - kSkidDrop - kZone2.y;

// Helicopter 2 is home at x <= 2127 once it is down at y 0, with the drone hanging 4.92 below
// and 1.3 behind (x about 2125.6): a floating dry dock stands there, its walls just under the
// helicopter's skids and its dry well 5.2 wide round the drone down to kDockFloor, so the drone
// is lowered into the dock's lit well. The sea's trigger leaves a gap over the dock (kDockFrom
// to kDockTo) so the lowered drone stays dry and costs nothing.
inline constexpr float kDockWellX = 2127 - 1.3f;
inline constexpr float kDockWallTop = -1.1f;
inline constexpr float kDockFloor = -5.6f;
inline constexpr float kDockFrom = kDockWellX - 5;
inline constexpr float kDockTo = kDockWellX + 5;
}  // namespace recovery

// ---- The flight world: targets, the repair zone, the fuel supply and what the drone can hit --
namespace flight {
// The build location: a drone started in space appears at kSpaceDroneSpawn, just inside it.
inline constexpr Vec2 kBuildLocation{3000, 5000};
// "SpaceTarget" marks the build location itself: a player who flies the station target's
// distance read-outs to 0 stops inside it and is offered BUILD. The space autopilot approaches it
// from 20 left of and 20 below, rises to its height and creeps right into the build location, at
// the 0.31 units/s its creep band holds with single-tick pulses: about 17 units, under a minute.
inline constexpr Vec2 kSpaceTarget = kBuildLocation;
// "EarthTarget": over recovery zone 1, on the apron left of the service tower, clear of the
// track (which runs right of the pad): the autopilot hovers 1200 above it and lands.
inline constexpr Vec2 kEarthTarget{-12, LaunchSiteArt::kDeckY};
// "EarthTarget2": over recovery zone 2, on the recovery ship's deck out at sea right of x = 2127.
inline constexpr Vec2 kEarthTarget2 = recovery::kZone2;
// "MoonTarget": above the middle of the play area at the moon's surface.
inline constexpr Vec2 kMoonTarget{1550, 10000};
// The repair zone: on the creep into the build location, between the space target and the
// build location, so a drone arriving with a delivery is repaired on the way in, as in a service
// bay at the yard's approach; large enough to catch a drone a few units off the line.
inline constexpr Vec2 kRepairZone{kBuildLocation.x - 8, kBuildLocation.y};
inline constexpr Vec2 kRepairZoneSize{6, 6};
// The station's fuel pod, where the refuelling effect shows: under the middle of the station's
// truss (the station stands 14 left of the build location), where the station's stores stand.
inline constexpr Vec2 kFuelPod{kBuildLocation.x - 14, kBuildLocation.y + 13};
// The fuel port at the fuel pod, which a drone's docking box plugs into ("StationFuelUp"): the
// space autopilot rises to the pod's height 20 left of it and creeps right, nose first, so the
// box meets the port on that line; 2 units square catches a box a little off the line.
inline constexpr Vec2 kFuelPortSize{2, 2};
// The sea: trigger strips along height 0 wherever the open sea is drawn, east from the end of
// the coast (x = 35.6) and west from the ground's left edge (x = -30), one unit deep, their tops
// at the water line.
inline constexpr float kSeaFromX = 36;
inline constexpr float kSeaToX = kOpenSeaEastX;
inline constexpr float kWestSeaFromX = kOpenSeaWestX;
inline constexpr float kSeaDepth = 1;
// The ground under the pad and the apron: solid, its top at the deck, from the left edge of
// the coast to its end, so a drone can land on the pad and the apron.
inline constexpr float kGroundFromX = -30;
inline constexpr float kGroundToX = 35.6f;
inline constexpr float kGroundDepth = 2;
// The track's trigger lies along the rails, as high as they are drawn.
inline constexpr float kTrackHeight = 0.3f;
}  // namespace flight

// ---- The build site at the build location: the construction pod, its stock and the payloads -
namespace buildsite {
// The build location's trigger: as large as the drone with its payload and a unit round it, so
// a drone stopped anywhere near the marked spot gets the Build button.
inline constexpr Vec2 kBuildLocationSize{6, 6};
// The finished construction pod ends with its docking box (14 along its axis from its centre)
// round the spot where a drone started in space appears: the drone rolls out of the dock.
inline constexpr Vec2 kDockInPod{14, 0};
inline constexpr Vec2 kFinishedPod{StandardGameManager::kSpaceDroneSpawn.x - kDockInPod.x,
                                   StandardGameManager::kSpaceDroneSpawn.y - kDockInPod.y};
// The construction dock at the pod's docking box: its rear trigger, into which the junk mission's
// drone feeds what it carries, stands on the docking box. It is a unit deep, so a drone creeping
// in nose first touches it well before its hull reaches the pod, and as tall as the docking box
// with a unit round it.
inline constexpr Vec2 kDockRear{kFinishedPod.x + kDockInPod.x, kFinishedPod.y + kDockInPod.y};
inline constexpr Vec2 kDockRearSize{1, 4};
// The dock's exit trigger: the dock carries a drone on to the right at one unit a second and lets
// it go when its docking box reaches this trigger, 6 units on from the rear trigger: about five
// seconds for a drone started in space (it appears at the docking box, turned nose to the right,
// its docking box half a unit ahead of it), long enough to see it leave the dock, short enough
// not to keep the player waiting. As tall as the rear trigger, so it catches the docking box
// wherever the drone came in.
inline constexpr Vec2 kDockExit{kDockRear.x + 6, kDockRear.y};
inline constexpr Vec2 kDockExitSize{1, kDockRearSize.y};
// The pod is assembled under its finished place, as far right as the move into place allows (it
// only moves right, then up), and low: seen from a drone stopped at the build location it stands
// between the dashboard's system log and its thruster buttons, clear of the drone and its
// payload; the move up into place takes about a second and a half.
inline constexpr Vec2 kPodAssembly{kFinishedPod.x - 0.6f, kFinishedPod.y - 11.5f};
// The stock: each stage's parts wait beside the pod, each drone's stacked in a column from a
// corner kStockMargin right of the stage's right-most marker and above its highest one (the
// carrying moves a part left, then down). The drones' homes stand at the feet of their columns,
// so a drone reaching for its next part moves only a few units. A part waits lying flat, folded
// to kStockScale of its size: close and only a little folded, so that the first stage's 20 parts
// take little more than a minute at the animations' fixed steps per frame.
inline constexpr float kStockMargin = 1.0f;
inline constexpr float kStockAbove = 0.7f;
inline constexpr float kHomeAbove = 0.1f;
inline constexpr float kStockGap = 0.15f;
inline constexpr float kStockScale = 0.9f;
// The delivered payload is set down right of the build location (the drop-off carries it right,
// then down), right of the pod and under the fuel pod's stock; the pod stages push each payload
// down and right to its own resting place, in a row under it, from where the pod's intake takes
// them in.
inline constexpr Vec2 kBuildSource{3008, 4989};
inline constexpr Vec2 kFirstRest{3010, 4986.5f};
inline constexpr float kRestGap = 2.2f;
// The intake: a payload is lifted to the finished pod's lower row of modules, left of the pod's
// centre, turned upright and pushed right into it, behind the modules.
inline constexpr Vec2 kIntake{kFinishedPod.x - 4, kFinishedPod.y - 2.45f};
inline constexpr Vec2 kIntakeInside{kFinishedPod.x, kFinishedPod.y - 2.45f};
// The build drones' places on the moving pod, on its top.
inline constexpr Vec2 kDroneOnPod1{10, 3.6f};
inline constexpr Vec2 kDroneOnPod2{3, 3.6f};
// The two drones ride on the delivered payload above and below it; their markers slide along
// the payload's x axis.
inline constexpr float kDronesOnPayload = 0.95f;
// The station-side displays of what the junk mission delivers, round the finished pod: the
// satellites and the telescope above it, the ministation's modules in a row under it.
inline constexpr float kDisplaysAbove = 5.4f;
inline constexpr float kDisplaysBelow = -4.8f;
inline constexpr float kDisplayScale = 1.3f;
// The resupply payload of the junk mission is shown left of the repair zone and slides right
// into it (PayloadBuildMover).
inline constexpr Vec2 kResupplyDisplay{flight::kRepairZone.x - 8, flight::kRepairZone.y + 1};
}  // namespace buildsite

// ---- The space station above the construction pod, and the moon vehicle beside it -----------
// A game started in space at the finished station looks at (3000, 5013) (the game manager's
// station view): the station's six drone bays hang in a row along the underside of its main
// truss above and left of that point, so the view opens on the bays, the pod below them and the
// moon vehicle to the right. Its modules, panels and radiators rise above the truss.
namespace station {
// The station's own origin: the middle of the main truss. It stands left of the build location,
// so the truss's right end (kTrussHalfLength from its middle, x 3010) is clear of the moon vehicle
// under it (x 3012 to 3028): the vehicle climbs straight up towards the moon without touching the
// station.
inline constexpr Vec2 kCentre{2986, 5020};
inline constexpr float kTrussHalfLength = 24;
static_assert(flight::kFuelPod.x == kCentre.x, "the fuel supply is the station's fuel pod");
// Each bay's docking trigger (its centre), on the truss's underside: a drone docks nose up from
// below, its docking box touching the trigger, and parks hanging under the bay turned upright
// (rotation 0), so a launch's push with the down thrusters moves it straight away from the
// station. Bays are 6 apart: wider than a drone with room for a player to fly between them.
inline constexpr int kBays = 6;
inline constexpr float kBayY = kCentre.y - 4;
inline constexpr float kFirstBayX = kCentre.x - 15;
inline constexpr float kBayGap = 6;
inline constexpr Vec2 Bay(int n) {  // n = 1 to 6
    return {kFirstBayX + kBayGap * static_cast<float>(n - 1), kBayY};
}
inline constexpr Vec2 kBayTriggerSize{1.6f, 0.6f};
// The store pod at the truss's left end, its docking trigger facing left: a drone docks nose to
// the right (rotation 270, as a drone started in space) and parks left of it.
inline constexpr Vec2 kStorePod{kCentre.x - 26, kCentre.y};
inline constexpr Vec2 kStorePodTrigger{kStorePod.x - 3, kStorePod.y};
inline constexpr Vec2 kStorePodTriggerSize{0.6f, 1.6f};
// The finished station spans about this much round kCentre (for the camera and the art).
inline constexpr Vec2 kExtent{64, 30};
// The station build's stock stands right of the station, below every part's target (a part is
// carried up to its target's height, then left onto it), its top below the lowest target. The
// drones' waypoint stands between the station and the stock, at the stock's top: a drone that
// has placed a part flies right to it, down to its height and home beside it. So close, the
// build of 163 parts takes about 21 minutes, within what full material stores (3000 units each,
// one used every 15 frames) last; with the stock or the waypoint further right the drones would
// run out of material before the station is done.
inline constexpr Vec2 kStockFrom{3020, 4982};
inline constexpr Vec2 kStockTo{3040, 5008};
inline constexpr Vec2 kStationWaypoint{kStockFrom.x - 4, kStockTo.y};
// The moon vehicle: assembled and made live at the game manager's kMoonlanderSpawn (3020, 4992),
// right of the construction dock's exit and under the station's right-hand bays.
}  // namespace station

// ---- The moon vehicle's assembly right of the construction dock -----------------------------
// The build drones carry each part right from the stock to the waypoint's x, down to its
// target's height and right onto it, so the stock stands left of the waypoint and above the
// vehicle, and the vehicle right of the waypoint.
namespace moonvehicle {
// The vehicle's origin: where the live vehicle is created. It spans about 8.3 each way and from
// 6.7 below to 6.4 above its origin (feet to docking box): x 3012..3028, y 4985..4998, right of
// the pod's dock exit (x 3010) and under the station's bays (y 5016), its docking box just
// below the height a drone leaves the dock at (5000).
inline constexpr Vec2 kOrigin{StandardGameManager::kMoonlanderSpawn.x,
                              StandardGameManager::kMoonlanderSpawn.y};
// The waypoint's x: just left of the vehicle's left-most part (its left foot, 8 left of the
// origin), so a part comes down beside the vehicle and moves only a little right onto it.
// Its y: the stock's middle, where the drones' homes stand, so a drone flying home along it
// ends where the next part waits.
inline constexpr Vec2 kWaypoint{kOrigin.x - 8.4f, 5010.2f};
// The stock: columns filled from the waypoint leftwards, so the first parts wait nearest the
// vehicle. Right of the pod's docking box (x 3004) they stand from kStockLowY, above the
// pod's fuel pod and a drone leaving the dock (y 5000); above the pod, from kStockFrom.y, over
// the displays above it (y 5005.4, about a unit tall). They reach up to the drones parked under
// the station's bays (their tails about 1.7 below the bays' row at 5016). A part waits there
// unturned and folded to kStockScale of its size: small enough for the vehicle's 145 parts to
// fit, close enough to full size that growing into place takes under three seconds.
inline constexpr Vec2 kStockFrom{2977, 5007.2f};
inline constexpr Vec2 kStockTo{kWaypoint.x - 0.4f, 5013.3f};
inline constexpr float kStockLowFromX = 3004.6f;
inline constexpr float kStockLowY = 5003.9f;
inline constexpr float kStockScale = 0.8f;
inline constexpr float kStockGap = 0.1f;
// The drones' homes: in front of the stock's first columns at the waypoint's height, a drone
// flying home along it stops short of the waypoint.
inline constexpr float kHome1Left = 1.5f;
inline constexpr float kHome2Left = 3.5f;
}  // namespace moonvehicle

// ---- The moon over the play area --------------------------------------------------------------
// The moon hangs over the world: its rock lies above its surface line, which faces down, and
// above height 9000 the moon vehicle is pulled up to it; the vehicle comes down on it upside
// down, with the view turned half a turn, so the surface reads as ground.
namespace moon {
// The surface line. A landed vehicle, upside down, stands with its feet 6.75 above its origin,
// which then lies at about 10000.25: the "MoonTarget" height (flight::kMoonTarget), so the
// target's read-outs show about 0 for a landed vehicle. Its origin passes the vehicle dust
// height (9996) in the last 4 units of the descent; a drone's passes the drone dust height
// (10001) about 5 units short of the surface.
inline constexpr float kSurfaceY = 10007;
// The surface runs under the whole play area (x -200 to 3300, where the signal holds) and two
// segments of its art past each end: wherever a player comes down there is ground.
inline constexpr float kFromX = -264;
inline constexpr int kSegments = 114;  // of 32 units: to x = 3384
// The solid rock the vehicles stand on, and the touchdown trigger: from a little under the
// surface line (contact begins at the approach speed, before the rock stops the craft) to a
// little inside it (a craft stopped at once by a fast impact still overlaps it).
inline constexpr float kRockDepth = 6;
inline constexpr float kTriggerBelow = 0.3f;
inline constexpr float kTriggerInside = 1;
// The deep rock's fill reaches this far up into the moon, past any zoom near it.
inline constexpr float kDeepRockDepth = 160;
// The landed vehicle's scenery waits at the moon target until a landing puts it in place.
inline constexpr Vec2 kLandedVehicleWait = flight::kMoonTarget;
}  // namespace moon

}  // namespace game

}  // namespace oy::world
