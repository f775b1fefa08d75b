#include "state/StaticsnVariables.hpp"

#include <cctype>

#include "dashboard/DashboardIndicators.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/StateDump.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StandardGameManager.hpp"

namespace oy {

void StaticsnVariables::OnCreate() {
    instance_ = this;

    AppServices::SetTargetFrameRate(30);
    AppServices::SetKeepScreenAwake(true);

    Show(lostsignalscreen, false, "lostsignalscreen");

    rocketxvelocity = 0;
    rocketyvelocity = 0;
    rocketx = 0;
    rockety = 0;
    rocketstage1fuel = 0;
    rocketstage2fuel = 0;
    multilandermainenginefuel = 0;
    navigationalThrustersfuel = 0;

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
    landreset = 10;
    damageindicator = 10;
    // The launch, recovery, refuelling, moon and reset flags of a fresh scene are already false.
}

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

std::string StaticsnVariables::LoadDroneState(std::string state) {
    int* bays[6] = {&stated1, &stated2, &stated3, &stated4, &stated5, &stated6};
    if (state.size() != 6) {
        state = "000000";
        PlayerPrefsManager::SetDroneState(state);
        DebugLog::Write("resetting drone state to all zeros");
        for (int* bay : bays) *bay = 0;
        return state;
    }
    for (std::size_t n = 0; n < 6; ++n) {
        const unsigned char c = static_cast<unsigned char>(state[n]);
        *bays[n] = (std::isdigit(c) && c > '0') ? 1 : 0;
    }
    return state;
}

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

void StaticsnVariables::ScriptReset() {
    Show(lostsignalscreen, true, "lostsignalscreen");
    resetdestroy = true;
    ResetTelemetry();

    PlayerPrefsManager::SetCompA(compA);
    PlayerPrefsManager::SetCompB(compB);
    PlayerPrefsManager::SetCompC(compC);
    PlayerPrefsManager::SetFuelPodFuel(fuelpodfuel);
    PlayerPrefsManager::SetLives(lives);
    PlayerPrefsManager::SetDrone1BuildState(AnimationController::drone1buildstatestation);
    PlayerPrefsManager::SetDrone2BuildState(AnimationController::drone2buildstatestation);
    PlayerPrefsManager::SetDrone1BuildStateLander(AnimationController::drone1buildstatelander);
    PlayerPrefsManager::SetDrone2BuildStateLander(AnimationController::drone2buildstatelander);
    // satdiff: the junk field (StandardSatelliteControl) is not built yet, so its state is not
    // saved here.

    AnimationController::RepairInterruptedFuelPod();
    Schedule("DelayReset", 0.1, &StaticsnVariables::DelayReset);
}

void StaticsnVariables::DelayReset() {
    resetdestroy = false;
    ResetTelemetry();
    CancelScheduled();
    ReloadScene();
}

void StaticsnVariables::RegisterStateDump() {
    StateDump::Register("StaticsnVariables", [](StateWriter& w) {
        using S = StaticsnVariables;
#define OY_INT(field) w.Int(#field, S::field)
#define OY_FLOAT(field) w.Float(#field, S::field)
#define OY_VEC(field) w.Vector(#field, S::field)
        OY_INT(rocketstage1fuel);
        OY_INT(rocketstage2fuel);
        OY_INT(multilandermainenginefuel);
        OY_INT(navigationalThrustersfuel);
        OY_INT(autopilotscenesurvivor);
        OY_FLOAT(mainenginethrustlevel);
        OY_INT(mainenginelevelindicator);
        OY_FLOAT(rocketrotationfloat);
        OY_INT(buildstation);
        OY_INT(landreset);
        OY_INT(damageindicator);
        OY_INT(ministationstateint);
        OY_INT(dashindicatortarget);
        OY_FLOAT(helix);
        OY_FLOAT(heliy);
        OY_FLOAT(helix2);
        OY_FLOAT(heliy2);
        OY_FLOAT(landerxvelocity);
        OY_FLOAT(landeryvelocity);
        OY_FLOAT(landerx);
        OY_FLOAT(landery);
        OY_FLOAT(landerrotationz);
        OY_VEC(landerrotation);
        OY_FLOAT(rocketxvelocity);
        OY_FLOAT(rocketyvelocity);
        OY_FLOAT(rocketx);
        OY_FLOAT(rockety);
        OY_VEC(rocketrotation);
        OY_FLOAT(rocketrotationz);
        OY_VEC(commandmodspritetransform);
        OY_VEC(docketpayloadvector3);
        w.Float("docketpayloadrotation.x", S::docketpayloadrotation.x);
        w.Float("docketpayloadrotation.y", S::docketpayloadrotation.y);
        w.Float("docketpayloadrotation.z", S::docketpayloadrotation.z);
        w.Float("docketpayloadrotation.w", S::docketpayloadrotation.w);
        OY_FLOAT(cmdmodxvelocity);
        OY_FLOAT(cmdmodyvelocity);
        OY_FLOAT(cmdmodx);
        OY_FLOAT(cmdmody);
        OY_FLOAT(cmdmodrotationz);
        OY_VEC(cmdmodrotation);
        OY_INT(fuelpodfuel);
        OY_INT(compA);
        OY_INT(compB);
        OY_INT(compC);
        OY_INT(stores);
        OY_INT(lives);
        OY_INT(startselector);
        OY_INT(stated1);
        OY_INT(stated2);
        OY_INT(stated3);
        OY_INT(stated4);
        OY_INT(stated5);
        OY_INT(stated6);
        w.String("dronestate", S::dronestate);
#undef OY_INT
#undef OY_FLOAT
#undef OY_VEC

        const S* live = S::Instance();
        if (!live) return;
#define OY_SCENE(field) w.Bool("scene." #field, live->field)
        OY_SCENE(autopilotlaunch);
        OY_SCENE(refuel);
        OY_SCENE(stage1sep);
        OY_SCENE(stage2sep);
        OY_SCENE(stage3sep);
        OY_SCENE(navthrustup);
        OY_SCENE(navthrustdown);
        OY_SCENE(navthrustleft);
        OY_SCENE(navthrustright);
        OY_SCENE(navthrusttopleft);
        OY_SCENE(navthrusttopright);
        OY_SCENE(dashtoggle);
        OY_SCENE(landerimagetoggle);
        OY_SCENE(earthlaunched);
        OY_SCENE(rendezvous);
        OY_SCENE(autopilononoff);
        OY_SCENE(launchcomplete);
        OY_SCENE(stationdockcomplete);
        OY_SCENE(landingcompleted);
        OY_SCENE(testingon);
        OY_SCENE(autolaunch);
        OY_SCENE(inspace);
        OY_SCENE(autopilotfirstpod);
        w.Int("scene.camerafocus", live->camerafocus);
        w.Float("scene.nearfar", live->nearfar);
        w.Float("scene.cameramain1xpos", live->cameramain1xpos);
        w.Float("scene.cameramain1ypos", live->cameramain1ypos);
        OY_SCENE(launchsuccess);
        OY_SCENE(moonshot);
        OY_SCENE(commandmodstabiliser);
        OY_SCENE(commandmodposition);
        OY_SCENE(fixvehicle);
        OY_SCENE(allbuttondisabled);
        OY_SCENE(payloadmoveranime);
        OY_SCENE(splashdown);
        OY_SCENE(startradar);
        OY_SCENE(parachuteenable);
        OY_SCENE(parachutepanel);
        OY_SCENE(payloadbool);
        OY_SCENE(satpayload);
        OY_SCENE(satpayload2);
        OY_SCENE(satpayload3);
        OY_SCENE(telpayload);
        OY_SCENE(payload);
        OY_SCENE(airlock1pod);
        OY_SCENE(airlock2pod);
        OY_SCENE(hab1pod);
        OY_SCENE(hab2pod);
        OY_SCENE(lab2pod);
        OY_SCENE(lab3pod);
        OY_SCENE(lab4pod);
        OY_SCENE(lab5pod);
        OY_SCENE(commpod);
        OY_SCENE(cmdpod);
        OY_SCENE(storepod);
        OY_SCENE(ministationbreakup);
        OY_SCENE(satellitepayload);
        OY_SCENE(gobool);
        OY_SCENE(recovery);
        OY_SCENE(hover);
        OY_SCENE(hooked);
        OY_SCENE(unhooked);
        OY_SCENE(recovery2);
        OY_SCENE(hover2);
        OY_SCENE(hooked2);
        OY_SCENE(unhooked2);
        OY_SCENE(stationfuelup);
        OY_SCENE(resetdestroy);
        OY_SCENE(rocketisactive);
        OY_SCENE(stage2);
        OY_SCENE(reentry);
        OY_SCENE(retract);
        OY_SCENE(payloaddropoff);
        OY_SCENE(gameover);
        OY_SCENE(landerdocked);
        OY_SCENE(craneactive);
        OY_SCENE(moonlanded);
        OY_SCENE(finalmoonlaunch);
        OY_SCENE(mooncrash);
#undef OY_SCENE
    });
}

}  // namespace oy
