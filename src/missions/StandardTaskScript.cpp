#include "missions/StandardTaskScript.hpp"

#include "launch/CameraScript.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

const ClassValues StandardTaskScript::classValues{"StandardTaskScript",
                                                  {{"mainmenupanel", &mainmenupanel}}};

void StandardTaskScript::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    camerascript = FindScript<CameraScript>();
}

void StandardTaskScript::OnStart() {
    // Every scene starts with the menu panel closed.
    mainmenupanel = false;
}

void StandardTaskScript::EnableRadar() {
    if (mainmenupanel) {
        DebugLog::Write("here");
        return;
    }
    Play(beep, "beep");
    Log().MissionControlUpdate("Radard on/off toggle switch");
    const bool open = radartoggle == 0;
    Show(largeradar, open, "largeradar");
    Show(radarpanel, open, "radarpanel");
    radartoggle = open ? 1 : 0;
    if (open) {
        if (CameraScript* camera = Need(camerascript, "CameraScript")) camera->TwoButton();
    }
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
constexpr const char* kTransferred =
    "Drone control confirms transfer complete, releasing controls, we are go for moon landing "
    "\n\r \n\r";

}  // namespace

// The steps after the first, a second apart: the text each shows, whether the close button
// works again, and the step that follows it.
struct StandardTaskScript::DockingStepEntry {
    const char* text;
    bool closable;
    const char* next;
    void (StandardTaskScript::*nextstep)();
};
const StandardTaskScript::DockingStepEntry StandardTaskScript::kDockingSteps[] = {
    {kAirlock, false, "LanderDocked2", &StandardTaskScript::LanderDocked2},
    {kSystemsCheck, false, "LanderDocked3", &StandardTaskScript::LanderDocked3},
    {kSynchronised, false, "LanderDocked4", &StandardTaskScript::LanderDocked4},
    {kTransferred, true, "LanderDocked5", &StandardTaskScript::LanderDocked5},
};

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
    SetButtonsLocked(false);  // the controls are handed over
}

void StandardTaskScript::LanderDocked5() {
    PopupMissionClose();
}

void StandardTaskScript::DockingStep(int index) {
    const DockingStepEntry& step = kDockingSteps[index];
    ShowDockingText(step.text, step.closable);
    Schedule(step.next, kDockingStepDelay, step.nextstep);
}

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

void StandardTaskScript::PopupMissionClose() {
    Play(beep, "beep");
    Show(popupmission, false, "popupmission");
}

}  // namespace oy
