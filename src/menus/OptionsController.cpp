#include "menus/OptionsController.hpp"

#include <string>

#include "menus/MasterVolume.hpp"
#include "platform/DebugLog.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

namespace {
constexpr unsigned kVolumeSlider = 1;
constexpr unsigned kDifficultySlider = 2;
constexpr unsigned kScoreText = 4;
}  // namespace

void OptionsController::OnStart() {
    if (volumeslider) {
        volumeslider->SetValue(PlayerPrefsManager::GetMasterVolume());
    } else {
        ReportMissing("volumeslider");
    }
    if (difficultyslider) {
        difficultyslider->SetValue(PlayerPrefsManager::GetDifficulty());
    } else {
        ReportMissing("difficultyslider");
    }
    if (score) {
        score->SetText(std::to_string(PlayerPrefsManager::GetMasterScore()));
    } else {
        ReportMissing("score");
    }
}

void OptionsController::SaveandExit() { StoreSliders(); }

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

void OptionsController::ScoreButtonTester() { PlayerPrefsManager::SetMasterScore(scorebutton); }

void OptionsController::StoreSliders() {
    if (volumeslider) {
        PlayerPrefsManager::SetMasterVolume(volumeslider->Value());
    } else {
        ReportMissing("volumeslider");
    }
    if (difficultyslider) {
        PlayerPrefsManager::SetDifficulty(difficultyslider->Value());
    } else {
        ReportMissing("difficultyslider");
    }
    MasterVolume::ApplyStored();
}

void OptionsController::ReportMissing(std::string_view what) {
    const unsigned bit = what == "volumeslider"       ? kVolumeSlider
                         : what == "difficultyslider" ? kDifficultySlider
                                                      : kScoreText;
    if (reportedMissing_ & bit) return;
    reportedMissing_ |= bit;
    DebugLog::Write("OptionsController: the scene gives no " + std::string(what) +
                    "; that step is skipped");
}

}  // namespace oy
