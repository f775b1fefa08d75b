#include "menus/OptionsController.hpp"

#include <string>

#include "menus/InterfaceScale.hpp"
#include "menus/MasterVolume.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void OptionsController::OnStart() {
    if (Slider* slider = Need(scaleslider, "scaleslider")) {
        slider->AddValueListener([this](float value) { ScaleChanged(value); });
    }
    ShowStored();
}

void OptionsController::OnActivate() {
    // A page that is hidden and shown again (the main menu's dialog) shows the store anew.
    if (IsStarted()) ShowStored();
}

void OptionsController::ShowStored() {
    // The volume the game plays at: full until one is stored.
    SetValue(volumeslider, MasterVolume::Current(), "volumeslider");
    SetValue(difficultyslider, PlayerPrefsManager::GetDifficulty(), "difficultyslider");
    if (TextLabel* label = Need(score, "score")) {
        label->SetText(std::to_string(PlayerPrefsManager::GetMasterScore()));
    }
    ShowScale(InterfaceScale::Current());
}

void OptionsController::ShowScale(float scale) {
    // Without notifying: showing the scale in use must not store it.
    if (Slider* slider = Need(scaleslider, "scaleslider")) slider->SetValueWithoutNotify(scale);
    if (TextLabel* label = Need(scalevalue, "scalevalue")) {
        label->SetText(std::to_string(InterfaceScale::Percent(scale)) + "%");
    }
}

void OptionsController::ScaleChanged(float value) {
    ShowScale(InterfaceScale::Store(value));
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
    // The default volume is full volume: a reset must not mute the game.
    PlayerPrefsManager::SetMasterVolume(MasterVolume::kDefault);
    PlayerPrefsManager::SetDifficulty(0);
    PlayerPrefsManager::SetMasterScore(0);
    MasterVolume::ApplyStored();
    // The page shows what it stored, so leaving it afterwards keeps the defaults.
    ShowStored();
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
