/*
 * Turns one trigger contact into a docking or a capture. OnTriggerContact offers the touched
 * object to the rule families in turn, and the first that recognises its tag ends the search. The
 * tables below tie a tag or name to member pointers, so a family finds its row and then runs the
 * same steps for every row. Junk goes through CarryJunk, and the speed is judged after the
 * capture, so a rough contact still counts. Later steps run through Schedule, and owedsatellites_
 * carries each satellite's number from its capture to its replacement.
 */
#include "station/CommandModDockingScript.hpp"

#include <string>
#include <string_view>

#include "dashboard/DashBoardScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "launch/CameraScript.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

using S = StaticsnVariables;
using J = StandardSatelliteControl;
using D = CommandModDockingScript;

namespace {

// The three satellite looks: the picture shown on the drone and the flag set for each tag.
struct SatelliteLook {
    std::string_view tag;
    // A pointer to a member, not an object: CaptureSatellite applies it to its own instance with
    // `this->*`, so the table can be shared and constant.
    ObjectHandle D::*picture;
    const char* what;
    bool S::*flag;
};
const SatelliteLook kSatelliteLooks[] = {
    {tag::kSatellite, &D::satellite, "satellite", &S::satpayload},
    {tag::kSatellite2, &D::satellite2, "satellite2", &S::satpayload2},
    {tag::kSatellite3, &D::satellite3, "satellite3", &S::satpayload3},
};

// The two telescopes, by the name of the captured one.
struct TelescopeEntry {
    std::string_view name;
    int targetnumber;  // its position pair in the junk field
    // Points at the junk field's static state, which is set to 1 beside the value passed to
    // `store`.
    int* state;
    void (*store)(std::int32_t);
    const char* text;
};
const TelescopeEntry kTelescopes[] = {
    {"telescope1", target::kTelescope1, &J::telescopestate1, &PlayerPrefsManager::SetTelescope1,
     "telescope1 captured"},
    {"telescope2", target::kTelescope2, &J::telescopestate2, &PlayerPrefsManager::SetTelescope2,
     "telescope2 captured"},
};

constexpr int kMinistationSalvaged = 100;  // the progress once the last module is taken

// The ministation's modules: the picture shown on the drone, its flag, the ministation's
// progress once it is taken (100: fully salvaged) and the capture line.
struct Module {
    std::string_view tag;
    ObjectHandle D::*picture;
    const char* what;
    bool S::*flag;
    int state;
    const char* text;
};
const Module kModules[] = {
    {tag::kAirlock1, &D::airlock1, "airlock1", &S::airlock1pod, 1, "Airlock1 captured"},
    {tag::kLab2, &D::lab2, "lab2", &S::lab2pod, 2, "Lab2 captured"},
    {tag::kHab1, &D::hab1, "hab1", &S::hab1pod, 3, "Hab1 captured"},
    {tag::kLab4, &D::lab4, "lab4", &S::lab4pod, 4, "Lab4 captured"},
    {tag::kHab2, &D::hab2, "hab2", &S::hab2pod, 5, "Hab2 captured"},
    {tag::kLab3, &D::lab3, "lab3", &S::lab3pod, 6, "Lab3 captured"},
    {tag::kCmdModPod, &D::cmdpod, "cmdpod", &S::cmdpod, 7, "Command Pod captured"},
    {tag::kCommPod, &D::commpod, "commpod", &S::commpod, 8, "Communications Pod captured"},
    {tag::kLab5, &D::lab5, "lab5", &S::lab5pod, 9, "Lab5 captured"},
    {tag::kStorePod, &D::storepod, "storepod", &S::storepod, 10, "Storepod captured"},
    {tag::kAirlock2, &D::airlock2, "airlock2", &S::airlock2pod, kMinistationSalvaged,
     "Airlock2 captured"},
};

constexpr const char* kDamageLine = "Collision, damage detected";

// The number N of a satellite named "satellite1" to "satellite10", or 0 for any other name.
int SatelliteNumber(std::string_view objectName) {
    // The whole name must match, so a longer or altered name gives 0. Zero is free to mean "none"
    // because the numbers start at 1.
    for (int n = 1; n <= target::kSatellites; ++n) {
        if (objectName == name::Satellite(n)) return n;
    }
    return 0;
}

// A piece of junk out of orbit: its published position becomes (0, 0).
void ClearPosition(int targetnumber) {
    // A number without a position pair gives null, and then nothing is written.
    if (const J::Coordinates* at = J::ForTarget(targetnumber)) {
        *at->x = 0;
        *at->y = 0;
    }
}

}  // namespace

void CommandModDockingScript::OnCreate() {
    // The base class goes first: it finds the log that the handlers below write to.
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    satellitecontrol = FindScript<StandardSatelliteControl>();
    dashboardscript = FindScript<DashBoardScript>();
    camerascript = FindScript<CameraScript>();
    standardtaskscript = FindScript<StandardTaskScript>();
}

void CommandModDockingScript::OnTriggerContact(SceneObject& other) {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // Without the blackboard no rule is tried, so the touched object stays as it was.
    if (!board) return;
    // One contact, one rule family: the first whose tag matches.
    if (DockPayload(other, *board) || CaptureSatellite(other, *board) ||
        CaptureTelescope(other, *board) || CaptureModule(other, *board) || FuelUp(other, *board)) {
        return;
    }
    // Last in the chain, so its result is not needed: an object with none of the known tags falls
    // through here without effect.
    DockMoonVehicle(other, *board);
}

// ---- The rule families -----------------------------------------------------------------------

bool CommandModDockingScript::DockPayload(SceneObject& other, StaticsnVariables& board) {
    if (!other.CompareTag(tag::kPayloadDockBox)) return false;
    Show(payload, true, "payload");
    // The tag sits on the dock box, while the payload itself is the box's parent. It is only
    // deactivated here, unlike captured satellites and telescopes, which are destroyed.
    if (SceneObject* lifted = Need(other.transform.Parent(), "parent of the payload's dock box")) {
        lifted->SetActive(false);
    }
    Log().CommandModUpdate("Payload docked successfully");
    PlayAtBox(dock, kDockVolume, "dock");
    // Success is declared only while a rendezvous is pending. Clearing the flag keeps a later
    // contact from declaring it again.
    if (board.rendezvous) {
        board.launchsuccess = true;
        board.rendezvous = false;
    }
    return true;
}

bool CommandModDockingScript::CaptureSatellite(SceneObject& other, StaticsnVariables& board) {
    const SatelliteLook* look = nullptr;
    for (const SatelliteLook& candidate : kSatelliteLooks) {
        if (other.CompareTag(candidate.tag)) look = &candidate;
    }
    if (!look) return false;
    // Runs before the name is examined, so a satellite with an unlisted name, or with no parent at
    // all, still shows its picture, sets its flags and turns the target to the station.
    CarryJunk(this->*look->picture, look->what, look->flag, board);

    SceneObject* captured = other.transform.Parent();
    // The number comes from the parent's name, so it is read before that parent is destroyed.
    const int number = captured ? SatelliteNumber(captured->Name()) : 0;
    if (captured) GetScene().Destroy(*captured);
    // A satellite under another name leaves the scene and nothing else: no line, no
    // replacement, no window.
    if (number == 0) return true;
    // Satellite 3, for example, has target number 4 + 3 - 1 = 6, and it is that pair which becomes
    // (0, 0).
    ClearPosition(target::Satellite(number));
    // Queued before the delayed step is scheduled, because that step takes its number from the
    // front. Captures of 4 and then 7 leave 4, 7 in the queue, so 4 is replaced first.
    owedsatellites_.push_back(number);
    Schedule("RetractPanels", kRetractDelay, &CommandModDockingScript::RetractPanels);
    J::counter = number;
    Log().CommandModUpdate("Satellite " + std::to_string(number) + " captured");
    DamageUnlessInside(kSatelliteWindow);
    return true;
}

bool CommandModDockingScript::CaptureTelescope(SceneObject& other, StaticsnVariables& board) {
    if (!other.CompareTag(tag::kTelescope)) return false;
    CarryJunk(telescope, "telescope", &S::telpayload, board);

    SceneObject* captured = other.transform.Parent();
    const TelescopeEntry* which = nullptr;
    for (const TelescopeEntry& entry : kTelescopes) {
        // With no parent no entry can match, and the method ends below after the picture and flags
        // are set.
        if (captured && captured->Name() == entry.name) which = &entry;
    }
    if (captured) GetScene().Destroy(*captured);
    if (!which) return true;  // another name: removed, nothing more
    ClearPosition(which->targetnumber);
    // Telescopes use their own delayed step: it folds the panels but asks for no replacement and
    // leaves owedsatellites_ alone.
    Schedule("RetractTelescopePanels", kRetractDelay,
             &CommandModDockingScript::RetractTelescopePanels);
    // The stored value and the junk field's running state are written together and must agree.
    which->store(1);
    *which->state = 1;
    Log().CommandModUpdate(which->text);
    DamageUnlessInside(kTelescopeWindow);
    return true;
}

bool CommandModDockingScript::CaptureModule(SceneObject& other, StaticsnVariables& board) {
    const Module* module = nullptr;
    for (const Module& candidate : kModules) {
        if (other.CompareTag(candidate.tag)) module = &candidate;
    }
    if (!module) return false;
    DriftAway();
    // A module carries the tag itself, so the touched object is switched off, not its parent as
    // with satellites.
    other.SetActive(false);
    // The progress is assigned from the row, not counted up: taking Lab4 gives 4 whatever was
    // there before. The running value and the stored one get the same number.
    S::ministationstateint = module->state;
    PlayerPrefsManager::SetMinistation(module->state);
    Log().CommandModUpdate(module->text);
    // Only the Airlock2 row holds 100, so the break-up flag and the cleared ministation position
    // depend on that one capture, not on how many modules were taken.
    if (module->state == kMinistationSalvaged) {
        board.ministationbreakup = true;
        ClearPosition(target::kMinistation);
        Log().CommandModUpdate("Ministation Salvaged");
    }
    CarryJunk(this->*module->picture, module->what, module->flag, board);
    DamageUnlessInside(kModuleWindow);
    return true;
}

bool CommandModDockingScript::FuelUp(const SceneObject& other, StaticsnVariables& board) {
    if (!other.CompareTag(tag::kStationFuelUp)) return false;
    // Set before the speed is judged, so a contact that costs a point of damage still starts the
    // refuelling.
    board.stationfuelup = true;
    Log().CommandModUpdate("CommandMod refueling");
    PlayAtBox(dock, kDockVolume, "dock");
    DamageUnlessInside(kFuelPortWindow);
    return true;
}

bool CommandModDockingScript::DockMoonVehicle(const SceneObject& other, StaticsnVariables& board) {
    if (!other.CompareTag(tag::kMoonVehicleDockBox)) return false;
    board.landerdocked = true;
    S::damageindicator = 10;  // the moon vehicle starts intact
    board.camerafocus = focus::kLander;
    if (CameraScript* camera = Need(camerascript, "CameraScript")) {
        camera->FourRotate();
        camera->ThreeButton();
    }
    if (StandardTaskScript* tasks = Need(standardtaskscript, "StandardTaskScript")) {
        tasks->LanderDocked();
    }
    PlayAtBox(dock, kDockVolume, "dock");
    // The moon vehicle flies on; the drone is done.
    if (SceneObject* drone = Need(OwnTransform().Parent(), "drone (the docking box's parent)")) {
        GetScene().Destroy(*drone);
    }
    if (!InsideWindow(kMoonVehicleWindow)) {
        // Has to come after the reset to 10 above, which would otherwise wipe out the penalty. At
        // a horizontal speed of 1.5 the indicator ends at 10 - 10 = 0; at 0.5, with a gentle
        // vertical speed, it stays at 10.
        S::damageindicator -= kMoonVehicleOverspeed;
        PlayAtBox(boink, kBoinkVolume, "boink");
        Log().CommandModUpdate(kDamageLine);
    }
    return true;
}

void CommandModDockingScript::CarryJunk(const ObjectHandle& picture, const char* what,
                                        bool StaticsnVariables::*flag, StaticsnVariables& board) {
    Show(picture, true, what);
    board.*flag = true;
    // Shared by every kind of junk, while `flag` tells which kind it is.
    // StandardConstructionDockCollider clears this one when the junk is handed over.
    board.satellitepayload = true;
    S::dashindicatortarget = target::kStation;  // the drone heads for the station next
    PlayAtBox(dock, kDockVolume, "dock");
}

// ---- Delayed steps ---------------------------------------------------------------------------

void CommandModDockingScript::DriftAway() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownDownButton();
    }
    // This schedules the release of the button pressed above, so press and release must stay
    // paired or the thrust would go on.
    Schedule("PushAway", kPushAwayDelay, &CommandModDockingScript::PushAway);
    Log().CommandModUpdate("Auto dock sequence triggered");
}

void CommandModDockingScript::PushAway() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownUpButton();
    }
    Log().CommandModUpdate("Auto dock sequence complete");
}

void CommandModDockingScript::RetractPanels() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // The panels fold in at this moment in both cases; the autopilot delays only the replacement
    // satellite.
    board->retract = true;
    // Read when the step runs, 2 s after the capture, so switching the autopilot in between
    // changes the path. Under the autopilot the replacement comes 2 + 30 = 32 s after the capture,
    // otherwise at 2 s.
    if (board->autopilononoff) {
        Schedule("TriggerSatInstantion", kAutopilotRefillDelay,
                 &CommandModDockingScript::TriggerSatInstantion);
        return;
    }
    ReplaceCapturedSatellite();
    Log().CommandModUpdate("Initiate panel retraction");
}

void CommandModDockingScript::TriggerSatInstantion() {
    ReplaceCapturedSatellite();
    Log().CommandModUpdate("Aquire New Satellite");
}

void CommandModDockingScript::ReplaceCapturedSatellite() {
    // The junk field replaces satellite `counter`: give it back the number of this capture, in
    // case a later capture has overwritten it meanwhile.
    if (!owedsatellites_.empty()) {
        // The number must be in `counter` before the junk field is called below. With an empty
        // queue `counter` keeps its present value and the call is still made.
        J::counter = owedsatellites_.front();
        owedsatellites_.pop_front();
    }
    if (StandardSatelliteControl* field = Need(satellitecontrol, "StandardSatelliteControl")) {
        field->MidGameSatelliteInstantiation();
    }
}

void CommandModDockingScript::RetractTelescopePanels() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->retract = true;
    }
    Log().CommandModUpdate("Initiate panel retraction");
}

// ---- Helpers ---------------------------------------------------------------------------------

bool CommandModDockingScript::InsideWindow(float horizontal) {
    // Both limits are strict: with a horizontal limit of 6, a speed of 5.9 passes and exactly 6
    // does not. Both components must pass, so a vertical speed of 1 fails however slow the drone
    // is sideways.
    return S::cmdmodxvelocity > -horizontal && S::cmdmodxvelocity < horizontal &&
           S::cmdmodyvelocity > -kVerticalWindow && S::cmdmodyvelocity < kVerticalWindow;
}

void CommandModDockingScript::DamageUnlessInside(float horizontal) {
    if (InsideWindow(horizontal)) return;
    --S::damageindicator;
    PlayAtBox(boink, kBoinkVolume, "boink");
    Log().CommandModUpdate(kDamageLine);
}

void CommandModDockingScript::PlayAtBox(const Ref<AudioSource>& sound, float volume,
                                        const char* what) {
    const AudioSource* source = Need(sound, what);
    if (!source) return;
    // Only the clip is taken from the source; the shared mixer plays it at the docking box with
    // the volume given here. A missing source or clip means silence and does not stop the docking.
    if (const AudioClip* clip = Need(source->Clip(), std::string(what) + " clip")) {
        AudioMixer::Shared().PlayOneShotAt(*clip, OwnTransform().Position(), volume);
    }
}

}  // namespace oy
