#include "state/DashboardResetScript.hpp"

#include "state/PlayerPrefsManager.hpp"
#include "state/ProgressEraser.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void DashboardResetScript::RestartMission() {
    CancelScheduled();
    ReloadScene();
}

void DashboardResetScript::ReturnToTraining() {
    CancelScheduled();
    LoadScene("Training");
}

void DashboardResetScript::ReturntoMainMenu() {
    CancelScheduled();
    LoadScene("Main");
}

void DashboardResetScript::GameCompleteReturntoMainMenu() {
    ProgressEraser::EraseAll(1);
    CancelScheduled();
    LoadScene("Main");
}

}  // namespace oy
