/*
 * Picks how a game scene opens and, once the moon mission is over, how it closes. OnStart makes
 * the choice once and queues either StartonPad or StartinSpace, which prepare the scene through
 * the shared blackboard. The drone spawn is shared by StartinSpace and LaunchfromPod, and the
 * moonlander placement by both starts. OnFrame then polls `gameover` and queues a single delayed
 * GameOverPrompt.
 */
#include "state/StandardGameManager.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/ClassValues.hpp"
#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/CameraFocus.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

namespace oy {

const ClassValues StandardGameManager::classValues{"StandardGameManager",
                                                   {{"launchfromsaved", &launchfromsaved}}};

void StandardGameManager::OnCreate() {
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
    commandmodlaunchscript = FindScript<DashboardCommandModLaunch>();
}

void StandardGameManager::OnStart() {
    dashboardresetscript = FindScript<DashboardResetScript>();
    // `int2` starts at 1 so that the first game over can queue its prompt. `launchfromsaved` is
    // class-wide and would otherwise keep its value from an earlier scene.
    int1 = 0;
    int2 = 1;
    launchfromsaved = 0;
    if (StartsInSpace()) {
        Schedule("StartinSpace", 0.1, &StandardGameManager::StartinSpace);
    } else {
        Schedule("StartonPad", 0.1, &StandardGameManager::StartonPad);
    }
}

// Reads `lives`, which the blackboard's OnCreate reloads from the store, so it has to be asked
// after that. With 2 drones used up, 3 - 2 = 1 is left and a space start is still possible.
bool StandardGameManager::StartsInSpace() {
    // With no drone left (3 - lives <= 0) the game always starts on the pad.
    return StaticsnVariables::startselector == 1 && StaticsnVariables::lives <= 2;
}

void StandardGameManager::StartonPad() {
    // The scene already shows the launch pad; only a finished moonlander needs placing.
    if (StaticsnVariables::buildstation == 13) PlaceMoonlander();
}

void StandardGameManager::StartinSpace() {
    StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!blackboard) return;
    blackboard->earthlaunched = true;
    blackboard->landerimagetoggle = true;
    blackboard->dashtoggle = false;
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->DashToggleManual();
    }

    if (AnimationController::spacestationanime == 1000) {
        // The camera looks at the station while the player picks a parked drone.
        blackboard->camerafocus = focus::kDrone;
        // No drone is created on this branch, and the blackboard's OnCreate zeroed this position,
        // so the coordinates at the station are written by hand.
        StaticsnVariables::cmdmodx = 3000;
        StaticsnVariables::cmdmody = 5013;
        if (DashboardCommandModLaunch* panel =
                Need(commandmodlaunchscript, "DashboardCommandModLaunch")) {
            panel->ActivateLaunchPanel();
        }
        if (StaticsnVariables::buildstation == 13) PlaceMoonlander();
    } else {
        CreateSpaceDrone();
    }
}

void StandardGameManager::LaunchfromPod() {
    CreateSpaceDrone();
    if (DashboardCommandModLaunch* panel =
            Need(commandmodlaunchscript, "DashboardCommandModLaunch")) {
        panel->DeActivateLaunchPanel();
    }
}

// The blackboard's OnCreate leaves both tanks at 0, so they are filled before the drone exists.
// With both below 2 and the camera above y = 20, StandardSignalControl would cut the flying
// drone's signal to 0 and trigger a reset.
void StandardGameManager::CreateSpaceDrone() {
    StaticsnVariables::navigationalThrustersfuel = tank::kThrusters;
    StaticsnVariables::multilandermainenginefuel = tank::kMainEngine;
    if (Needs(commandmod, "commandmod")) {
        GetScene().Create(commandmod, kSpaceDroneSpawn, kSpaceDroneAngle);
    }
    if (StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables")) {
        blackboard->fixvehicle = true;
        blackboard->allbuttondisabled = true;
        blackboard->camerafocus = focus::kDrone;
    }
}

// The drawn moonlander is hidden first so that it does not show together with the created one.
void StandardGameManager::PlaceMoonlander() {
    Show(moonlanderinplace, false, "moonlanderinplace");
    if (Needs(moonlanderprefab, "moonlanderprefab")) {
        GetScene().Create(moonlanderprefab, kMoonlanderSpawn, 0);
    }
}

void StandardGameManager::OnFrame() {
    const StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!blackboard) return;
    if (blackboard->gameover) {
        Show(gameovertext, true, "gameovertext");
        int1 = 1;
        // OnFrame comes here on each frame of the game over, so `int2` lets only the first one
        // schedule. Without it, 10 s at 30 frames per second would queue about 300 prompts.
        if (int2 == 1) {
            Schedule("GameOverPrompt", 10, &StandardGameManager::GameOverPrompt);
            int2 = 0;
        }
    } else {
        Show(gameovertext, false, "gameovertext");
        // Rearms the prompt, so a later game over in the same scene gets its own 10 s wait.
        int2 = 1;
        int1 = 0;
    }
}

void StandardGameManager::GameOverPrompt() {
    if (DashboardResetScript* reset = Need(dashboardresetscript, "DashboardResetScript")) {
        reset->GameCompleteReturntoMainMenu();
    }
}

}  // namespace oy
