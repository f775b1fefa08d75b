#include "state/StandardGameManager.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues StandardGameManager::classValues{"StandardGameManager",
                                                   {{"launchfromsaved", &launchfromsaved}}};

void StandardGameManager::OnCreate() {
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
    // commandmodlaunchscript: the space launch panel (DashboardCommandModLaunch) is not built yet.
}

void StandardGameManager::OnStart() {
    dashboardresetscript = FindScript<DashboardResetScript>();
    int1 = 0;
    int2 = 1;
    launchfromsaved = 0;
    // With no drone left (3 - lives <= 0) the game always starts on the pad.
    if (StaticsnVariables::startselector == 1 && StaticsnVariables::lives <= 2) {
        Schedule("StartinSpace", 0.1, &StandardGameManager::StartinSpace);
    } else {
        Schedule("StartonPad", 0.1, &StandardGameManager::StartonPad);
    }
}

void StandardGameManager::StartonPad() {
    // The scene already shows the launch pad; only a finished moonlander needs placing.
    if (StaticsnVariables::buildstation == 13) PlaceMoonlander();
}

void StandardGameManager::StartinSpace() {
    StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!blackboard) {
        DebugLog::Write(
            "StandardGameManager: no StaticsnVariables in this scene; cannot start in "
            "space");
        return;
    }
    blackboard->earthlaunched = true;
    blackboard->landerimagetoggle = true;
    blackboard->dashtoggle = false;
    if (dashboardscript) {
        dashboardscript->DashToggleManual();
    } else {
        DebugLog::Write(
            "StandardGameManager: no DashBoardScript in this scene; the dashboard "
            "keeps its layout");
    }

    if (AnimationController::spacestationanime == 1000) {
        // The camera looks at the station while the player picks a parked drone.
        blackboard->camerafocus = 4;
        StaticsnVariables::cmdmodx = 3000;
        StaticsnVariables::cmdmody = 5013;
        // ActivateLaunchPanel: the space launch panel (DashboardCommandModLaunch) is not built yet.
        if (StaticsnVariables::buildstation == 13) PlaceMoonlander();
    } else {
        CreateSpaceDrone();
    }
}

void StandardGameManager::LaunchfromPod() {
    CreateSpaceDrone();
    // DeActivateLaunchPanel: the space launch panel (DashboardCommandModLaunch) is not built yet.
}

void StandardGameManager::CreateSpaceDrone() {
    StaticsnVariables::navigationalThrustersfuel = 15000;
    StaticsnVariables::multilandermainenginefuel = 10000;
    if (commandmod) {
        GetScene().Create(commandmod, kSpaceDroneSpawn, kSpaceDroneAngle);
    } else if (!reportedNoCommandMod_) {
        DebugLog::Write("StandardGameManager: the commandmod template is empty; no drone created");
        reportedNoCommandMod_ = true;
    }
    if (StaticsnVariables* blackboard = staticsnvariables.Get()) {
        blackboard->fixvehicle = true;
        blackboard->allbuttondisabled = true;
        blackboard->camerafocus = 4;
    }
}

void StandardGameManager::PlaceMoonlander() {
    if (moonlanderinplace) moonlanderinplace->SetActive(false);
    if (moonlanderprefab) {
        GetScene().Create(moonlanderprefab, kMoonlanderSpawn, 0);
    } else if (!reportedNoMoonlander_) {
        DebugLog::Write(
            "StandardGameManager: the moonlanderprefab template is empty; no "
            "moonlander created");
        reportedNoMoonlander_ = true;
    }
}

void StandardGameManager::OnFrame() {
    const StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!blackboard) return;
    if (!gameovertext && !reportedNoGameOverText_) {
        DebugLog::Write(
            "StandardGameManager: no gameovertext in this scene; game over shows no "
            "text");
        reportedNoGameOverText_ = true;
    }
    if (blackboard->gameover) {
        if (gameovertext) gameovertext->SetActive(true);
        int1 = 1;
        if (int2 == 1) {
            Schedule("GameOverPrompt", 10, &StandardGameManager::GameOverPrompt);
            int2 = 0;
        }
    } else {
        if (gameovertext) gameovertext->SetActive(false);
        int2 = 1;
        int1 = 0;
    }
}

void StandardGameManager::GameOverPrompt() {
    if (dashboardresetscript) {
        dashboardresetscript->GameCompleteReturntoMainMenu();
    } else {
        DebugLog::Write(
            "StandardGameManager: no DashboardResetScript in this scene; the game "
            "cannot return to the main menu");
    }
}

}  // namespace oy
