#include "menus/OptionsController.hpp"

#include <string>

#include "menus/MasterVolume.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void OptionsController::OnStart() {
    SetValue(volumeslider, PlayerPrefsManager::GetMasterVolume(), "volumeslider");
    SetValue(difficultyslider, PlayerPrefsManager::GetDifficulty(), "difficultyslider");
    if (TextLabel* label = Need(score, "score")) {
        label->SetText(std::to_string(PlayerPrefsManager::GetMasterScore()));
    }
}

void OptionsController::SaveandExit() {
    StoreSliders();
}

void OptionsController::ResetDefaultsPage() {
    StoreSliders();
    CancelScheduled();
    LoadScene(scene::kResetDefaults);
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
    // A missing slider stores nothing (0 would be a value of its own).
    if (const Slider* volume = Need(volumeslider, "volumeslider")) {
        PlayerPrefsManager::SetMasterVolume(volume->Value());
    }
    if (const Slider* difficulty = Need(difficultyslider, "difficultyslider")) {
        PlayerPrefsManager::SetDifficulty(difficulty->Value());
    }
    MasterVolume::ApplyStored();
}

}  // namespace oy
