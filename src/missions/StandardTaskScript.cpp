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

void StandardTaskScript::LanderDocked() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->allbuttondisabled = true;
    }
    Show(popupmission, true, "popupmission");
    DockingStep(kCommencing, false);
    Schedule("LanderDocked1", kDockingStepDelay, &StandardTaskScript::LanderDocked1);
}

void StandardTaskScript::LanderDocked1() {
    DockingStep(kAirlock, false);
    Schedule("LanderDocked2", kDockingStepDelay, &StandardTaskScript::LanderDocked2);
}

void StandardTaskScript::LanderDocked2() {
    DockingStep(kSystemsCheck, false);
    Schedule("LanderDocked3", kDockingStepDelay, &StandardTaskScript::LanderDocked3);
}

void StandardTaskScript::LanderDocked3() {
    DockingStep(kSynchronised, false);
    Schedule("LanderDocked4", kDockingStepDelay, &StandardTaskScript::LanderDocked4);
}

void StandardTaskScript::LanderDocked4() {
    DockingStep(kTransferred, true);
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->allbuttondisabled = false;
    }
    Schedule("LanderDocked5", kDockingStepDelay, &StandardTaskScript::LanderDocked5);
}

void StandardTaskScript::LanderDocked5() {
    PopupMissionClose();
}

void StandardTaskScript::DockingStep(const char* text, bool closable) {
    if (TextLabel* label = Need(popmissiontext, "popmissiontext")) label->SetText(text);
    Play(beep, "beep");
    SetInteractable(popupclosebutton, closable, "popupclosebutton");
}

void StandardTaskScript::PopupMissionClose() {
    Play(beep, "beep");
    Show(popupmission, false, "popupmission");
}

}  // namespace oy
