/*
 * Runs the mission board: the menu panel with its task lists and briefing, the fader and radar
 * panels, the docking messages and the build status pages. Progress is not kept here; each page is
 * worked out from the values in StaticsnVariables and AnimationController when it is shown, while
 * OnFrame refreshes the flashing, the canvas transparency, the cover and the supply displays. The
 * flags mainmenupanel, faderpanelvisible and radartoggle keep the menu, fader and radar panels
 * from being open together. OnStart sets the colours and transparencies that the other methods
 * draw with.
 */
#include "missions/StandardTaskScript.hpp"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "dashboard/DashboardIndicators.hpp"
#include "launch/CameraScript.hpp"
#include "missions/MissionTexts.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AnimationController.hpp"
#include "state/CameraFocus.hpp"
#include "state/FadingPanel.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

const ClassValues StandardTaskScript::classValues{"StandardTaskScript",
                                                  {{"mainmenupanel", &mainmenupanel}}};

namespace {

using S = StandardTaskScript;
using ImageField = Ref<Image> S::*;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// A picture of a status page with its field's name, for the report of a missing one.
struct Picture {
    // A pointer to member, not to an image: it is applied with this->* at the time of drawing, so
    // the tables can be constants shared by all instances.
    ImageField field;
    const char* name;
};
// Takes the reported name from the field itself, so the two cannot drift apart when a field is
// renamed.
#define OY_PICTURE(field) \
    Picture {             \
        &S::field, #field \
    }

// The construction pod's parts in the order of the deliveries that build them.
constexpr Picture kPodParts[] = {OY_PICTURE(pod3sprite), OY_PICTURE(pod2sprite),
                                 OY_PICTURE(pod1sprite), OY_PICTURE(pod31sprite)};

// The station's pictures in the order they are built, and where each group of them ends: the
// two mounts, the eight modules with their joints and masts, the fuel pod, the store pod, the
// two solar arrays.
constexpr Picture kStationPictures[] = {
    OY_PICTURE(outsidemount), OY_PICTURE(insidemount), OY_PICTURE(station1),  OY_PICTURE(station1j),
    OY_PICTURE(station1m),    OY_PICTURE(station2),    OY_PICTURE(station2j), OY_PICTURE(station2m),
    OY_PICTURE(station3),     OY_PICTURE(station3j),   OY_PICTURE(station3m), OY_PICTURE(station4),
    OY_PICTURE(station4j),    OY_PICTURE(station4m),   OY_PICTURE(station5),  OY_PICTURE(station5j),
    OY_PICTURE(station5m),    OY_PICTURE(station6),    OY_PICTURE(station6j), OY_PICTURE(station6m),
    OY_PICTURE(station7),     OY_PICTURE(station7j),   OY_PICTURE(station7m), OY_PICTURE(station8),
    OY_PICTURE(station8j),    OY_PICTURE(station8m),   OY_PICTURE(fuelpod),   OY_PICTURE(storepod),
    OY_PICTURE(mainsolar),    OY_PICTURE(centresolar)};
// Each end is the index just past a group's last picture, counted from the start of
// kStationPictures: 2 mounts, then 8 modules of 3 pictures give 2 + 24 = 26. Adding a picture
// shifts the end of its own group and of every later one. The array needs as many entries as
// kStationStepTops, because a group number found there is looked up here.
constexpr int kStationGroupEnds[] = {2, 26, 27, 28, 30};
constexpr int kStationGroups = static_cast<int>(std::size(kStationGroupEnds));

// Station build steps: the last step of each group's range (mounts up to 12, modules from 13,
// fuel pod from 17, store pod from 77, solar arrays from 81); past the last nothing is lit.
constexpr int kStationStepTops[] = {12, 16, 76, 80, 82};

// The moonlander's stages, and the last build step of each stage count (1 stage up to 12, ...,
// all five up to 64); past the last nothing is lit.
constexpr Picture kLanderStages[] = {OY_PICTURE(ml1), OY_PICTURE(ml2), OY_PICTURE(ml3),
                                     OY_PICTURE(ml4), OY_PICTURE(ml5)};
// One top for each entry of kLanderStages, 12 build steps apart.
constexpr int kLanderStepTops[] = {12, 24, 36, 48, 64};
#undef OY_PICTURE

// The extra drones of mission two show as a negative `lives`.
constexpr int kLifeIcons = static_cast<int>(std::size(S::kLifeOrder));
constexpr int kDronesPerGame = 3;  // lives counts drones used of these

// The build stages the task lists and briefings are told by.
constexpr int kPodsComplete = 4;      // the construction pod's fourth part placed
constexpr int kEverythingBuilt = 13;  // station and moonlander complete
constexpr int kBuilt = 1000;          // an assembly's value once complete

// How many groups a build step lights: 1 up to the first top, 2 up to the second, and so on;
// -1 past the last top.
template <std::size_t N>
int GroupsFor(int step, const int (&tops)[N]) {
    // The tops must ascend, as the first one not below the step decides. With the lander's tops,
    // step 30 is past 12 and 24 but not 36, which gives 3. Step 0 and negative steps give 1, so
    // the first group is lit before any step is counted.
    for (std::size_t i = 0; i < N; ++i) {
        if (step <= tops[i]) return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace

// One row per task line, top to bottom, so that ShowTaskList can fill all four in a loop. The row
// index is also the index into the line texts and the check marks.
const StandardTaskScript::TaskLineParts StandardTaskScript::kTaskLineParts[4] = {
    {&S::t1text, &S::t1image, &S::t1go, "t1text", "t1image", "t1go"},
    {&S::t2text, &S::t2image, &S::t2go, "t2text", "t2image", "t2go"},
    {&S::t3text, &S::t3image, &S::t3go, "t3text", "t3image", "t3go"},
    {&S::t4text, &S::t4image, &S::t4go, "t4text", "t4image", "t4go"},
};

// The order in which the icons fill up: SupplyDisplays shows the first entries, as many as drones
// are left. Three left light life3, life2 and life1; the other three join only for extra drones.
const StandardTaskScript::LifeIcon StandardTaskScript::kLifeOrder[6] = {
    {&S::life3, "life3"}, {&S::life2, "life2"}, {&S::life1, "life1"},
    {&S::life6, "life6"}, {&S::life5, "life5"}, {&S::life4, "life4"},
};

// Looks up the partner scripts once. Any of them may be absent from a scene, which is why each use
// goes through Need.
void StandardTaskScript::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardindicators = FindScript<DashboardIndicators>();
    camerascript = FindScript<CameraScript>();
    // Starting from state 0 makes the first swap of FlashStep go to scolour2, the red block.
    buttoncounter = 0;
    buttonstate = 0;
}

// Puts the board into its closed state. The menu flag is class-wide and would otherwise carry over
// from the scene before. Since flashing is switched off here, a FlashingButton call has to come
// after this start to have an effect.
void StandardTaskScript::OnStart() {
    // Every scene starts with the menu panel closed.
    mainmenupanel = false;

    btndisbaled = Color{0.8f, 0.8f, 0.8f, 0.5f};
    // scolour1 and scolour2 differ only in their first colour, white against red, and FlashStep
    // alternates between them. scolour3, with green first, marks the mission button once TaskPanel
    // has opened the briefing.
    scolour1 = {kWhite, kGreen, kWhite, kGreen, btndisbaled, 1, 0.1f};
    scolour2 = {kRed, kGreen, kWhite, kGreen, btndisbaled, 1, 0.1f};
    scolour3 = {kGreen, kWhite, kWhite, kGreen, btndisbaled, 1, 0.1f};
    flashingbutton = false;

    // The slider starts at 1 because OnFrame copies its value to the canvas group's transparency;
    // from 0 the group would start invisible.
    SetValue(faderslider, 1, "faderslider");
    faderpanelvisible = false;
    Show(faderpanel, false, "faderpanel");
    Show(fadercontrols, false, "fadercontrols");

    if (SceneObject* cover = Need(fadepanelgo, "fadepanelgo")) fadePanel = cover->Get<Image>();
    // The cover starts opaque and is shown at once; CoverFadeStep then works on it every frame.
    alpha = 1;
    Show(fadepanelgo, true, "fadepanelgo");

    radartoggle = 0;
    nobeeptask = 0;
    // Draws the status pages for the first time, without a beep.
    StatusStart();
}

void StandardTaskScript::OnFrame() {
    FlashStep();
    fadervalue = ValueOf(faderslider, "faderslider");
    if (PanelGroup* group = Need(canvasgroup, "canvasgroup")) group->SetAlpha(fadervalue);
    CoverFadeStep();
    SupplyDisplays();
}

// Counts frame ticks and swaps the colours of both buttons each time kFlashTicks is reached. The
// counter stands still while nothing flashes, so a later flash resumes from where it stopped.
void StandardTaskScript::FlashStep() {
    if (!flashingbutton) return;
    if (++buttoncounter < kFlashTicks) return;
    buttoncounter = 0;
    buttonstate = buttonstate == 1 ? 0 : 1;
    const ColorBlock& shown = buttonstate == 1 ? scolour2 : scolour1;
    ApplyColors(taskbutton, shown);
    ApplyColors(missionbutton, shown);
}

void StandardTaskScript::CoverFadeStep() {
    // No fade without the cover and its image.
    if (!Need(fadepanelgo, "fadepanelgo") || !Need(fadePanel, "fadePanel")) return;
    FadingPanel::FadeStep(*fadepanelgo, *fadePanel, alpha);
}

// Applies a colour block to one of the two board buttons. The comparison with taskbutton only
// picks the name for the report of a missing button, so a third button would be reported under the
// wrong name unless it is extended.
void StandardTaskScript::ApplyColors(const Ref<Button>& button, const ColorBlock& block) {
    Button* found = Need(button, button == taskbutton ? "taskbutton" : "missionbutton");
    if (!found) return;
    // The multiplier brightens or dims red, green and blue but leaves the transparency as it is.
    const auto times = [&block](Color c) {
        return Color{c.r * block.colorMultiplier, c.g * block.colorMultiplier,
                     c.b * block.colorMultiplier, c.a};
    };
    found->SetColors(
        {times(block.normalColor), times(block.pressedColor), times(block.disabledColor)});
}

// ---- Menu panel and its buttons ---------------------------------------------------------------

void StandardTaskScript::MenuPanel() {
    // Toggles the menu. Opening it first clears the fader, dashboard and radar panels away and
    // resets their flags, so that the next press of those buttons opens them again rather than
    // closing something already hidden. Both directions hide the pop-up and stop the flashing.
    Play(beep, "beep");
    Show(popupmission, false, "popupmission");
    flashingbutton = false;
    if (mainmenupanel) {
        mainmenupanel = false;
        Show(menupanel, false, "menupanel");
        PopupMissionClose();
    } else {
        mainmenupanel = true;
        Show(menupanel, true, "menupanel");
        Show(faderpanel, false, "faderpanel");
        Show(fadercontrols, false, "fadercontrols");
        faderpanelvisible = false;
        if (DashboardIndicators* indicators = Need(dashboardindicators, "DashboardIndicators")) {
            indicators->AllPanelOff();
        }
        Show(largeradar, false, "largeradar");
        Show(radarpanel, false, "radarpanel");
        radartoggle = 0;
    }
    // Runs on closing as well as on opening, so the menu comes back with the first task list
    // whichever list was shown last.
    Task1();
}

void StandardTaskScript::CloseMain() {
    Play(beep, "beep");
    mainmenupanel = false;
    Show(menupanel, false, "menupanel");
    PopupMissionClose();
}

// Unlike CloseMain, this leaves the menupanel object alone and clears only the flag, which is what
// FaderPanel and EnableRadar test.
void StandardTaskScript::Close() {
    Play(beep, "beep");
    mainmenupanel = false;
    PopupMissionClose();
}

void StandardTaskScript::MainMenuScene() {
    // Drops delayed calls that are still waiting, such as the next docking step, before the scene
    // is left.
    CancelScheduled();
    Play(beep, "beep");
    LoadScene(scene::kMain);
}

void StandardTaskScript::TaskPanel() {
    Play(beep, "beep");
    // With the flag off FlashStep no longer touches the buttons, so their colours are set here:
    // the task button back to its resting block, the mission button to the one that marks it as
    // opened.
    flashingbutton = false;
    ApplyColors(taskbutton, scolour1);
    ApplyColors(missionbutton, scolour3);
    PopupMission();
}

void StandardTaskScript::FlashingButton() {
    flashingbutton = true;
}

// ---- Mission pop-up ---------------------------------------------------------------------------

const char* StandardTaskScript::BriefingText(int camerafocus) {
    // Returning nullptr tells PopupMission to keep the text it has. On the pad, stage 0 gives the
    // welcome, 1 to 3 the first pods and 4 or more mission two. For the drone, stages below 4 send
    // it back to Earth, 4 to 12 ask for junk and exactly 13 asks it to dock. The moon vehicle has
    // one text for all stages.
    const int stage = StaticsnVariables::buildstation;
    switch (camerafocus) {
        case focus::kLaunchPad:
            if (stage < 0) return nullptr;
            if (stage == 0) return missiontext::kWelcome;
            return stage < kPodsComplete ? missiontext::kPadFirstPods : missiontext::kPadMissionTwo;
        case focus::kLander:
            return missiontext::kMoonVehicle;
        case focus::kDrone:
            if (stage < kPodsComplete) return missiontext::kReturnToEarth;
            if (stage < kEverythingBuilt) return missiontext::kDeliverJunk;
            return stage == kEverythingBuilt ? missiontext::kDockWithMoonlander : nullptr;
        default:
            return nullptr;
    }
}

// Opens the pop-up first and chooses the text afterwards, so it appears even when there is no
// briefing to put in it.
void StandardTaskScript::PopupMission() {
    Show(popupmission, true, "popupmission");
    Play(beep, "beep");
    // The briefings belong to the game scene (the second of the scene list); elsewhere, as in
    // training, the pop-up keeps whatever text it holds.
    if (SceneName() != scene::kGame) return;
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (const char* text = BriefingText(board->camerafocus)) {
        if (TextLabel* label = Need(popmissiontext, "popmissiontext")) label->SetText(text);
    }
}

void StandardTaskScript::PopupMissionClose() {
    Play(beep, "beep");
    Show(popupmission, false, "popupmission");
}

// ---- Fader panel and large radar --------------------------------------------------------------

void StandardTaskScript::FaderPanel() {
    // Refused while the menu is open, which uses the same exclusion in reverse by closing this
    // panel. The radar is closed on every press, whether the fader panel opens or closes.
    if (mainmenupanel) return;
    Play(beep, "beep");
    Show(largeradar, false, "largeradar");
    Show(radarpanel, false, "radarpanel");
    radartoggle = 0;
    faderpanelvisible = !faderpanelvisible;
    Show(faderpanel, faderpanelvisible, "faderpanel");
    Show(fadercontrols, faderpanelvisible, "fadercontrols");
}

void StandardTaskScript::EnableRadar() {
    if (mainmenupanel) {
        DebugLog::Write("here");
        return;
    }
    Play(beep, "beep");
    Log().MissionControlUpdate("Radard on/off toggle switch");
    // The toggle is read before it is rewritten below: 0 means closed, so this press opens the
    // radar.
    const bool open = radartoggle == 0;
    Show(largeradar, open, "largeradar");
    Show(radarpanel, open, "radarpanel");
    radartoggle = open ? 1 : 0;
    // Only opening displaces the fader panel and calls the camera's TwoButton; closing leaves both
    // alone.
    if (open) {
        Show(faderpanel, false, "faderpanel");
        Show(fadercontrols, false, "fadercontrols");
        faderpanelvisible = false;
        if (CameraScript* camera = Need(camerascript, "CameraScript")) camera->TwoButton();
    }
}

// ---- Task lists -------------------------------------------------------------------------------

void StandardTaskScript::ShowTaskList(const char* description, const char* const* lines, int count,
                                      const bool* checked) {
    // Fills the description and the four task rows. Both lines and checked must hold at least
    // count entries, and count may not exceed 4. Rows from count on are hidden and their text is
    // emptied, so a two-line task leaves nothing of a four-line one behind; their boxes keep the
    // old art, unseen.
    if (TextLabel* label = Need(missiondescription, "missiondescription")) {
        label->SetText(description);
    }
    for (int i = 0; i < 4; ++i) {
        const TaskLineParts& parts = kTaskLineParts[i];
        const bool used = i < count;
        Show(this->*parts.line, used, parts.lineName);
        if (TextLabel* text = Need(this->*parts.text, parts.textName)) {
            text->SetText(used ? lines[i] : "");
        }
        if (!used) continue;
        if (Image* box = Need(this->*parts.box, parts.boxName)) {
            box->SetArt(checked[i] ? boxchecked : boxunchecked);
        }
    }
}

void StandardTaskScript::Task1() {
    // The first call after a start is silent, the later ones beep; OnStart sets the marker back to
    // 0.
    if (nobeeptask == 0) {
        nobeeptask = 1;
    } else {
        Play(beep, "beep");
    }
    // Each delivery of the construction pod checks one more line; any other stage (past the
    // pod, or a value below 0) shows the task done.
    const int stage = StaticsnVariables::buildstation;
    // Stage 2 gives done = 2, which checks the first two lines. Stage 4, stage 13 and stage -1 all
    // give 4 and check every line.
    const int done = stage >= 0 && stage < kPodsComplete ? stage : 4;
    const bool checked[4] = {done > 0, done > 1, done > 2, done > 3};
    ShowTaskList(missiontext::kTask1Description, missiontext::kTask1Lines, 4, checked);
}

void StandardTaskScript::Task2() {
    Play(beep, "beep");
    const int stage = StaticsnVariables::buildstation;
    // Until the construction pod is complete the lines are shown unchecked and the description
    // says that task 1 comes first.
    if (stage < kPodsComplete) {
        const bool checked[2] = {false, false};
        ShowTaskList(missiontext::kTask1Incomplete, missiontext::kTask2Lines, 2, checked);
        return;
    }
    // From stage 13 both lines are checked whatever the assembly values say. From 4 to 12 each
    // line follows its own assembly, so the station can be checked while the moonlander is not.
    const bool all = stage >= kEverythingBuilt;
    const bool checked[2] = {all || AnimationController::spacestationanime == kBuilt,
                             all || AnimationController::moonlanderanime == kBuilt};
    ShowTaskList(missiontext::kTask2Description, missiontext::kTask2Lines, 2, checked);
}

void StandardTaskScript::Task3() {
    Play(beep, "beep");
    const int stage = StaticsnVariables::buildstation;
    bool checked[2] = {false, false};
    // The docking and landing marks are read only from stage 13 on; without StaticsnVariables both
    // lines stay unchecked. Earlier stages show the same two lines unchecked and name the
    // unfinished tasks instead.
    if (stage >= kEverythingBuilt) {
        if (const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
            checked[0] = board->landerdocked;
            checked[1] = board->finalmoonlaunch;
        }
        ShowTaskList(missiontext::kTask3Description, missiontext::kTask3Lines, 2, checked);
        return;
    }
    ShowTaskList(
        stage >= kPodsComplete ? missiontext::kTask2Incomplete : missiontext::kTask1And2Incomplete,
        missiontext::kTask3Lines, 2, checked);
}

// ---- Docking pop-up sequence ------------------------------------------------------------------

namespace {

// Each text repeats the one before and adds the next line of the check.
constexpr const char* kCommencing = "Docking Sequence Commencing. \n\r \n\r";
constexpr const char* kAirlock =
    "Docking Sequence Commencing. \n\r \n\rAirlock engaged, beginning systems check \n\r \n\r";
constexpr const char* kSystemsCheck =
    "Docking Sequence Commencing. \n\r \n\rAirlock engaged, beginning systems check \n\r "
    "\n\rSystems check ok, beginning control sync and alignment testing \n\r \n\r";
constexpr const char* kSynchronised =
    "Docking Sequence Commencing. \n\r \n\rAirlock engaged, beginning systems check \n\r "
    "\n\rSystems check ok, beginning control sync and alignment testing \n\r \n\rSync and "
    "Alignment completed, confirming drone control construction pod transfer complete \n\r "
    "\n\r";
// The exception to the growing text: this one replaces all the lines before it.
constexpr const char* kTransferred =
    "Drone control confirms transfer complete, releasing controls, we are go for moon landing "
    "\n\r \n\r";

}  // namespace

// The steps after the first, a second apart: the text each shows, whether the close button
// works again, and the step that follows it.
struct StandardTaskScript::DockingStepEntry {
    // The step's name and its method travel together because Schedule takes both; they have to
    // name the same method.
    const char* text;
    bool closable;
    const char* next;
    void (StandardTaskScript::*nextstep)();
};
// Entry i is shown by the method numbered i + 1 and leads to the one numbered i + 2, so entry 0
// belongs to LanderDocked1 and schedules LanderDocked2. Only the last entry makes the close button
// usable.
const StandardTaskScript::DockingStepEntry StandardTaskScript::kDockingSteps[] = {
    {kAirlock, false, "LanderDocked2", &StandardTaskScript::LanderDocked2},
    {kSystemsCheck, false, "LanderDocked3", &StandardTaskScript::LanderDocked3},
    {kSynchronised, false, "LanderDocked4", &StandardTaskScript::LanderDocked4},
    {kTransferred, true, "LanderDocked5", &StandardTaskScript::LanderDocked5},
};

// Begins the docking messages. Each step shows its text and schedules the next, so just one call
// is waiting at a time: this one, four table steps, then LanderDocked5 closes the pop-up, five
// delays after the start.
void StandardTaskScript::LanderDocked() {
    SetButtonsLocked(true);
    Show(popupmission, true, "popupmission");
    ShowDockingText(kCommencing, false);
    Schedule("LanderDocked1", kDockingStepDelay, &StandardTaskScript::LanderDocked1);
}

void StandardTaskScript::LanderDocked1() {
    DockingStep(0);
}

void StandardTaskScript::LanderDocked2() {
    DockingStep(1);
}

void StandardTaskScript::LanderDocked3() {
    DockingStep(2);
}

void StandardTaskScript::LanderDocked4() {
    DockingStep(3);
    // Unlocked together with the last text, one delay before the pop-up closes by itself.
    SetButtonsLocked(false);  // the controls are handed over
}

// If the player has closed the pop-up already, this just beeps and hides it again.
void StandardTaskScript::LanderDocked5() {
    PopupMissionClose();
}

void StandardTaskScript::DockingStep(int index) {
    const DockingStepEntry& step = kDockingSteps[index];
    ShowDockingText(step.text, step.closable);
    Schedule(step.next, kDockingStepDelay, step.nextstep);
}

// Sets the close button with every text, so the player cannot close the pop-up halfway through the
// sequence.
void StandardTaskScript::ShowDockingText(const char* text, bool closable) {
    if (TextLabel* label = Need(popmissiontext, "popmissiontext")) label->SetText(text);
    Play(beep, "beep");
    SetInteractable(popupclosebutton, closable, "popupclosebutton");
}

void StandardTaskScript::SetButtonsLocked(bool locked) {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->allbuttondisabled = locked;
    }
}

// ---- Build status pages -----------------------------------------------------------------------

std::string StandardTaskScript::Percent(float value) {
    char text[32];
    // Rounded before formatting, since %.0f alone would commonly take an exact half to the even
    // neighbour: 12.5 becomes 13% here, not 12%. The doubled percent sign prints one.
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(std::round(value)));
    return text;
}

// The two transparencies have to be set before the first DrawPicture, which reads them. Station
// and moonlander pictures all start faint, because LightStation and LightLander only ever light
// pictures and never dim them. Clearing nobeep keeps the PodStatus call silent, and that call
// leaves the pod page as the one shown.
void StandardTaskScript::StatusStart() {
    landerpercentstatic = kLanderPercentPerStep;
    alpha1 = kFaint;
    alpha2 = kOpaque;
    for (const Picture& stage : kLanderStages) DrawPicture(this->*stage.field, stage.name, false);
    nobeep = 0;
    PodStatus();
    stationpercentstatic = kStationPercentPerStep;
    for (const Picture& picture : kStationPictures) {
        DrawPicture(this->*picture.field, picture.name, false);
    }
}

// Pictures keep their own colours, as the tint is white; lit and unlit differ in transparency
// alone.
void StandardTaskScript::DrawPicture(const Ref<Image>& picture, const char* name, bool lit) {
    if (Image* image = Need(picture, name)) image->SetColor({1, 1, 1, lit ? alpha2 : alpha1});
}

// Shows the page whose handle was passed and hides the other two, so callers pass one of the three
// fields.
void StandardTaskScript::ShowStatusPage(const ObjectHandle& page) {
    Show(buildstatuspod, page == buildstatuspod, "buildstatuspod");
    Show(buildstatusstation, page == buildstatusstation, "buildstatusstation");
    Show(buildstatusmoonlander, page == buildstatusmoonlander, "buildstatusmoonlander");
}

void StandardTaskScript::SetPercent(const std::string& text) {
    if (TextLabel* label = Need(constructionpercent, "constructionpercent")) label->SetText(text);
}

void StandardTaskScript::PodStatus() {
    if (nobeep == 0) {
        nobeep = 1;
    } else {
        Play(beep, "beep");
    }
    ShowStatusPage(buildstatuspod);
    const int stage = StaticsnVariables::buildstation;
    // A negative stage still switches to the page but leaves percentage and pictures as they were.
    if (stage < 0) return;
    // Capped at the pod's four parts: stage 2 gives 50% and lights pod3sprite and pod2sprite,
    // while stage 13 gives 100% and all four.
    const int built = stage < kPodsComplete ? stage : kPodsComplete;
    SetPercent(Percent(25.0f * static_cast<float>(built)));
    for (int i = 0; i < kPodsComplete; ++i) {
        DrawPicture(this->*kPodParts[i].field, kPodParts[i].name, i < built);
    }
}

void StandardTaskScript::LightStation(int groups) {
    // Groups build on each other, so everything from the first picture to the group's end is lit:
    // 2 groups light 26 pictures, 0 groups none. More than kStationGroups would read past the
    // table.
    const int end = groups > 0 ? kStationGroupEnds[groups - 1] : 0;
    for (int i = 0; i < end; ++i) {
        DrawPicture(this->*kStationPictures[i].field, kStationPictures[i].name, true);
    }
}

void StandardTaskScript::LightLander(int stages) {
    for (int i = 0; i < stages; ++i) {
        DrawPicture(this->*kLanderStages[i].field, kLanderStages[i].name, true);
    }
}

void StandardTaskScript::StationStatus() {
    Play(beep, "beep");
    ShowStatusPage(buildstatusstation);
    const int stage = StaticsnVariables::buildstation;
    const bool complete = AnimationController::spacestationanime == kBuilt;
    if (complete) {
        SetPercent("100%");
    } else {
        stationpercentagecurrent =
            stationpercentstatic * static_cast<float>(AnimationController::drone1buildstatestation);
        if (stage < kPodsComplete) {
            SetPercent("0%");
        } else if (stationpercentagecurrent < 100) {
            SetPercent(Percent(stationpercentagecurrent));
        }
    }
    // The pictures wait for the complete construction pod, even though the percentage above is set
    // before it.
    if (stage < kPodsComplete) return;
    if (complete) {
        LightStation(kStationGroups);
        return;
    }
    // Build step 14 falls in the second group and lights mounts and modules; step 77 falls in the
    // fourth and adds fuel pod and store pod. Past 82 the result is -1, which must not reach
    // LightStation as a group to light.
    const int groups = GroupsFor(AnimationController::drone1buildstatestation, kStationStepTops);
    if (groups > 0) LightStation(groups);
}

void StandardTaskScript::LanderStatus() {
    Play(beep, "beep");
    ShowStatusPage(buildstatusmoonlander);
    const int stage = StaticsnVariables::buildstation;
    // 0 shows 0%, 1 computes the percentage from the build steps and 1000 shows 100%; other values
    // leave the label alone.
    const int lander = AnimationController::moonlanderanime;
    if (lander == 0) {
        SetPercent("0%");
    } else if (lander == kBuilt) {
        SetPercent("100%");
    } else if (lander == 1) {
        landerpercentagecurrent =
            landerpercentstatic * static_cast<float>(AnimationController::drone1buildstatelander);
        if (landerpercentagecurrent < 100 && stage >= kPodsComplete) {
            SetPercent(Percent(landerpercentagecurrent));
        }
    }
    const int stages = static_cast<int>(std::size(kLanderStages));
    // A part-built moonlander is drawn only once the pod and the station are both complete. A
    // result of -1 from GroupsFor lights nothing, as the loop in LightLander is then not entered.
    if (stage >= kPodsComplete && AnimationController::spacestationanime == kBuilt &&
        lander != kBuilt) {
        LightLander(GroupsFor(AnimationController::drone1buildstatelander, kLanderStepTops));
    }
    if (lander == kBuilt) LightLander(stages);
}

// Runs every frame, so the gauges follow the stored supplies without any call from the code that
// changes them. The stores text turns from a number to the request just below the limit: 100 shows
// "100", 99 shows "Resupply!".
void StandardTaskScript::SupplyDisplays() {
    SetValue(fuel, static_cast<float>(StaticsnVariables::fuelpodfuel), "fuel");
    SetValue(compa, static_cast<float>(StaticsnVariables::compA), "compa");
    SetValue(compb, static_cast<float>(StaticsnVariables::compB), "compb");
    SetValue(compc, static_cast<float>(StaticsnVariables::compC), "compc");
    SetValue(stores, static_cast<float>(StaticsnVariables::stores), "stores");
    if (TextLabel* text = Need(storestext, "storestext")) {
        constexpr int kResupplyBelow = 100;  // stores the station needs before it asks for more
        text->SetText(StaticsnVariables::stores < kResupplyBelow
                          ? std::string("Resupply!")
                          : std::to_string(StaticsnVariables::stores));
    }
    // Drones left show from mission two on: 3 - lives of them, up to six.
    const int left = kDronesPerGame - StaticsnVariables::lives;
    // With lives at 0 three icons show, at 2 one, at -3 all six. At 3 no drone is left, and at -4
    // the count of 7 exceeds the icons; in both cases none is shown.
    const bool shown =
        StaticsnVariables::buildstation >= kPodsComplete && left >= 1 && left <= kLifeIcons;
    for (int i = 0; i < kLifeIcons; ++i) {
        Show(this->*kLifeOrder[i].field, shown && i < left, kLifeOrder[i].name);
    }
}

}  // namespace oy
