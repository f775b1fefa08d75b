#pragma once
// The mission task board of the dashboard: the mission menu panel with its three task lists and
// its three build-status pages, the mission pop-up whose briefing follows the vehicle in focus
// and the build stage, the docking pop-up sequence when the drone docks with the moon vehicle,
// the two flashing buttons that draw the player to the pop-up, the dashboard's transparency
// fader, the large radar's switch and the fade-in of the scene's cover.
//
// The class-wide `mainmenupanel` is true while the menu panel is open; the thruster-panel
// button, the fader button and the radar button do nothing then.
//
// Status pages: every picture is drawn white, faint (`alpha1`, 0.2) while its part is not built
// and opaque (`alpha2`, 1) once it is. The station and moonlander pictures start faint at each
// scene start and are lit only by their tab, so a page shows progress as of its last press; the
// pod page is drawn on start and by every PodStatus. Percentages are whole numbers followed by
// "%". The supply gauges, the stores read-out and the life icons follow the blackboard every
// frame tick.
//
// Units: transparencies 0 (clear) to 1 (opaque); `buttoncounter` counts frame ticks (30 a
// second); the docking steps are a second apart. One per game scene, on the dashboard.

#include <string>

#include "platform/Handle.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class Button;
class CameraScript;
class ClassValues;
class DashboardIndicators;
class Image;
class PanelGroup;
class Slider;
class StaticsnVariables;
class TextLabel;

class StandardTaskScript : public GameScript {
  public:
    static inline bool mainmenupanel = false;
    static const ClassValues classValues;

    // A button's colours by state, a multiplier and a fade time (seconds). The buttons here
    // draw normal, pressed and disabled; highlighted and selected are for pointers that hover.
    struct ColorBlock {
        Color normalColor, highlightedColor, pressedColor, selectedColor, disabledColor;
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    // ---- Mission menu, pop-ups and panel switches (scene-supplied unless noted) -------------
    ObjectHandle menupanel;
    // Found on creation.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashboardIndicators> dashboardindicators;
    Ref<AudioSource> beep;
    ObjectHandle popupmission;
    Ref<TextLabel> popmissiontext;
    Ref<Button> popupclosebutton;
    Ref<Button> taskbutton, missionbutton;    // the two buttons that flash
    ColorBlock scolour1, scolour2, scolour3;  // white, red, green; built on start
    Color btndisbaled;
    bool flashingbutton = false;
    int buttoncounter = 0;    // frame ticks since the last flash change
    int buttonstate = 0;      // 0 white shown, 1 red shown
    Ref<Slider> faderslider;  // dashboard transparency, 1 opaque
    float fadervalue = 1;
    Ref<PanelGroup> canvasgroup;
    bool faderpanelvisible = false;
    ObjectHandle faderpanel, fadercontrols;
    ObjectHandle fadepanelgo;  // the full-screen cover the scene fades in from
    Ref<Image> fadePanel;      // its image, taken on start
    float alpha = 0;           // the cover's transparency
    Ref<TextLabel> missiondescription;
    Ref<TextLabel> t1text, t2text, t3text, t4text;
    Ref<Image> t1image, t2image, t3image, t4image;
    ObjectHandle t1go, t2go, t3go, t4go;
    ArtRef boxchecked, boxunchecked;
    int nobeeptask = 0;       // 0 until the first Task1 of the scene, which is silent
    ObjectHandle largeradar;  // the large radar (StandardLargeRadar)
    ObjectHandle radarpanel;  // the card behind it
    int radartoggle = 0;      // 1 while the large radar is shown
    // Found on creation: the camera controller, whose normal zoom the open radar asks for.
    Ref<CameraScript> camerascript;

    // ---- Build status pages (scene-supplied unless noted) -----------------------------------
    ObjectHandle buildstatuspod, buildstatusstation, buildstatusmoonlander;
    Ref<Slider> fuel, compa, compb, compc, stores;
    Ref<TextLabel> storestext;
    ObjectHandle life1, life2, life3, life4, life5, life6;
    Ref<Image> pod3sprite, pod31sprite, pod2sprite, pod1sprite;
    Ref<Image> ml1, ml2, ml3, ml4, ml5;
    int nobeep = 0;  // 0 until the first PodStatus of the scene, which is silent
    float alpha1 = 0.2f;
    float alpha2 = 1;
    Ref<TextLabel> constructionpercent;
    float landerpercentstatic = 0;  // percent per moonlander build step
    float landerpercentagecurrent = 0;
    Ref<Image> station1, station1j, station1m, station2, station2j, station2m, station3, station3j,
        station3m, station4, station4j, station4m, station5, station5j, station5m, station6,
        station6j, station6m, station7, station7j, station7m, station8, station8j, station8m;
    Ref<Image> insidemount, outsidemount;
    Ref<Image> fuelpod, mainsolar, centresolar, storepod;
    float stationpercentstatic = 0;  // percent per station build step
    float stationpercentagecurrent = 0;

    // The board's parts its builder lays out and this script drives, in the one order both use:
    // the task lines top to bottom, and the life icons in the order they fill (three drones left
    // light life3, life2 and life1; the extra drones of mission two life6, life5 and life4).
    struct TaskLineParts {
        Ref<TextLabel> StandardTaskScript::*text;
        Ref<Image> StandardTaskScript::*box;
        ObjectHandle StandardTaskScript::*line;
        const char* textName;
        const char* boxName;
        const char* lineName;
    };
    static const TaskLineParts kTaskLineParts[4];
    struct LifeIcon {
        ObjectHandle StandardTaskScript::*field;
        const char* name;
    };
    static const LifeIcon kLifeOrder[6];

    // Tuned: a flash change every 15 frame ticks (half a second). The cover clears as a
    // FadingPanel's does, in about 50.
    static constexpr int kFlashTicks = 15;
    static constexpr double kDockingStepDelay = 1.0;  // seconds between the sequence's steps
    // The build step counts of the two assemblies: 100 / 82 and 100 / 74 percent a step.
    static constexpr float kStationPercentPerStep = 1.2195122f;
    static constexpr float kLanderPercentPerStep = 1.3513514f;
    static constexpr float kFaint = 0.2f;
    static constexpr float kOpaque = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // ---- Operations bound to the board's buttons --------------------------------------------
    // The mission menu button: opens the panel (closing the fader, thruster and radar panels)
    // or closes it; either way the Task 1 list is shown.
    void MenuPanel();
    // The panel's close button; Close only clears the flag and closes the pop-up.
    void CloseMain();
    void Close();
    // Back to the main menu, with every pending step of this board cancelled.
    void MainMenuScene();
    // The two flashing buttons: flashing stops and the mission pop-up opens.
    void TaskPanel();
    // The two buttons start flashing white and red.
    void FlashingButton();
    // The mission pop-up with the briefing for the vehicle in focus and the build stage (chosen
    // only in the game scene; elsewhere it keeps its text).
    void PopupMission();
    void PopupMissionClose();
    // The docking pop-up sequence after the drone docked with the moon vehicle: the pop-up shown
    // with the flight buttons locked, then LanderDocked1 to LanderDocked5 a second apart.
    void LanderDocked();
    // The fader button and the small radar: each toggles its panel and closes the other; while
    // the menu panel is open they do nothing (the radar notes "here" on the debug log).
    void FaderPanel();
    void EnableRadar();
    // The task tabs.
    void Task1();
    void Task2();
    void Task3();
    // The status tabs: exactly one page shown after each.
    void PodStatus();
    void StationStatus();
    void LanderStatus();

    // "50%": a percentage rounded to a whole number.
    static std::string Percent(float value);

  private:
    void LanderDocked1();
    void LanderDocked2();
    void LanderDocked3();
    void LanderDocked4();
    void LanderDocked5();
    struct DockingStepEntry;
    static const DockingStepEntry kDockingSteps[];
    // Step `index` of kDockingSteps: its text shown, and the next step scheduled.
    void DockingStep(int index);
    // The pop-up's text, a beep, the close button (un)locked.
    void ShowDockingText(const char* text, bool closable);
    // The flight buttons locked or unlocked (`allbuttondisabled`).
    void SetButtonsLocked(bool locked);

    // The briefing PopupMission shows for the vehicle in focus and the build stage, or null to
    // keep the text.
    static const char* BriefingText(int camerafocus);
    // A task list: the description and `count` lines (the others hidden and emptied), line i
    // checked when checked[i].
    void ShowTaskList(const char* description, const char* const* lines, int count,
                      const bool* checked);
    void ApplyColors(const Ref<Button>& button, const ColorBlock& block);
    // Frame-tick steps.
    void FlashStep();
    void CoverFadeStep();
    void SupplyDisplays();
    // Status pages.
    void StatusStart();
    void ShowStatusPage(const ObjectHandle& page);
    void SetPercent(const std::string& text);
    void DrawPicture(const Ref<Image>& picture, const char* name, bool lit);
    // The station pictures of the first `groups` groups lit; the first `stages` moonlander
    // stages lit.
    void LightStation(int groups);
    void LightLander(int stages);
};

}  // namespace oy
