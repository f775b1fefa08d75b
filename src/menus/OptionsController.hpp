#pragma once
// The options page: master volume (0 to 1) and difficulty (0 to 3) sliders and the stored score.
// It stores the sliders on leaving, opens the separate reset-defaults page, and can reset volume,
// difficulty and score to 0. Ranges are checked by PlayerPrefsManager, which refuses values
// outside them; the page checks nothing. After every store of the volume the stored value is
// applied to the sound (MasterVolume::ApplyStored), so the slider is heard.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Slider;
class TextLabel;

class OptionsController : public Script {
  public:
    Ref<Slider> volumeslider;      // (scene) master volume, 0 to 1
    Ref<Slider> difficultyslider;  // (scene) difficulty, 0 to 3
    Ref<TextLabel> score;          // (scene) stored score, in decimal
    int scorebutton = 10;          // value written by the score test button

    // Shows the stored volume, difficulty and score.
    void OnStart() override;

    // Stores both sliders' values.
    void SaveandExit();
    // Stores both sliders' values, cancels this script's delayed calls, loads "ResetDefaults".
    void ResetDefaultsPage();
    // Stores 0 as volume, difficulty and score; what the page shows is not refreshed.
    void ResetDefault();
    // Stores `scorebutton` as the score; the score text is not refreshed.
    void ScoreButtonTester();

  private:
    void StoreSliders();
};

}  // namespace oy
