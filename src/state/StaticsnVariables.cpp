/*
 * Keeps the shared game state consistent across scene loads, resets and state dumps. OnCreate
 * clears the class-wide values that must not leak from the previous scene and then reads the
 * stored progress, overwriting what is in memory. ScriptReset therefore saves first and lets
 * DelayReset reload the scene, whose new blackboard reads the same values back. Two name tables at
 * the end, one for class-wide values and one for per-scene fields, feed the state dump.
 */
#include "state/StaticsnVariables.hpp"

#include <cctype>

#include "dashboard/DashboardIndicators.hpp"
#include "platform/AppServices.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/MemberValues.hpp"
#include "platform/SceneObject.hpp"
#include "platform/StateDump.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StandardGameManager.hpp"

namespace oy {

void StaticsnVariables::OnCreate() {
    // Each new blackboard replaces the one before it here, so Instance() leads to the object of
    // the scene loaded last.
    instance_ = this;

    AppServices::SetTargetFrameRate(30);
    AppServices::SetKeepScreenAwake(true);

    Show(lostsignalscreen, false, "lostsignalscreen");

    // These are class-wide and survive a scene load, so they need clearing by hand; the per-scene
    // fields already start from their initialisers in the header.
    rocketxvelocity = 0;
    rocketyvelocity = 0;
    rocketx = 0;
    rockety = 0;
    rocketstage1fuel = 0;
    rocketstage2fuel = 0;
    multilandermainenginefuel = 0;
    navigationalThrustersfuel = 0;

    // Replaces the values in memory with the stored ones, so progress that was not saved before
    // the scene load is lost at this point.
    LoadStoredProgress();
    cmdmodx = 0;
    cmdmody = 0;

    // Nothing is carried when a scene opens.
    storepod = payloadbool = satpayload = satpayload2 = satpayload3 = telpayload = payload = false;
    airlock1pod = airlock2pod = hab1pod = hab2pod = false;
    lab2pod = lab3pod = lab4pod = lab5pod = commpod = cmdpod = false;
    satellitepayload = false;
    rocketrotationfloat = 0;
    parachuteenable = false;
    parachutepanel = false;
}

void StaticsnVariables::OnStart() {
    dashboardindicators = FindScript<DashboardIndicators>();
    gamemanager = FindScript<StandardGameManager>();
    // Both are class-wide, so wear from the last scene would carry over without this.
    // StandardSignalControl takes 10 - `landreset` points off the drone's signal: 10 costs
    // nothing, 7 costs 3 points. A `damageindicator` of 0 or less cuts the signal entirely.
    landreset = 10;
    damageindicator = 10;
    // The launch, recovery, refuelling, moon and reset flags of a fresh scene are already false.
}

// Touches class-wide values only, which is why it can run before any blackboard object exists. The
// drone state string goes through LoadDroneState, which also fills `stated1` to `stated6`, so the
// string and the bay values are set together.
void StaticsnVariables::LoadStoredProgress() {
    fuelpodfuel = PlayerPrefsManager::GetFuelPodFuel();
    compA = PlayerPrefsManager::GetCompA();
    compB = PlayerPrefsManager::GetCompB();
    compC = PlayerPrefsManager::GetCompC();
    lives = PlayerPrefsManager::GetLives();
    stores = PlayerPrefsManager::GetStationStores();
    dronestate = LoadDroneState(PlayerPrefsManager::GetDroneState());
    buildstation = PlayerPrefsManager::GetStationBuild();
    ministationstateint = PlayerPrefsManager::GetMinistation();
}

// Works on its own copy of the string. For "012000" the bays become 0, 1, 1, 0, 0, 0, while the
// returned string still holds the "2"; the difference between "1" and "2" survives only in
// `dronestate`.
std::string StaticsnVariables::LoadDroneState(std::string state) {
    // Entry n points to the bay value for character n, so the first character belongs to `stated1`
    // and the last to `stated6`.
    int* bays[6] = {&stated1, &stated2, &stated3, &stated4, &stated5, &stated6};
    if (state.size() != 6) {
        // The replacement is saved at once, so the next load finds six characters and does not
        // repeat the repair.
        state = "000000";
        PlayerPrefsManager::SetDroneState(state);
        DebugLog::Write("resetting drone state to all zeros");
        for (int* bay : bays) *bay = 0;
        return state;
    }
    for (std::size_t n = 0; n < 6; ++n) {
        // std::isdigit is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast. A character that is not a digit counts as an empty bay, so
        // "1x0000" gives 1 for the first bay and 0 for the rest.
        const unsigned char c = static_cast<unsigned char>(state[n]);
        *bays[n] = (std::isdigit(c) && c > '0') ? 1 : 0;
    }
    return state;
}

// Reloading the scene does not clear these class-wide values, and OnCreate clears only the
// rocket's share of them, so the lander's have to be reset here. The lander goes to 1500, 1500
// rather than to the origin.
void StaticsnVariables::ResetTelemetry() {
    landerxvelocity = 0;
    landeryvelocity = 0;
    landerrotationz = 0;
    landerx = 1500;
    landery = 1500;
    rocketxvelocity = 0;
    rocketyvelocity = 0;
    rocketx = 0;
    rockety = 0;
}

// A caller that charges a drone must raise `lives` before calling this, as
// StandardSignalControl::ResetLevel does. If it goes from 1 to 2 there, 2 is saved here and read
// back by the new scene; raised afterwards, the change would be overwritten by the stored value.
void StaticsnVariables::ScriptReset() {
    Show(lostsignalscreen, true, "lostsignalscreen");
    // Stays true for the 0.1 s until DelayReset, while the old scene is still loaded and other
    // scripts can read it.
    resetdestroy = true;
    ResetTelemetry();

    PlayerPrefsManager::SetCompA(compA);
    PlayerPrefsManager::SetCompB(compB);
    PlayerPrefsManager::SetCompC(compC);
    PlayerPrefsManager::SetFuelPodFuel(fuelpodfuel);
    PlayerPrefsManager::SetLives(lives);
    // The drone build states are kept by AnimationController, not by the blackboard, but are saved
    // along with the rest of the progress.
    PlayerPrefsManager::SetDrone1BuildState(AnimationController::drone1buildstatestation);
    PlayerPrefsManager::SetDrone2BuildState(AnimationController::drone2buildstatestation);
    PlayerPrefsManager::SetDrone1BuildStateLander(AnimationController::drone1buildstatelander);
    PlayerPrefsManager::SetDrone2BuildStateLander(AnimationController::drone2buildstatelander);
    // satdiff: the junk field (StandardSatelliteControl) is not built yet, so its state is not
    // saved here.

    AnimationController::RepairInterruptedFuelPod();
    // The delay leaves the lost-signal screen up for a moment before the scene is replaced.
    Schedule("DelayReset", 0.1, &StaticsnVariables::DelayReset);
}

// Clears the telemetry a second time because scripts of the old scene may have written to it
// during the 0.1 s wait. Calls still pending on this object are cancelled before the reload,
// including a DelayReset queued by a second ScriptReset.
void StaticsnVariables::DelayReset() {
    resetdestroy = false;
    ResetTelemetry();
    CancelScheduled();
    ReloadScene();
}

// Lists each flag by name, so a new navigation-thrust flag has to be added here as well. The main
// engine's thrust level is left as it is.
void StaticsnVariables::ClearNavigationThrust() {
    navthrustup = false;
    navthrustdown = false;
    navthrustleft = false;
    navthrustright = false;
    navthrusttopleft = false;
    navthrusttopright = false;
}

// Holds plain addresses, which works because static members exist for the whole run without an
// object. The per-scene table below uses pointers to members instead and needs a live blackboard
// to read from.
const ClassValues StaticsnVariables::classValues{
    "StaticsnVariables",
    {
        {"rocketstage1fuel", &rocketstage1fuel},
        {"rocketstage2fuel", &rocketstage2fuel},
        {"multilandermainenginefuel", &multilandermainenginefuel},
        {"navigationalThrustersfuel", &navigationalThrustersfuel},
        {"autopilotscenesurvivor", &autopilotscenesurvivor},
        {"mainenginethrustlevel", &mainenginethrustlevel},
        {"mainenginelevelindicator", &mainenginelevelindicator},
        {"rocketrotationfloat", &rocketrotationfloat},
        {"buildstation", &buildstation},
        {"landreset", &landreset},
        {"damageindicator", &damageindicator},
        {"ministationstateint", &ministationstateint},
        {"dashindicatortarget", &dashindicatortarget},
        {"helix", &helix},
        {"heliy", &heliy},
        {"helix2", &helix2},
        {"heliy2", &heliy2},
        {"landerxvelocity", &landerxvelocity},
        {"landeryvelocity", &landeryvelocity},
        {"landerx", &landerx},
        {"landery", &landery},
        {"landerrotationz", &landerrotationz},
        {"landerrotation", &landerrotation},
        {"rocketxvelocity", &rocketxvelocity},
        {"rocketyvelocity", &rocketyvelocity},
        {"rocketx", &rocketx},
        {"rockety", &rockety},
        {"rocketrotation", &rocketrotation},
        {"rocketrotationz", &rocketrotationz},
        {"commandmodspritetransform", &commandmodspritetransform},
        {"docketpayloadvector3", &docketpayloadvector3},
        {"docketpayloadrotation", &docketpayloadrotation},
        {"cmdmodxvelocity", &cmdmodxvelocity},
        {"cmdmodyvelocity", &cmdmodyvelocity},
        {"cmdmodx", &cmdmodx},
        {"cmdmody", &cmdmody},
        {"cmdmodrotationz", &cmdmodrotationz},
        {"cmdmodrotation", &cmdmodrotation},
        {"fuelpodfuel", &fuelpodfuel},
        {"compA", &compA},
        {"compB", &compB},
        {"compC", &compC},
        {"stores", &stores},
        {"lives", &lives},
        {"startselector", &startselector},
        {"stated1", &stated1},
        {"stated2", &stated2},
        {"stated3", &stated3},
        {"stated4", &stated4},
        {"stated5", &stated5},
        {"stated6", &stated6},
        {"dronestate", &dronestate},
    }};

namespace {

using S = StaticsnVariables;

// The per-scene fields the state dump writes, as "scene.NAME".
const MemberValues<S> kSceneFields{
    {"autopilotlaunch", &S::autopilotlaunch},
    {"refuel", &S::refuel},
    {"stage1sep", &S::stage1sep},
    {"stage2sep", &S::stage2sep},
    {"stage3sep", &S::stage3sep},
    {"navthrustup", &S::navthrustup},
    {"navthrustdown", &S::navthrustdown},
    {"navthrustleft", &S::navthrustleft},
    {"navthrustright", &S::navthrustright},
    {"navthrusttopleft", &S::navthrusttopleft},
    {"navthrusttopright", &S::navthrusttopright},
    {"dashtoggle", &S::dashtoggle},
    {"landerimagetoggle", &S::landerimagetoggle},
    {"earthlaunched", &S::earthlaunched},
    {"rendezvous", &S::rendezvous},
    {"autopilononoff", &S::autopilononoff},
    {"launchcomplete", &S::launchcomplete},
    {"stationdockcomplete", &S::stationdockcomplete},
    {"landingcompleted", &S::landingcompleted},
    {"testingon", &S::testingon},
    {"autolaunch", &S::autolaunch},
    {"inspace", &S::inspace},
    {"autopilotfirstpod", &S::autopilotfirstpod},
    {"camerafocus", &S::camerafocus},
    {"nearfar", &S::nearfar},
    {"cameramain1xpos", &S::cameramain1xpos},
    {"cameramain1ypos", &S::cameramain1ypos},
    {"launchsuccess", &S::launchsuccess},
    {"moonshot", &S::moonshot},
    {"commandmodstabiliser", &S::commandmodstabiliser},
    {"commandmodposition", &S::commandmodposition},
    {"fixvehicle", &S::fixvehicle},
    {"allbuttondisabled", &S::allbuttondisabled},
    {"payloadmoveranime", &S::payloadmoveranime},
    {"splashdown", &S::splashdown},
    {"startradar", &S::startradar},
    {"parachuteenable", &S::parachuteenable},
    {"parachutepanel", &S::parachutepanel},
    {"payloadbool", &S::payloadbool},
    {"satpayload", &S::satpayload},
    {"satpayload2", &S::satpayload2},
    {"satpayload3", &S::satpayload3},
    {"telpayload", &S::telpayload},
    {"payload", &S::payload},
    {"airlock1pod", &S::airlock1pod},
    {"airlock2pod", &S::airlock2pod},
    {"hab1pod", &S::hab1pod},
    {"hab2pod", &S::hab2pod},
    {"lab2pod", &S::lab2pod},
    {"lab3pod", &S::lab3pod},
    {"lab4pod", &S::lab4pod},
    {"lab5pod", &S::lab5pod},
    {"commpod", &S::commpod},
    {"cmdpod", &S::cmdpod},
    {"storepod", &S::storepod},
    {"ministationbreakup", &S::ministationbreakup},
    {"satellitepayload", &S::satellitepayload},
    {"gobool", &S::gobool},
    {"recovery", &S::recovery},
    {"hover", &S::hover},
    {"hooked", &S::hooked},
    {"unhooked", &S::unhooked},
    {"recovery2", &S::recovery2},
    {"hover2", &S::hover2},
    {"hooked2", &S::hooked2},
    {"unhooked2", &S::unhooked2},
    {"stationfuelup", &S::stationfuelup},
    {"resetdestroy", &S::resetdestroy},
    {"rocketisactive", &S::rocketisactive},
    {"stage2", &S::stage2},
    {"reentry", &S::reentry},
    {"retract", &S::retract},
    {"payloaddropoff", &S::payloaddropoff},
    {"gameover", &S::gameover},
    {"landerdocked", &S::landerdocked},
    {"craneactive", &S::craneactive},
    {"moonlanded", &S::moonlanded},
    {"finalmoonlaunch", &S::finalmoonlaunch},
    {"mooncrash", &S::mooncrash},
};

}  // namespace

// The function captures no object and asks for Instance() when a dump is written, so it can be
// registered before any scene is loaded. In the main menu only the class-wide values are written;
// in a game scene the per-scene fields follow them.
void StaticsnVariables::RegisterStateDump() {
    StateDump::Register("StaticsnVariables", [](StateWriter& out) {
        classValues.Write(out);
        if (const StaticsnVariables* live = Instance()) kSceneFields.Write(*live, "scene.", out);
    });
}

}  // namespace oy
