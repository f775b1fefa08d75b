/*
 * Judges touchdowns on the surface, raises the dust and carries the game from a soft vehicle
 * landing to its end. The end is a chain of delayed calls and blackboard flags: the touchdown
 * schedules the crane, the finished crane sets `moonlanded`, the frame step sees that flag and
 * aligns the scenery, and the alignment schedules the lander's launch, which schedules the game
 * over. The buttons are disabled at the touchdown and given back at the launch. Latches keep a
 * step from repeating while its flag stays set.
 */
#include "moon/StandardMoonLand.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/Sprite.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// Both components strictly inside the soft band.
bool Soft(float vx, float vy) {
    const float soft = StandardMoonLand::kSoftSpeed;
    return vx > -soft && vx < soft && vy > -soft && vy < soft;
}

// A hard touchdown costs the vehicle or the drone this many condition points.
constexpr int kOverspeedDamage = 10;

}  // namespace

void StandardMoonLand::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
}

void StandardMoonLand::OnStart() {
    if (SceneObject* marker = Need(lander, "lander")) landersprite = marker->Get<Sprite>();
    int1 = 0;
    int2 = 1;
}

void StandardMoonLand::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kPlayer)) return;
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (board->landerdocked) {
        VehicleTouchdown(*board);
    } else {
        DroneTouchdown(*board);
    }
    // Reached after hard, soft and repeated contacts alike, so each of them sounds.
    const AudioSource* sound = Need(boink, "boink");
    if (sound && Need(sound->Clip(), "boink clip")) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kBoinkVolume);
    }
}

void StandardMoonLand::VehicleTouchdown(StaticsnVariables& board) {
    if (!Soft(S::landerxvelocity, S::landeryvelocity)) {
        // Not fatal: the loss-of-signal reset reads the crash, and the player may try again.
        board.mooncrash = true;
        // Each of the vehicle's own triggers takes 10 at this contact; this gives 10 back.
        S::damageindicator += kOverspeedDamage;
        Log().MissionControlUpdate("OVERSPEED VEHICLE DAMAGED");
        return;
    }
    // The vehicle's body and its gear both touch down, tagged alike: one landing, judged once.
    if (cutoffdust) return;
    Schedule("DelayedLaunch", kCraneDelay, &StandardMoonLand::DelayedLaunch);
    // Found under the name StandardMoonVehicleMovement gives its object on creation. AlignSprite
    // later reads the vehicle's resting pose through this handle.
    if (SceneObject* live = Need(Find(name::kMoonVehicle), "MoonVehicle")) {
        livemoonvehicle = live->Handle();
    }
    board.allbuttondisabled = true;
    ThrottleSteps(kThrottleStepsDown, &DashBoardScript::DecreaseMainEngine);
    Log().MissionControlUpdate("Landing Complete, lander launch initiated");
    // Both the dust switch and the guard above: the second contact of the same landing returns
    // there, so the crane is not scheduled twice and the throttle is not stepped down again.
    cutoffdust = true;
    cutoffdustint = 1;
}

void StandardMoonLand::DroneTouchdown(const StaticsnVariables& board) {
    // Low speed alone does not spare the drone: `reentry` must be set too, so a touch at (0.5,
    // -0.5) without it costs 10 points.
    if (Soft(S::cmdmodxvelocity, S::cmdmodyvelocity) && board.reentry) {
        Log().MissionControlUpdate("Return to space and complete the mission");
        return;
    }
    S::damageindicator -= kOverspeedDamage;
    Log().MissionControlUpdate("OVERSPEED VEHICLE DAMAGED");
}

void StandardMoonLand::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    Dust(*board);
    // Alignment comes before drawing, so the scenery already has the vehicle's pose on the frame
    // its parts are first shown.
    AlignmentLatch(*board);
    DrawLanded(*board);
}

// Each branch stops the other craft's effect, so the two dusts do not play together after a change
// of craft.
void StandardMoonLand::Dust(const StaticsnVariables& board) {
    if (board.landerdocked) {
        Stop(moondustlanderpart, "moondustlanderpart");
        if (S::landery > kVehicleDustHeight && !cutoffdust && cutoffdustint == 0) {
            PlayUnlessPlaying(moondustpart, "moondustpart");
            PlaceDust(moondust, S::landerx, "moondust");
        } else {
            Stop(moondustpart, "moondustpart");
        }
        return;
    }
    Stop(moondustpart, "moondustpart");
    // Unlike the vehicle, the drone needs a burning main engine: above the height with a thrust
    // level of 0 it raises no dust.
    if (S::cmdmody > kDroneDustHeight && S::mainenginethrustlevel > 0) {
        PlayUnlessPlaying(moondustlanderpart, "moondustlanderpart");
        PlaceDust(moondustlander, S::cmdmodx, "moondustlander");
    } else {
        Stop(moondustlanderpart, "moondustlanderpart");
    }
}

void StandardMoonLand::PlaceDust(const ObjectHandle& dust, float x, std::string_view what) {
    if (SceneObject* object = Need(dust, what)) {
        // Only x follows the craft. Repeated every frame while the dust is up, this keeps the
        // effect under a craft drifting sideways.
        object->transform.SetPosition({x, OwnTransform().Position().y, 0});
    }
}

void StandardMoonLand::AlignmentLatch(StaticsnVariables& board) {
    if (board.moonlanded) {
        align = true;
        alignint = 1;
    } else {
        int1 = 0;
        int2 = 1;
    }
    if (alignint == 1) int1 = 1;
    // On the first frame with `moonlanded` set, int1 becomes 1 while int2 is still 1, so the
    // alignment runs. int2 then drops to 0 and holds it off for as long as the flag stays set.
    if (int1 == 1 && int2 == 1) {
        AlignSprite(board);
        int2 = 0;
    }
}

void StandardMoonLand::AlignSprite(StaticsnVariables& board) {
    SceneObject* scenery = Need(moonvehicle, "moonvehicle");
    const SceneObject* live = Need(livemoonvehicle, "livemoonvehicle");
    // The pose must be copied before `finalmoonlaunch` is raised, since that flag makes the flying
    // vehicle remove itself. If either object is missing the scenery stays where it is, but the
    // launch still follows.
    if (scenery && live) {
        scenery->transform.SetPose(live->transform.Position(), live->transform.Angle());
    }
    // The flying vehicle removes itself; the scenery stands in its place.
    board.finalmoonlaunch = true;
    Log().MissionControlUpdate("Launch lander to complete mission");
    Schedule("LanderInstantiate", kLaunchDelay, &StandardMoonLand::LanderInstantiate);
}

void StandardMoonLand::DrawLanded(const StaticsnVariables& board) {
    for (const Ref<Sprite>& sprite : moonvehicelsprite) {
        if (Sprite* part = Need(sprite, "moonvehicelsprite")) part->SetEnabled(board.moonlanded);
    }
    if (Sprite* marker = Need(landersprite, "landersprite")) {
        // The marker is visible from the alignment until the launch about half a second later,
        // when the live lander takes its place.
        marker->SetEnabled(board.moonlanded && !hidelander && hidelanderint == 0);
    }
}

void StandardMoonLand::DelayedLaunch() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // StandardMoonVehicleDockLaunch turns its crane while this is set and answers with
    // `moonlanded`, which brings control back to AlignmentLatch.
    board->craneactive = true;
    Log().MissionControlUpdate("Moving lander into position");
}

void StandardMoonLand::LanderInstantiate() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // Hands the flight to the lander, whose model flies while nothing is docked, and sends later
    // touchdowns to DroneTouchdown.
    board->landerdocked = false;
    const SceneObject* marker = Need(lander, "lander");
    // Without a marker or a template no lander is created, yet the steps below still run, so the
    // game over is reached either way.
    if (marker && Needs(landerlive, "landerlive")) {
        GetScene().Create(landerlive, marker->transform.Position(), kLanderAngle);
    }
    hidelander = true;
    hidelanderint = 1;
    board->camerafocus = focus::kLander;
    board->allbuttondisabled = false;
    ThrottleSteps(kThrottleStepsUp, &DashBoardScript::IncreaseMainEngine);
    Log().MissionControlUpdate("Mission Complete");
    Schedule("GameOver", kGameOverDelay, &StandardMoonLand::GameOver);
}

void StandardMoonLand::GameOver() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->gameover = true;
    }
}

// The direction comes in as a member pointer, so both callers share one loop. Without a dashboard
// no step is taken.
void StandardMoonLand::ThrottleSteps(int steps, void (DashBoardScript::*step)()) {
    DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript");
    if (!dashboard) return;
    for (int i = 0; i < steps; ++i) (dashboard->*step)();
}

}  // namespace oy
