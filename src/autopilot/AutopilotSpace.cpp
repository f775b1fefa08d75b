/*
 * While the autopilot is on, each physics tick runs one chain: latched events, then turns, then
 * velocity controllers, then the chosen manoeuvre once a drone is acquired. Headings and
 * controllers that a manoeuvre requests are therefore served on the next tick. Acquisition finds
 * the drone and SelectTarget picks the manoeuvre. The delivery, build and refuel resets wait by
 * rescheduling themselves and lead back to Acquisition after a pause, while the capture reset goes
 * straight on to the delivery.
 */
#include "autopilot/AutopilotSpace.hpp"

#include <iterator>
#include <string>
#include <utility>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/ChaseManoeuvre.hpp"
#include "autopilot/DeliveryManoeuvre.hpp"
#include "autopilot/Latch.hpp"
#include "autopilot/RefuelManoeuvre.hpp"
#include "autopilot/ReturnToEarthManoeuvre.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {

using S = StaticsnVariables;

namespace {

// Which thruster flag pushes the drone in each world direction, by heading.
struct Pushes {
    float heading;
    bool S::*plusx;
    bool S::*minusx;
    bool S::*plusy;
    bool S::*minusy;
};
// The flags are relative to the drone, so the same world push needs another flag at each heading:
// towards +x it is navthrustleft at 0 but navthrustdown at 90.
constexpr Pushes kPushes[] = {
    {0, &S::navthrustleft, &S::navthrustright, &S::navthrustup, &S::navthrustdown},
    {90, &S::navthrustdown, &S::navthrustup, &S::navthrustleft, &S::navthrustright},
    {180, &S::navthrustright, &S::navthrustleft, &S::navthrustdown, &S::navthrustup},
    {270, &S::navthrustup, &S::navthrustdown, &S::navthrustright, &S::navthrustleft},
};

// The turn requests in the order they are served.
struct Turn {
    bool AutopilotSpace::*request;
    float heading;
    bool readsInverse;  // the 0-degree turn reads the half-turned child, away from the wrap
};
// The first request found on clears the others, so with rotate90 and rotatesouth both on the drone
// goes to 90 and rotatesouth is lost. An old request must be dropped before a later row can be
// served.
constexpr Turn kTurns[] = {
    {&AutopilotSpace::rotate180, 0, true},
    {&AutopilotSpace::rotate90, 90, false},
    {&AutopilotSpace::rotate270, 270, false},
    {&AutopilotSpace::rotatesouth, 180, false},
};

// The velocity controllers in the order they write (a later one decides a shared flag): the
// axis they hold, and +1 when they hold a speed towards +x or +y, -1 towards -x or -y.
struct Controller {
    bool AutopilotSpace::*on;
    bool vertical;
    float sign;
};
constexpr Controller kControllers[] = {
    {&AutopilotSpace::moveleft, false, -1},
    {&AutopilotSpace::moveright, false, 1},
    {&AutopilotSpace::moveup, true, 1},
    {&AutopilotSpace::movedown, true, -1},
};

// The thruster flags the autopilot writes, released at the take-over.
constexpr bool S::*kThrusterFlags[] = {&S::navthrustup, &S::navthrustdown, &S::navthrustleft,
                                       &S::navthrustright, &S::navthrusttopleft};

// A missing object also reads as 0, the same as a real heading of 0, so callers that act on the
// angle must check the object separately.
float AngleOf(const ObjectHandle& object) {
    const SceneObject* found = object.Get();
    return found ? NormalizeDegrees(found->transform.EulerAngles().z) : 0.0f;
}

}  // namespace

void AutopilotSpace::OnCreate() {
    spacestationbuilder = FindScript<StandardSpaceStationBuilder>();
    staticsnvariables = FindScript<S>();
    placement = FindScript<AUtoPilotSpaceBrief>();
}

void AutopilotSpace::OnStart() {
    if (S* board = Board()) {
        board->inspace = false;
        board->autopilotfirstpod = false;
    }
    ClearMovementState();
    // ClearMovementState leaves these two requests and their latches alone, so they are reset
    // here.
    interstatial3 = interstatial4 = false;
    acquired = false;
    fuelup = dockpayload = land = false;
    for (auto [held, due] : {std::pair{&track1, &track2},
                             {&inter31, &inter32},
                             {&inter41, &inter42},
                             {&buildbutton1, &buildbutton2}}) {
        latch::Arm(*held, *due);
    }
    flying_ = false;
}

void AutopilotSpace::OnPhysics() {
    S* board = Board();
    if (!board) return;
    if (!board->autopilononoff) {
        // Only the first tick after switching off releases the flags; later ticks leave them to
        // the player.
        if (flying_) LetGo(*board);
        return;
    }
    flying_ = true;

    // At the build location with a payload for the construction pod: the Build button, once.
    if (S::buildstation <= kLastPodStage && board->payloadbool &&
        latch::Fire(buildbutton1, buildbutton2, board->autopilotfirstpod)) {
        // The latch is tested last in the condition, so ticks without a payload or past stage 3
        // neither fire nor re-arm it.
        BuildButton();
    }
    if (latch::Fire(track1, track2, board->inspace)) Acquisition();
    if (latch::Fire(inter1, inter2, interstatial)) {
        // With nothing docked this switches dockpayload on at once, and the delivery can take its
        // first step in this same tick.
        DockingResets();
        fuelup = chasesat = false;
    }
    if (latch::Fire(inter21, inter22, interstatial2)) {
        StationDockingReset();
        // Cleared even while the reset is still waiting for the payload to leave, so no manoeuvre
        // steers the drone in the meantime.
        dockpayload = fuelup = chasesat = false;
        ControllersOff();
    }
    if (latch::Fire(inter41, inter42, interstatial4)) ControllersOff();
    if (latch::Fire(inter31, inter32, interstatial3)) {
        // Must come before the reset, which reads it: tanks seen full earlier in the flight would
        // otherwise end the wait at once.
        tanksWereFull_ = false;
        StationRefuelReset();
        dockpayload = fuelup = chasesat = false;
        ControllersOff();
    }
    if (TanksFull()) tanksWereFull_ = true;
    // Turns go first because the controllers act only at an exact heading, which the snap at the
    // end of a turn provides.
    Turns(*board);
    Controllers(*board);
    if (acquired) {
        // StopHorizontal and StopVertical write this snapshot back on the axis they keep. With (2,
        // 1) here, StopHorizontal sets (0, 1) and a StopVertical later in the same step sets (2,
        // 0).
        const Vec2 velocity = DroneVelocity();
        xvelocity = velocity.x;
        yvelocity = velocity.y;
        Manoeuvres();
        // A controller the manoeuvre switched off stops pushing before the drone's tick.
        ReleaseSwitchedOff(*board);
    }
}

void AutopilotSpace::LetGo(S& board) {
    for (bool S::*flag : kThrusterFlags) board.*flag = false;
    // Forgotten without a release, since the flags are already down; otherwise the first tick
    // after switching on again would clear flags the player may be holding.
    for (Written& written : written_) written = {};
    // A pending Acquisition or Build press would otherwise still run while the player flies.
    CancelScheduled();
    ClearMovementState();
    acquired = false;
    fuelup = dockpayload = land = false;
    // Switched on again, the autopilot acquires anew on its next tick.
    latch::Arm(track1, track2);
    latch::Arm(buildbutton1, buildbutton2);
    flying_ = false;
}

// ---- Turns and velocity controllers ----------------------------------------------------------

void AutopilotSpace::Turns(S& board) {
    for (const Turn& turn : kTurns) {
        if (!(this->*turn.request)) continue;
        // The child is half turned: its window lies round 180 for the 0-degree heading.
        const float angle = turn.readsInverse ? AngleOf(playerinverse) : AngleOf(player);
        // With a window of 1, the 90 row accepts 89 to 91. The 0 row accepts 179 to 181 on the
        // child, so a drone at 359.5 or 0.5 reads 179.5 or 180.5 instead of jumping across the
        // wrap.
        const float centre = turn.readsInverse ? turn.heading + 180 : turn.heading;
        if (angle >= centre - kTurnWindow && angle <= centre + kTurnWindow) {
            board.navthrusttopleft = false;
            // Snapped to the exact heading, because Controllers compares headings for equality.
            // The request stays on, so the snap repeats each tick until something clears it.
            if (PhysicsBody* body = prb2d.Get()) body->SetRotation(turn.heading);
        } else {
            board.navthrusttopleft = true;
        }
        for (const Turn& other : kTurns) {
            if (other.request != turn.request) this->*other.request = false;
        }
    }
}

void AutopilotSpace::Controllers(S& board) {
    const float heading = Heading();
    const Pushes* pushes = nullptr;
    for (const Pushes& row : kPushes) {
        if (heading == row.heading) pushes = &row;
    }
    // Comes before the heading check, so a controller switched off in mid-turn still lets go. It
    // also comes before the writes: left and right share two flags, and a later release would wipe
    // what the opposite controller had just set.
    ReleaseSwitchedOff(board);
    // Between the four headings nothing is written, and controllers still on keep their flags as
    // they last stood.
    if (!pushes || !player) return;
    const Vec2 velocity = DroneVelocity();
    for (std::size_t i = 0; i < std::size(kControllers); ++i) {
        const Controller& controller = kControllers[i];
        if (!(this->*controller.on)) continue;
        // The speed along the controller's own direction, held between its band's limits.
        const float along = controller.sign * (controller.vertical ? velocity.y : velocity.x);
        const float min = controller.vertical ? miny : minx;
        const float max = controller.vertical ? maxy : maxx;
        bool S::*plus = controller.vertical ? pushes->plusy : pushes->plusx;
        bool S::*minus = controller.vertical ? pushes->minusy : pushes->minusx;
        bool S::*toward = controller.sign > 0 ? plus : minus;
        bool S::*away = controller.sign > 0 ? minus : plus;
        // For moveleft with a band of 1 to 2: at x velocity -0.5, along is 0.5 and the drone is
        // pushed left; at -1.5 both flags are off and it coasts; at -3, along is 3 and it is
        // pushed right to brake.
        board.*toward = along < min;
        board.*away = along > max;
        written_[i] = {toward, away};
    }
}

void AutopilotSpace::ReleaseSwitchedOff(S& board) {
    for (std::size_t i = 0; i < std::size(kControllers); ++i) {
        Written& written = written_[i];
        // An empty record means the controller holds no flags, so the release happens once and
        // later writes by others survive.
        if (this->*kControllers[i].on || !written.toward) continue;
        board.*written.toward = board.*written.away = false;
        written = {};
    }
}

// The order decides when a switch made inside a step takes effect: a chase that chooses land is
// tested after land, so the return starts on the next tick, while a manoeuvre further down would
// start in this one.
void AutopilotSpace::Manoeuvres() {
    if (dockpayload) DeliveryManoeuvre::Step(*this);
    if (land) ReturnToEarthManoeuvre::Step(*this);
    if (chasesat) ChaseManoeuvre::Step(*this);
    if (fuelup) RefuelManoeuvre::Step(*this);
}

// ---- Acquisition and target choice -----------------------------------------------------------

void AutopilotSpace::Acquisition() {
    SceneObject* drone = Need(Find(name::kCommandMod), "CommandMod");
    player = drone ? drone->Handle() : ObjectHandle{};
    if (!drone) {
        // No drone yet (or any more): look again in a second.
        Schedule("Acquisition", kPollDelay, &AutopilotSpace::Acquisition);
        return;
    }
    SceneObject* inverse = Find(name::kCommandModInverse);
    playerinverse = inverse ? inverse->Handle() : ObjectHandle{};
    Need(playerinverse, "CommandMod/Inverse");
    // The drone's body is on the drone itself or on the vehicle that carries the name.
    PhysicsBody* body = nullptr;
    // Climbs from the drone through its parents and takes the nearest body.
    for (SceneObject* at = drone; at && !body; at = at->transform.Parent()) {
        body = at->Get<PhysicsBody>();
    }
    prb2d = body;
    Need(prb2d, "physics body of CommandMod");
    SceneObject* sat = Find(name::kSatellite1);
    satellite = sat ? sat->Handle() : ObjectHandle{};
    srb2d = sat ? sat->Get<PhysicsBody>() : nullptr;
    // Set before SelectTarget, which may clear it again when the placement autopilot takes over.
    acquired = true;
    SelectTarget();
}

void AutopilotSpace::SelectTarget() {
    S* board = Board();
    if (!board) return;
    gamestatus = S::buildstation;
    DebugLog::Write("AutopilotSpace: build stage " + std::to_string(gamestatus));
    const bool docked = board->payloadbool || board->satellitepayload;
    if (placement && gamestatus >= AUtoPilotSpaceBrief::kMissionTwo) {
        // Mission two is the placement autopilot's: let go of the turn and the controllers.
        ClearMovementState();
        fuelup = dockpayload = land = false;
        acquired = false;
        board->navthrusttopleft = false;
    } else if (gamestatus <= kLastPayloadOnlyStage) {
        // Up to stage 2 only payloadbool counts; a docked satellite does not prevent the return to
        // Earth.
        Choose(board->payloadbool ? &AutopilotSpace::dockpayload : &AutopilotSpace::land);
    } else if (gamestatus < kAllBuilt) {
        if (docked) {
            Choose(&AutopilotSpace::dockpayload);
        } else if (S::navigationalThrustersfuel < kRefuelBelow) {
            Choose(&AutopilotSpace::fuelup);
        } else {
            // Nothing to chase before the junk field is out: come home instead.
            Choose(satellite ? &AutopilotSpace::chasesat : &AutopilotSpace::land);
        }
    } else if (!docked) {
        // With something still docked at stage 13 or later, no branch applies and the manoeuvre
        // switches stay as they were.
        fuelup = chasesat = dockpayload = land = false;
    }
}

void AutopilotSpace::Choose(bool AutopilotSpace::*manoeuvre) {
    // Clears only the manoeuvres; turn requests, controllers and proximity switches carry over
    // into the new one unless ClearMovementState ran first.
    fuelup = chasesat = dockpayload = land = false;
    this->*manoeuvre = true;
}

// ---- Resets and the Build button -------------------------------------------------------------

void AutopilotSpace::ClearMovementState() {
    rotate180 = rotate270 = rotate90 = rotatesouth = false;
    ControllersOff();
    yproximity = xproximity = xaligned = false;
    interstatial = interstatial2 = false;
    // The requests are dropped here, possibly before a tick sees them low, so the latches are
    // re-armed by hand to let the next capture or delivery fire.
    latch::Arm(inter1, inter2);
    latch::Arm(inter21, inter22);
    chasesat = false;
}

bool AutopilotSpace::WaitWhileDocked(std::string_view name, void (AutopilotSpace::*retry)()) {
    const S* board = Board();
    // A missing board counts as nothing docked, so the caller's reset goes ahead. On true the
    // caller must return at once, as its retry is already scheduled.
    if (!board || !(board->payloadbool || board->satellitepayload)) return false;
    Schedule(name, kPollDelay, retry);
    return true;
}

void AutopilotSpace::DockingResets() {
    if (WaitWhileDocked("DockingResets", &AutopilotSpace::DockingResets)) return;
    ClearMovementState();
    dockpayload = true;
}

void AutopilotSpace::StationDockingReset() {
    if (WaitWhileDocked("StationDockingReset", &AutopilotSpace::StationDockingReset)) return;
    ClearMovementState();
    dockpayload = false;
    Schedule("Acquisition", kReacquireDelay, &AutopilotSpace::Acquisition);
}

bool AutopilotSpace::TanksFull() {
    return S::multilandermainenginefuel >= kMainFull &&
           S::navigationalThrustersfuel >= kThrustersFull;
}

void AutopilotSpace::StationRefuelReset() {
    // Either memory or the present level will do. Main 10000 with thrusters 14999 is not full and
    // polls again in a second.
    if (!tanksWereFull_ && !TanksFull()) {
        Schedule("StationRefuelReset", kPollDelay, &AutopilotSpace::StationRefuelReset);
        return;
    }
    ClearMovementState();
    fuelup = dockpayload = false;
    Schedule("Acquisition", kReacquireDelay, &AutopilotSpace::Acquisition);
}

void AutopilotSpace::BuildButton() {
    // Stops the manoeuvre steps until Acquisition sets it again.
    acquired = false;
    ControllersOff();
    // The payload is still docked at this point, so this begins polling each second; once the
    // payload is gone, Acquisition follows 3 seconds later.
    StationDockingReset();
    Schedule("DelayBuildButton", kBuildButtonDelay, &AutopilotSpace::DelayBuildButton);
}

void AutopilotSpace::DelayBuildButton() {
    if (StandardSpaceStationBuilder* builder =
            Need(spacestationbuilder, "StandardSpaceStationBuilder")) {
        builder->BuildButton();
    }
}

// ---- The drone -------------------------------------------------------------------------------

Vec2 AutopilotSpace::DronePosition() const {
    const SceneObject* drone = player.Get();
    // Without a drone the position is the origin, which cannot be told from a real one.
    if (!drone) return {};
    const Vec3 position = drone->transform.Position();
    return {position.x, position.y};
}

Vec2 AutopilotSpace::DroneVelocity() const {
    const PhysicsBody* body = prb2d.Get();
    return body ? body->Velocity() : Vec2{};
}

float AutopilotSpace::Heading() const {
    return AngleOf(player);
}

void AutopilotSpace::SetDroneVelocity(Vec2 velocity) {
    if (PhysicsBody* body = prb2d.Get()) body->SetVelocity(velocity);
}

void AutopilotSpace::PlaceDrone(Vec2 position) {
    if (PhysicsBody* body = prb2d.Get()) body->SetPosition(position);
}

bool AutopilotSpace::TargetPosition(const ObjectHandle& target, const char* what, Vec2& out) {
    const SceneObject* found = Need(target, what);
    // On false, out is left unchanged.
    if (!found) return false;
    const Vec3 position = found->transform.Position();
    out = {position.x, position.y};
    return true;
}

}  // namespace oy
