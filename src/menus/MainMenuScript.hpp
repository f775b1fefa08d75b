#pragma once
// The main menu ("Main"): shows the stored progress (supply gauges, the vehicles left), starts or
// continues the game on the launch pad or in space, switches the unattended autoplay on and off,
// erases all progress, and carries four test presets that put the stored progress at fixed points
// of the game. A full-screen cover fades in when the menu opens and fades out again before the
// game scene loads.
//
// Stored values go through PlayerPrefsManager; class-wide game values are read from the
// blackboard (StaticsnVariables, AnimationController) as they stand in memory: the menu loads
// none of them itself. Every operation below is bound to one of the menu's controls. Missing
// scene elements are skipped with one debug-log line each.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class Button;
class Image;
class Slider;
class TextLabel;

class MainMenuScript : public Script {
  public:
    // Scene-supplied fields are marked (scene); the scene builder fills them.
    Ref<TextLabel> gamestatetxt;    // (scene) start button label: "Start Game" or "Continue"
    Ref<TextLabel> autopilotstate;  // (scene) autoplay state: "O n" or "O f f"
    int gamestate = 0;              // stored build stage, read on start
    Ref<Slider> fuel;               // (scene) fuel pod fuel gauge
    Ref<Slider> compA;              // (scene) component store gauges A, B, C
    Ref<Slider> compB;
    Ref<Slider> compC;
    Ref<Slider> stores;              // (scene) station stores gauge
    ObjectHandle selectstart;        // (scene) start-selection panel: in space or on the pad
    ObjectHandle connectingtodrone;  // (scene) notice shown while the game scene loads
    Ref<Button> connectatstation;  // (scene) start-in-space button; usable while a vehicle is left
    ObjectHandle life1;            // (scene) vehicle icons
    ObjectHandle life2;
    ObjectHandle life3;
    ObjectHandle life4;
    ObjectHandle life5;
    ObjectHandle life6;
    ObjectHandle novehicles;            // (scene) notice that no vehicle is left
    int mission1 = 0;                   // stored mission-one marker; read, not used further
    ObjectHandle fulldescriptionpanel;  // (scene) the game description panel
    Ref<AudioSource> beep;              // (scene) button sound
    ObjectHandle fadepanelgo;           // (scene) full-screen cover used for the fades
    Ref<Image> fadePanel;               // the cover's image, taken from fadepanelgo on start
    float alpha = 0;                    // transparency of the cover: 1 opaque, 0 clear
    std::string scenetoload;            // scene to load once the fade-out completes
    bool triggerfade = false;           // true while fading out to load scenetoload
    ObjectHandle ap;                    // (scene) autoplay controls, hidden until revealed
    int apint = 0;                      // press counter of the reveal

    // Presses of APON up to this many do nothing visible; the next one shows `ap`. A setting.
    static constexpr int kApRevealThreshold = 5;
    // Change of the cover's transparency per frame tick (about 50 frames per fade).
    static constexpr float kFadeStep = 0.02f;
    // The maker's video page, opened by ChannelLink. A build setting (OY_VIDEO_PAGE_URL).
    static const std::string_view kVideoPageUrl;

    // Script steps.
    void OnStart() override;
    void OnFrame() override;

    // Start panel and starting.
    void GameStart();     // beep; show the start-selection panel
    void StartClose();    // hide the start-selection panel; beep
    void StartinSpace();  // fade out and load "Game" with startselector 1
    void StartonPad();    // fade out and load "Game" with startselector 0

    // Autoplay: off when on; when off, on and a game starts at once (pad or space by progress).
    void Autoplay();
    // Reveal press of the autoplay controls.
    void APON();

    void ExitGame();  // beep; quit the application

    // Erases all stored progress and the blackboard's copy of it. What the menu shows stays as
    // it is until the menu is loaded again.
    void ResetAllScores();

    // Test presets of the stored progress.
    void Five();
    void StationNotBuilt();
    void StationBuilt();
    void Thirteen();

    // Description panel.
    void FullDescription();
    void CloseFullDescription();

    // Opens the maker's video page in the system browser.
    void ChannelLink();

    // Stores -3 vehicles used: six vehicles at the next game start.
    void Lives();

  private:
    // Start button label, vehicle icons, connect button and notice (once, on start).
    void RefreshButtonsAndIcons();
    void Start(int startselector);
};

}  // namespace oy
