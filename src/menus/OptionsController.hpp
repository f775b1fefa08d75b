#pragma once
// The options page: master volume (0 to 1) and difficulty (0 to 3) sliders and the stored score.
// It stores the sliders on leaving, opens the separate reset-defaults page, and can reset to the
// defaults: full volume, difficulty 0 and score 0. Ranges are checked by PlayerPrefsManager,
// which refuses values outside them; the page checks nothing. After every store of the volume
// the stored value is applied to the sound (MasterVolume::ApplyStored), so the slider is heard.
//
// The page always shows what the game plays and what it would store: the volume slider shows
// full volume while none was ever stored (MasterVolume::Current), the page shows the store again
// each time it is opened, and after a reset, so that leaving it keeps what is stored.
//
// The interface size slider is this port's own: it stores and applies the interface scale as soon
// as it moves (InterfaceScale::Store), in steps of five percent, and shows it as a percentage. It
// is not stored on leaving, so the default is never stored unchosen, and the reset to the
// defaults leaves it alone (it is a setting of the device, not of the game).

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
    Ref<Slider> scaleslider;       // (scene) interface scale, 0.8 to 1
    Ref<TextLabel> scalevalue;     // (scene) the interface scale as "100%"
    int scorebutton = 10;          // value written by the score test button

    // Show the stored volume, difficulty and score, on start and when shown again.
    void OnStart() override;
    void OnActivate() override;

    // Stores both sliders' values.
    void SaveandExit();
    // Stores both sliders' values, cancels this script's delayed calls, loads "ResetDefaults".
    void ResetDefaultsPage();
    // Stores full volume, difficulty 0 and score 0, and shows them.
    void ResetDefault();
    // Stores `scorebutton` as the score; the score text is not refreshed.
    void ScoreButtonTester();

  private:
    void ShowStored();
    void ShowScale(float scale);
    void ScaleChanged(float value);
    void StoreSliders();
};

}  // namespace oy
