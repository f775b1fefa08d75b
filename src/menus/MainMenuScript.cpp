/*
 * Runs the main menu: it reads saved progress into the buttons, gauges and vehicle icons, and
 * leads the player into the game scene behind a fading cover. Start only records the choice and
 * sets triggerfade; OnFrame darkens the cover and then loads the scene. The start choice and the
 * autoplay flag are static, so they outlive the menu, and OnStart uses the flag to end autoplay on
 * return. A group of test presets overwrites the stored progress.
 */
#include "menus/MainMenuScript.hpp"

#include <algorithm>
#include <array>

#include "platform/AppServices.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/ProgressEraser.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

#ifndef OY_VIDEO_PAGE_URL
// Used only when the build does not define its own address.
#define OY_VIDEO_PAGE_URL "https://orbitalyard.example/videos"
#endif

namespace oy {

using S = StaticsnVariables;
using A = AnimationController;
using P = PlayerPrefsManager;

const std::string_view MainMenuScript::kVideoPageUrl = OY_VIDEO_PAGE_URL;

namespace {

// The stored values one test preset writes.
struct Preset {
    // Goes to the same store that OnStart reads gamestate from.
    int stationBuild;
    int stationBuildAnime;
    int moonLanderBuildAnime;
    int droneStation;  // both station build drones
    int droneLander;   // both lander build drones
    int telescopes;    // both telescopes
    int ministation;
    int comps;  // all three component stores
    int animator;
};

// Values that are the same for every preset are written here as constants; the rest come from the
// argument. One droneStation, droneLander, telescopes or comps value fills several stores.
void StorePreset(const Preset& preset) {
    S::buildstation = 5;
    S::fuelpodfuel = tank::kFuelPod;
    P::SetStationBuild(preset.stationBuild);
    P::SetStationBuildAnime(preset.stationBuildAnime);
    P::SetPodBuildAnime(8);
    P::SetMoonLanderBuildAnime(preset.moonLanderBuildAnime);
    P::SetDrone1BuildState(preset.droneStation);
    P::SetDrone2BuildState(preset.droneStation);
    P::SetDrone1BuildStateLander(preset.droneLander);
    P::SetDrone2BuildStateLander(preset.droneLander);
    P::SetSatDiff(0);
    P::SetTelescope1(preset.telescopes);
    P::SetTelescope2(preset.telescopes);
    P::SetMinistation(preset.ministation);
    P::SetFuelPodFuel(tank::kFuelPod);
    P::SetCompA(preset.comps);
    P::SetCompB(preset.comps);
    P::SetCompC(preset.comps);
    P::SetLives(0);
    P::SetAnimationController(preset.animator);
    P::SetDroneState("111000");
}

}  // namespace

void MainMenuScript::OnStart() {
    Show(connectingtodrone, false, "connectingtodrone");

    // A fuel pod whose assembly was interrupted counts as assembled.
    A::RepairInterruptedFuelPod();

    // Read after the repair above, so anything it changes in the store is already included.
    gamestate = P::GetStationBuild();
    Show(selectstart, false, "selectstart");
    mission1 = P::GetMissionOne();

    const std::array<std::pair<Ref<Slider>*, int>, 5> gauges{{
        {&compA, P::GetCompA()},
        {&compB, P::GetCompB()},
        {&compC, P::GetCompC()},
        {&fuel, P::GetFuelPodFuel()},
        {&stores, P::GetStationStores()},
    }};
    for (const auto& [gauge, value] : gauges) {
        SetValue(*gauge, static_cast<float>(value), "a supply gauge");
    }

    // Coming back to the menu always ends autoplay.
    if (S::autopilotscenesurvivor == 1) Autoplay();

    // Needs gamestate, which decides both the start button's text and whether icons can appear.
    RefreshButtonsAndIcons();

    if (fadepanelgo) {
        if (Image* image = fadepanelgo->Get<Image>()) fadePanel = image;
    }
    // The menu starts fully covered, and OnFrame then clears the cover step by step.
    alpha = 1;
    triggerfade = false;
    Show(fadepanelgo, true, "fadepanelgo");
    apint = 0;
}

void MainMenuScript::OnFrame() {
    if (!Need(fadepanelgo, "fadepanelgo") || !Need(fadePanel, "fadePanel")) {
        // Without a cover a start still has to reach the game.
        if (triggerfade && !scenetoload.empty()) LoadScene(scenetoload);
        return;
    }
    // The colour is written before alpha moves on, so the cover has been set to full opacity by
    // the time LoadScene is called. A start pressed during the opening fade continues from the
    // current alpha instead of jumping.
    Color color = fadePanel->GetColor();
    color.a = alpha;
    fadePanel->SetColor(color);
    if (triggerfade) {
        if (alpha < 1) {
            alpha += kFadeStep;
        } else {
            LoadScene(scenetoload);
        }
    } else {
        if (alpha > 0) {
            alpha -= kFadeStep;
        } else {
            // Repeats every frame once the cover is clear. Whoever shows the panel again must also
            // set triggerfade, as Start does, or the next frame hides it.
            fadepanelgo->SetActive(false);
        }
    }
}

void MainMenuScript::RefreshButtonsAndIcons() {
    if (TextLabel* label = Need(gamestatetxt, "gamestatetxt")) {
        label->SetText(gamestate <= 0 ? "Start Game" : "Continue");
    }

    // Vehicles left by `lives` (3 - lives): the range of icons shown, 1-based. Any other value,
    // and any stage before the fuel pod, shows none and no start in space.
    struct IconRange {
        int lives, first, last;
    };
    // With lives at 2 one vehicle is left and only icon 3 shows; with -1 four are left and icons 1
    // to 4 show. Lives of 3 has no row, so range stays null.
    static constexpr std::array<IconRange, 6> kIcons{
        {{2, 3, 3}, {1, 2, 3}, {0, 1, 3}, {-1, 1, 4}, {-2, 1, 5}, {-3, 1, 6}}};
    const IconRange* range = nullptr;
    if (gamestate > 3) {
        for (const IconRange& entry : kIcons) {
            // The pointer outlives the loop because entry refers to the static table itself and is
            // not a copy.
            if (entry.lives == S::lives) range = &entry;
        }
    }
    const std::array<ObjectHandle, 6> icons{life1, life2, life3, life4, life5, life6};
    for (int i = 1; i <= 6; ++i) {
        const bool shown = range && i >= range->first && i <= range->last;
        Show(icons[static_cast<std::size_t>(i - 1)], shown, "a vehicle icon");
    }
    const bool usable = range != nullptr;
    SetInteractable(connectatstation, usable, "connectatstation");
    // With vehicles left the notice stays as the scene has it.
    if (!usable) Show(novehicles, true, "novehicles");
}

// Only opens the choice between pad and space; the game starts from StartonPad or StartinSpace.
void MainMenuScript::GameStart() {
    Play(beep, "beep");
    Show(selectstart, true, "selectstart");
}

void MainMenuScript::StartClose() {
    Show(selectstart, false, "selectstart");
    Play(beep, "beep");
}

void MainMenuScript::StartinSpace() {
    Start(1);
}

void MainMenuScript::StartonPad() {
    Start(0);
}

// Common path of both starts, with 1 for space and 0 for the pad. Everything OnFrame needs is set
// within this call, so the fade begins on the next frame with the target scene already known.
void MainMenuScript::Start(int startselector) {
    Show(selectstart, false, "selectstart");
    S::startselector = startselector;
    Show(fadepanelgo, true, "fadepanelgo");
    triggerfade = true;
    CancelScheduled();
    Play(beep, "beep");
    scenetoload = scene::kGame;
    Show(connectingtodrone, true, "connectingtodrone");
}

// A toggle: OnStart calls it with the flag at 1 to switch autoplay off, and the same call with the
// flag at 0 switches it on and starts a game at once.
void MainMenuScript::Autoplay() {
    if (S::autopilotscenesurvivor == 1) {
        S::autopilotscenesurvivor = 0;
        CancelScheduled();
        if (TextLabel* state = Need(autopilotstate, "autopilotstate")) state->SetText("O f f");
        return;
    }
    if (TextLabel* state = Need(autopilotstate, "autopilotstate")) state->SetText("O n");
    S::autopilotscenesurvivor = 1;
    // A space start needs buildstation above 4 and lives of 2 or less. With buildstation 5, lives
    // 2 starts in space and lives 3 on the pad.
    if (S::buildstation <= 4 || S::lives > 2) {
        StartonPad();
    } else {
        StartinSpace();
    }
}

void MainMenuScript::APON() {
    ++apint;
    // The reveal comes on the call after the threshold is reached, and the count then begins again
    // from 0.
    if (apint > kApRevealThreshold) {
        Show(ap, true, "ap");
        apint = 0;
    }
}

void MainMenuScript::ExitGame() {
    Play(beep, "beep");
    AppServices::Quit();
}

void MainMenuScript::ResetAllScores() {
    ProgressEraser::EraseAll(0);
    // Read back after the erase, so the menu's copy matches the store; gamestate is set to 0
    // directly.
    mission1 = PlayerPrefsManager::GetMissionOne();
    gamestate = 0;
}

void MainMenuScript::Five() {
    // Designated initialisers must keep the order in which Preset declares its fields, and a field
    // left out would be stored as 0.
    StorePreset({.stationBuild = 4,
                 .stationBuildAnime = 1,
                 .moonLanderBuildAnime = 1,
                 .droneStation = 1000,
                 .droneLander = 50,
                 .telescopes = 0,
                 .ministation = 0,
                 .comps = 3000,
                 .animator = 4});
}

void MainMenuScript::StationNotBuilt() {
    StorePreset({.stationBuild = 5,
                 .stationBuildAnime = 1,
                 .moonLanderBuildAnime = 0,
                 .droneStation = 0,
                 .droneLander = 0,
                 .telescopes = 0,
                 .ministation = 0,
                 .comps = 1000,
                 .animator = 4});
    // Updates the menu's own copy, since StorePreset changes the store but not this member.
    gamestate = 5;
}

// Differs from StationNotBuilt in four values: stationBuildAnime is 1000 instead of 1,
// moonLanderBuildAnime and telescopes are 1 instead of 0, and animator is 5 instead of 4.
void MainMenuScript::StationBuilt() {
    StorePreset({.stationBuild = 5,
                 .stationBuildAnime = 1000,
                 .moonLanderBuildAnime = 1,
                 .droneStation = 0,
                 .droneLander = 0,
                 .telescopes = 1,
                 .ministation = 0,
                 .comps = 1000,
                 .animator = 5});
}

void MainMenuScript::Thirteen() {
    StorePreset({.stationBuild = 5,
                 .stationBuildAnime = 1000,
                 .moonLanderBuildAnime = 1,
                 .droneStation = 0,
                 .droneLander = 60,
                 .telescopes = 1,
                 .ministation = 100,
                 .comps = 3000,
                 .animator = 5});
    gamestate = 13;
}

void MainMenuScript::FullDescription() {
    Show(fulldescriptionpanel, true, "fulldescriptionpanel");
    Play(beep, "beep");
}

void MainMenuScript::CloseFullDescription() {
    Show(fulldescriptionpanel, false, "fulldescriptionpanel");
    Play(beep, "beep");
}

void MainMenuScript::ChannelLink() {
    AppServices::OpenUrl(kVideoPageUrl);
}

// Stores the lowest value in the icon table: 3 - (-3) gives six vehicles, the row that shows all
// six icons.
void MainMenuScript::Lives() {
    P::SetLives(-3);
}

}  // namespace oy
