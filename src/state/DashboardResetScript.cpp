/*
 * Each change cancels scheduled calls before asking for the scene, and the game-complete path
 * erases the stored progress before both.
 */
#include "state/DashboardResetScript.hpp"

#include "state/PlayerPrefsManager.hpp"
#include "state/ProgressEraser.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void DashboardResetScript::RestartMission() {
    CancelScheduled();
    ReloadScene();
}

void DashboardResetScript::ReturnToTraining() {
    CancelScheduled();
    LoadScene(scene::kTraining);
}

void DashboardResetScript::ReturntoMainMenu() {
    CancelScheduled();
    LoadScene(scene::kMain);
}

void DashboardResetScript::GameCompleteReturntoMainMenu() {
    // Erased before the load, so the menu scene opens on the reset values.
    ProgressEraser::EraseAll(1);
    CancelScheduled();
    LoadScene(scene::kMain);
}

}  // namespace oy
