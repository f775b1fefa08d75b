#include "menus/OptionsController.hpp"

#include <string>

#include "menus/MasterVolume.hpp"
#include "platform/DebugLog.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

namespace {}  // namespace

void OptionsController::OnStart() {
    if (volumeslider) {
        volumeslider->SetValue(PlayerPrefsManager::GetMasterVolume());
    } else {
        missing_.Report("volumeslider");
    }
    if (difficultyslider) {
        difficultyslider->SetValue(PlayerPrefsManager::GetDifficulty());
    } else {
        missing_.Report("difficultyslider");
    }
    if (score) {
        score->SetText(std::to_string(PlayerPrefsManager::GetMasterScore()));
    } else {
        missing_.Report("score");
    }
}

void OptionsController::SaveandExit() {
    StoreSliders();
}

void OptionsController::ResetDefaultsPage() {
    StoreSliders();
    CancelScheduled();
    LoadScene("ResetDefaults");
}

void OptionsController::ResetDefault() {
    PlayerPrefsManager::SetMasterVolume(0);
    PlayerPrefsManager::SetDifficulty(0);
    PlayerPrefsManager::SetMasterScore(0);
    MasterVolume::ApplyStored();
}

void OptionsController::ScoreButtonTester() {
    PlayerPrefsManager::SetMasterScore(scorebutton);
}

void OptionsController::StoreSliders() {
    if (volumeslider) {
        PlayerPrefsManager::SetMasterVolume(volumeslider->Value());
    } else {
        missing_.Report("volumeslider");
    }
    if (difficultyslider) {
        PlayerPrefsManager::SetDifficulty(difficultyslider->Value());
    } else {
        missing_.Report("difficultyslider");
    }
    MasterVolume::ApplyStored();
}

}  // namespace oy
