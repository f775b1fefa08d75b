/*
 * Each operation here writes to one or more of three places: flags on the scene's blackboard
 * object, class-wide values of StaticsnVariables, and the stored progress behind
 * PlayerPrefsManager. The flag operations need the blackboard found on creation and change nothing
 * without it, while the class-wide and stored writes work regardless. Carrying a satellite is the
 * one operation that finishes later, through a scheduled call.
 */
#include "launch/StandardLaunchReload.hpp"

#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {

namespace {

// One step of the test fill: a store below kStoreStepBelow gains a step, any other is full.
int FilledStore(int value) {
    using R = StandardLaunchReload;
    // An empty store fills in three calls: 0, 1000, 2000, 3000. A store at 1999 gains a step to
    // 2999, while one at 2500 goes to 3000 rather than 3500, so the limit is not passed.
    return value < R::kStoreStepBelow ? value + R::kStoreStep : R::kStoreFull;
}

}  // namespace

void StandardLaunchReload::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    spacestationbuild = FindScript<StandardSpaceStationBuilder>();
}

void StandardLaunchReload::PayloadActive() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->payload = true;
    }
}

void StandardLaunchReload::Sat1Active() {
    CarrySatellite(&StaticsnVariables::satpayload);
}

void StandardLaunchReload::Sat2Active() {
    CarrySatellite(&StaticsnVariables::satpayload2);
}

void StandardLaunchReload::CarrySatellite(bool StaticsnVariables::*kind) {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        // The member pointer picks which kind's flag is set. The other kind's flag is not cleared,
        // so choosing both kinds in turn leaves both set.
        board->*kind = true;
        Schedule("Panels", kPanelsDelay, &StandardLaunchReload::Panels);
    }
}

void StandardLaunchReload::Panels() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->retract = true;
    }
}

void StandardLaunchReload::BuildButton() {
    if (StandardSpaceStationBuilder* builder =
            Need(spacestationbuild, "StandardSpaceStationBuilder")) {
        builder->BuildButton();
    }
}

// Each stored value is zeroed by its own setter, so a progress value added to the store later
// keeps its old contents through a reset unless it gets a line here.
void StandardLaunchReload::BuildReset() {
    StaticsnVariables::buildstation = 0;
    PlayerPrefsManager::SetStationBuild(0);
    PlayerPrefsManager::SetStationBuildAnime(0);
    PlayerPrefsManager::SetPodBuildAnime(0);
    PlayerPrefsManager::SetMoonLanderBuildAnime(0);
    PlayerPrefsManager::SetDrone1BuildState(0);
    PlayerPrefsManager::SetDrone2BuildState(0);
    PlayerPrefsManager::SetSatDiff(0);
    PlayerPrefsManager::SetFuelPodFuel(0);
    PlayerPrefsManager::SetCompA(0);
    PlayerPrefsManager::SetCompB(0);
    PlayerPrefsManager::SetCompC(0);
    PlayerPrefsManager::SetLives(0);
    PlayerPrefsManager::SetTelescope1(0);
    PlayerPrefsManager::SetTelescope2(0);
    PlayerPrefsManager::SetMinistation(0);
    PlayerPrefsManager::SetAnimationController(0);
    // The lander build-drone steps, the station stores and the drone bays are kept.
}

void StandardLaunchReload::BuildStationTest() {
    using S = StaticsnVariables;
    S::compA = FilledStore(S::compA);
    S::compB = FilledStore(S::compB);
    S::compC = FilledStore(S::compC);
    S::stores = FilledStore(S::stores);
    S::fuelpodfuel = tank::kFuelPod;
    // Stores the values just computed in memory, so the memory and the store agree after the fill.
    PlayerPrefsManager::SetFuelPodFuel(S::fuelpodfuel);
    PlayerPrefsManager::SetCompA(S::compA);
    PlayerPrefsManager::SetCompB(S::compB);
    PlayerPrefsManager::SetCompC(S::compC);
    PlayerPrefsManager::SetStationStores(S::stores);
}

void StandardLaunchReload::FuelMinus() {
    StaticsnVariables::multilandermainenginefuel = kLowFuel;
    StaticsnVariables::navigationalThrustersfuel = kLowFuel;
}

void StandardLaunchReload::DamagetoDrone() {
    // There is no lower limit: from 10 the first hit leaves 2 and the second -6.
    StaticsnVariables::damageindicator -= kTestDamage;
}

}  // namespace oy
