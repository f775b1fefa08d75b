/*
 * Flies the drone. OnPhysics runs the tick in a fixed order: show the cargo, publish position and
 * speed, work out thruster strength, set gravity by height, then let the blackboard's flags for
 * stabilising, drop-off, recovery, destruction and refuelling act on top. Gravity is rewritten
 * every tick, so a step that wants none must clear it again after SetGravityByBand. The thrust and
 * turn commands are separate entry points; they use the strengths the last tick left in
 * rotatethrust and sidewaysthrust, and every push goes through Thrust and its speed check.
 */
#include "drone/StandardCommandModMover.hpp"

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// Directions in the drone's own axes, since Thrust pushes along those: kUp turns with the drone
// and is not the world's up.
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

// Gravity scales by band: a light pull near the ground so the drone settles onto its gear, a
// stronger one in high air that the main engine must fight, none in space, and a push back
// down past the far edge.
constexpr float kLowAirGravity = 0.05f;
constexpr float kHighAirGravity = 0.2f;
constexpr float kFarEdgeGravity = -0.05f;

}  // namespace

void StandardCommandModMover::OnCreate() {
    GameScript::OnCreate();
    stationbuild = FindScript<StandardSpaceStationBuilder>();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
}

void StandardCommandModMover::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    if (PhysicsBody* body = Need(rb2d, "physics body")) body->SetAngularDrag(100);
    int1 = 0;
    int2 = 1;
    rotatethrust = kFullTurnRate;
    sidewaysthrust = 1;
    payloaddamagecounter = kDamageTicks;
}

void StandardCommandModMover::OnPhysics() {
    PhysicsBody* body = Need(rb2d, "physics body");
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!body || !board) return;

    ShowCarriedPayload(*board);
    PublishTelemetry(*body);

    // A damaged drone and a lowered power slider weaken the thrusters in proportion.
    const float condition = static_cast<float>(S::damageindicator) * 0.1f;
    // With damageindicator 7 and both sliders at 1, the drone turns at 0.7 of kFullTurnRate and
    // sidewaysthrust is 0.7. The main engine is not scaled here.
    rotatethrust = condition * kFullTurnRate * DashboardIndicators::rotatelevelcontrol;
    sidewaysthrust = condition * DashboardIndicators::navlevelcontrol;

    const float y = Height();
    // Below space the throttle is stepped up once a tick until it reaches kAutoThrottle. Open
    // parachutes stop this, because StandardCommandModLand sets the throttle to 0 every frame
    // under the canopy and the two would work against each other.
    if (y <= kSpaceBottom && S::mainenginethrustlevel < kAutoThrottle && !board->parachuteenable) {
        if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
            dashboard->IncreaseMainEngine();
        }
    }
    SetGravityByBand(*body);
    // Must follow SetGravityByBand, which would otherwise give the held drone its weight back in
    // the same tick.
    if (board->commandmodstabiliser) {
        body->SetVelocity({0, 0});
        body->SetGravityScale(0);
    }
    // Runs after ShowCarriedPayload, so on a drop-off tick the pictures end up hidden even while
    // the payload flags are still set.
    if (board->payloaddropoff) HideCarriedPayload(*board);
    // True means the drone has been destroyed, so the tick ends; a drone still on the hook gives
    // false and goes through the remaining steps.
    if (FollowRecovery(*board, *body)) return;
    if (board->resetdestroy) {
        GetScene().Destroy(Object());
        return;
    }
    HoldWhileRefuelling(*board, *body);
    AtmosphereDamage(*board);
}

// ---- The tick's steps ------------------------------------------------------------------------

void StandardCommandModMover::ShowCarriedPayload(StaticsnVariables& board) {
    if (board.satpayload) Show(satellitepayload, true, "satellitepayload");
    if (board.satpayload2) Show(satellitepayload2, true, "satellitepayload2");
    if (board.payload) {
        Show(dockedpayload, true, "dockedpayload");
        board.payloadbool = true;
    }
}

// Other scripts work from these copies: the landing control reads height and fall speed, the track
// collision both speeds. They are taken before the tick changes the velocity, so a stabilised
// drone publishes the speed it came in with.
void StandardCommandModMover::PublishTelemetry(PhysicsBody& body) {
    const Vec2 velocity = body.Velocity();
    S::cmdmodxvelocity = velocity.x;
    S::cmdmodyvelocity = velocity.y;
    const Vec3 position = OwnTransform().Position();
    S::cmdmodx = position.x;
    S::cmdmody = position.y;
    S::cmdmodrotationz = body.Rotation();
    S::cmdmodrotation = OwnTransform().EulerAngles();
    if (const SceneObject* payload = Need(dockedpayload, "dockedpayload")) {
        S::docketpayloadvector3 = payload->transform.Position();
        S::docketpayloadrotation = payload->transform.Rotation();
    }
}

void StandardCommandModMover::SetGravityByBand(PhysicsBody& body) {
    const float y = Height();
    float scale = 0;  // space, and exactly at the far edge
    if (y > kFarEdge) {
        scale = kFarEdgeGravity;
    } else if (y >= kSpaceBottom) {
        scale = 0;
    } else if (y > kLowAirTop) {
        scale = kHighAirGravity;
    } else {
        scale = kLowAirGravity;
    }
    body.SetGravityScale(scale);
}

void StandardCommandModMover::HideCarriedPayload(StaticsnVariables& board) {
    const std::pair<const ObjectHandle*, const char*> pictures[] = {
        {&dockedpayload, "dockedpayload"},
        {&satellitepayload, "satellitepayload"},
        {&satellitepayload2, "satellitepayload2"},
        {&satellitepayload3, "satellitepayload3"},
        {&telescope, "telescope"},
        {&airlock1, "airlock1"},
        {&airlock2, "airlock2"},
        {&hab1, "hab1"},
        {&hab2, "hab2"},
        {&lab2, "lab2"},
        {&lab3, "lab3"},
        {&lab4, "lab4"},
        {&lab5, "lab5"},
        {&cmdpod, "cmdpod"},
        {&storepod, "storepod"},
        {&commpod, "commpod"}};
    for (const auto& [picture, what] : pictures) Show(*picture, false, what);
    board.payloadbool = false;
}

bool StandardCommandModMover::FollowRecovery(StaticsnVariables& board, PhysicsBody& body) {
    struct Helicopter {
        bool recovery, hover, hooked, unhooked;
        float x, y;
    };
    const Helicopter helicopters[] = {
        {board.recovery, board.hover, board.hooked, board.unhooked, S::helix, S::heliy},
        {board.recovery2, board.hover2, board.hooked2, board.unhooked2, S::helix2, S::heliy2}};
    for (const Helicopter& h : helicopters) {
        // All three flags are needed before the drone moves with the helicopter; if both
        // helicopters qualify, the second one's position stands.
        if (!(h.recovery && h.hover && h.hooked)) continue;
        if (h.unhooked) {
            GetScene().Destroy(Object());
            return true;
        }
        OwnTransform().SetPosition({h.x, h.y, 0});
        body.SetGravityScale(0);
    }
    return false;
}

void StandardCommandModMover::HoldWhileRefuelling(StaticsnVariables& board, PhysicsBody& body) {
    // 14999 stands for "not yet full" on both tanks, as the station's hold has always tested.
    constexpr int kNotFull = tank::kThrusters - 1;
    const int main = S::multilandermainenginefuel;
    const int thrusters = S::navigationalThrustersfuel;
    const bool podHasFuel = S::fuelpodfuel > 0;
    // Holding needs both tanks below full. The hold also re-arms int1 and int2, so the release
    // that follows calls DriftAway again.
    if (board.stationfuelup && main <= kNotFull && thrusters <= kNotFull && podHasFuel) {
        body.SetVelocity({0, 0});
        int1 = 0;
        int2 = 1;
    } else if (board.stationfuelup &&
               ((main >= tank::kMainEngine && thrusters > kNotFull) || !podHasFuel)) {
        board.stationfuelup = false;
        int1 = 1;
    }
    // Here int1 says the hold is over and int2 that DriftAway is still due; clearing int2 makes it
    // one call per hold.
    if (int1 == 1 && int2 == 1) {
        if (StandardSpaceStationBuilder* builder =
                Need(stationbuild, "StandardSpaceStationBuilder")) {
            builder->DriftAway();
        }
        int2 = 0;
    }
}

void StandardCommandModMover::AtmosphereDamage(const StaticsnVariables& board) {
    const float y = Height();
    // Only a loaded drone outside the space band is at risk; both edges count as space.
    if (!(board.payloadbool || board.satellitepayload) || (y >= kSpaceBottom && y <= kFarEdge)) {
        return;
    }
    --payloaddamagecounter;
    DebugLog::Write("damaging command mod " + std::to_string(y));
    // The counter has to pass below zero, so a point is lost every kDamageTicks + 1 ticks of
    // exposure. Returning to space does not refill it: short dips add up.
    if (payloaddamagecounter >= 0) return;
    payloaddamagecounter = kDamageTicks;
    --S::damageindicator;
    SystemLog& log = Log();
    log.CommandModUpdate("ALERT!");
    log.CommandModUpdate("###Atmosphere detected###");
    log.CommandModUpdate("Exceeding docked vehicle capability");
    log.CommandModUpdate("PULL UP");
}

// ---- Thrust ----------------------------------------------------------------------------------

float StandardCommandModMover::Height() const {
    return OwnTransform().Position().y;
}

StandardCommandModMover::Band StandardCommandModMover::CurrentBand() const {
    const float y = Height();
    if (y <= kLowAirTop) return Band::LowAir;
    if (y < kSpaceBottom) return Band::HighAir;
    return Band::Space;
}

bool StandardCommandModMover::SpeedCapAllows(PhysicsBody& body) const {
    Vec2 v = body.Velocity();
    if (v.x >= -kSpeedLimit && v.x <= kSpeedLimit && v.y >= -kSpeedLimit && v.y <= kSpeedLimit) {
        return true;
    }
    // One axis is cut per call, the vertical one first; an excess sideways speed waits for the
    // next call. The thrust that asked is dropped either way, whatever its direction.
    if (v.y > kSpeedCap || v.y < -kSpeedCap) {
        v.y = v.y > 0 ? kSpeedCap : -kSpeedCap;
    } else if (v.x > kSpeedCap || v.x < -kSpeedCap) {
        v.x = v.x > 0 ? kSpeedCap : -kSpeedCap;
    }
    body.SetVelocity(v);
    return false;
}

void StandardCommandModMover::Thrust(Vec2 along, float factor) {
    PhysicsBody* body = Need(rb2d, "physics body");
    if (!body || !SpeedCapAllows(*body)) return;
    body->AddForceAlongOwnAxes(along * (factor * kForceUnit));
}

void StandardCommandModMover::NavigationThrust(Vec2 along, float low, float high, float space) {
    const Band band = CurrentBand();
    // MoveLeft in high air with sidewaysthrust 0.7 gives 0.5 * 0.7 = 0.35, which Thrust then
    // multiplies by kForceUnit.
    const float factor = band == Band::LowAir ? low : band == Band::HighAir ? high : space;
    Thrust(along, factor * sidewaysthrust);
}

void StandardCommandModMover::MainEngine() {
    const float y = Height();
    // Exactly at the top of the low air the engine gives nothing (and clamps nothing).
    if (y == kLowAirTop) return;
    const float throttle = S::mainenginethrustlevel;
    float factor = 2;  // space and above
    if (y < kLowAirTop) {
        factor = 2.5f;
    } else if (y < kSpaceBottom) {
        const PhysicsBody* body = Need(rb2d, "physics body");
        // In high air the engine gives three times as much while the drone falls or hangs still as
        // while it climbs: at throttle 1, 1.5 against 0.5.
        factor = body && body->Velocity().y > 0 ? 0.5f : 1.5f;
    }
    Thrust(kUp, throttle * factor);
}

void StandardCommandModMover::Forward() {
    NavigationThrust(kUp, 2, 0.05f, 2);
}

void StandardCommandModMover::Backward() {
    NavigationThrust(kDown, 2, 0.05f, 2);
}

void StandardCommandModMover::MoveLeft() {
    NavigationThrust(kLeft, 2, 0.5f, 2);
}

void StandardCommandModMover::MoveRight() {
    NavigationThrust(kRight, 2, 0.5f, 2);
}

// Keeps full strength in high air, where Forward drops to 0.05, a fortieth of this.
void StandardCommandModMover::EmergencyForward() {
    NavigationThrust(kUp, 2, 2, 2);
}

void StandardCommandModMover::EmergencyBackward() {
    NavigationThrust(kDown, 2, 2, 2);
}

// Writes the angle directly, so turning passes neither the speed check nor the band factors.
void StandardCommandModMover::Turn(float degrees) {
    if (PhysicsBody* body = Need(rb2d, "physics body")) {
        body->SetRotation(body->Rotation() + degrees);
    }
}

void StandardCommandModMover::RotateLeft() {
    Turn(rotatethrust * PhysicsDelta());
}

void StandardCommandModMover::RotateRight() {
    Turn(-rotatethrust * PhysicsDelta());
}

}  // namespace oy
