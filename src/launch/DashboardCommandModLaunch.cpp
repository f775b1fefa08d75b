/*
 * Launches drones from the station's bays or its store pod. The drone state string is the source
 * for the bay display: it is unpacked into per-bay flags, which decide what the panel offers and
 * what the autopilot picks. A bay launch needs a selection first, while a store-pod launch is
 * prepared over many frames by the frame update before its button is released. Both end in the
 * same launch call, which creates the drone, holds the docking triggers off and starts the push
 * away.
 */
#include "launch/DashboardCommandModLaunch.hpp"

#include <cctype>
#include <string>

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Shape.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "state/AnimationController.hpp"
#include "state/DroneStateString.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

namespace oy {

using S = StaticsnVariables;

namespace {
constexpr int kStationComplete = 1000;  // spacestationanime of the finished station
constexpr int kAllowance = 3;           // drones a player has: 3 - lives are left
}  // namespace

void DashboardCommandModLaunch::OnStart() {
    dronenumber = 0;
    SetInteractable(launcbutton, false, "launcbutton");
    staticsnvariables = FindScript<S>();
    gamemanagerscript = FindScript<StandardGameManager>();
    SetValue(stores, 0, "stores");
    storepodlaunch = 0;
    PanelStateStatic();
}

// Unpacks the string into the Stated flags and refreshes the buttons from them. A string of the
// wrong length changes nothing. With "101000" two drones are parked, so at lives = 0 the
// construction pod is offered (2 < 3), and at lives = 1 it is not (2 < 2 fails).
void DashboardCommandModLaunch::PanelStateStatic() {
    const std::string& state = S::dronestate;
    if (state.size() != kBays) {
        DebugLog::Write("issue here " + std::to_string(state.size()));
        return;
    }
    int parked = 0;
    for (int n = 1; n <= kBays; ++n) {
        // The cast matters because std::isdigit is undefined for negative char values. A character
        // that is no digit counts as an empty bay.
        const unsigned char c = static_cast<unsigned char>(state[static_cast<std::size_t>(n - 1)]);
        const int value = std::isdigit(c) ? c - '0' : 0;
        DroneStateString::Stated(n) = value;
        parked += value;
    }
    SetInteractable(conpodlaunch, parked < kAllowance - S::lives, "conpodlaunch");
    for (int n = 1; n <= kBays; ++n) {
        const bool shown = DroneStateString::Stated(n) == 1;
        Show(dummy[static_cast<std::size_t>(n - 1)], shown, "dummy");
        SetInteractable(moduleselectors[static_cast<std::size_t>(n - 1)], shown, "moduleselectors");
    }
}

// Must come before a bay launch, since DroneLaunch takes the bay from dronenumber. Numbers outside
// 1 to 6 are ignored, which also keeps the array index in range.
void DashboardCommandModLaunch::Select(int bay) {
    if (bay < 1 || bay > kBays) return;
    if (const SceneObject* place = Need(dummy[static_cast<std::size_t>(bay - 1)], "dummy")) {
        const Vec3 at = place->transform.Position();
        S::cmdmodx = at.x;
        S::cmdmody = at.y;
    }
    SetInteractable(launcbutton, true, "launcbutton");
    dronenumber = bay;
}

// Finishes whichever launch is prepared: storepodlaunch = 1 means the store pod, otherwise the bay
// in dronenumber. The dummy supplies the new drone's place and angle and is hidden once the drone
// has been created.
void DashboardCommandModLaunch::DroneLaunch() {
    if (storepodlaunch == 1) {
        storepodlaunch = 0;
        CreateDroneAt(storepoddummy, "storepoddummy");
        Show(storepoddummy, false, "storepoddummy");
        SetValue(stores, 0, "stores");
        Show(launchpanel, false, "launchpanel");
        // The new drone's nose starts at the store pod's trigger, and the 3 s the docking set
        // free are long past after the loading: without this it would be taken straight back in
        // and load the station's stores a second time.
        DisableColliders();
    } else {
        S::damageindicator = 10;
        if (dronenumber >= 1 && dronenumber <= kBays) {
            // The flag and the string are cleared together; if the string kept its '1', the next
            // PanelStateStatic would show the launched drone as parked again.
            DroneStateString::Stated(dronenumber) = 0;
            SetDroneStateString(dronenumber);
            const ObjectHandle& place = dummy[static_cast<std::size_t>(dronenumber - 1)];
            CreateDroneAt(place, "dummy");
            Show(place, false, "dummy");
        }
        Show(launchpanel, false, "launchpanel");
        DisableColliders();
        S::navigationalThrustersfuel = tank::kThrusters;
        S::multilandermainenginefuel = tank::kMainEngine;
    }
    Pushaway();
    // Undoes the lock that LaunchFromStorePod put on the bay buttons. The next PanelStateStatic
    // limits them to occupied bays again.
    SetSelectors(true);
    SetInteractable(launcbutton, false, "launcbutton");
}

void DashboardCommandModLaunch::CreateDroneAt(const ObjectHandle& place, const char* what) {
    const SceneObject* at = Need(place, what);
    if (!at || !Needs(cmdmod, "cmdmod")) return;
    GetScene().Create(cmdmod, at->transform.Position(), at->transform.Angle());
}

void DashboardCommandModLaunch::SetDroneStateString(int bay) {
    DroneStateString::SetBay(bay, '0');
}

void DashboardCommandModLaunch::LaunchFromStorePod() {
    SetInteractable(launcbutton, false, "launcbutton");
    storepodlaunch = 1;
    if (const SceneObject* place = Need(storepoddummy, "storepoddummy")) {
        const Vec3 at = place->transform.Position();
        S::cmdmodx = at.x;
        S::cmdmody = at.y;
    }
    // Selecting a bay would switch the launch button on and move the published drone position, so
    // the bay buttons are locked until the launch.
    SetSelectors(false);
    DisableColliders();
    Show(launchpanel, true, "launchpanel");
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->stationfuelup = true;
}

void DashboardCommandModLaunch::OnFrame() {
    if (storepodlaunch != 1) return;
    // One store a frame while the station keeps at least a drone's load; the check is made
    // every frame, so the transfer also stops once the station falls below it.
    if (S::stores >= kDroneStores) {
        // From a station holding 250, 100 frames move 100 stores and leave 150. From 120, 21
        // stores move, and at 99 the outer check ends the transfer with a part load.
        if (ValueOf(stores, "stores") < kDroneStores) {
            SetValue(stores, ValueOf(stores, "stores") + 1, "stores");
            --S::stores;
            return;
        }
        PlayerPrefsManager::SetStationStores(S::stores);
    }
    const S* board = Need(staticsnvariables, "StaticsnVariables");
    // Reached only in frames that move no store, so the button waits for both the loading and the
    // end of the refuelling.
    if (board && !board->stationfuelup) SetInteractable(launcbutton, true, "launcbutton");
}

// Sets no timer for the docking triggers: they go off with the panel's opening and come back
// through DeActivateLaunchPanel or the timer a launch starts.
void DashboardCommandModLaunch::ActivateLaunchPanel() {
    PanelStateStatic();
    Show(launchpanel, true, "launchpanel");
    dronenumber = 0;
    SwitchColliders(false);
}

void DashboardCommandModLaunch::DeActivateLaunchPanel() {
    Show(launchpanel, false, "launchpanel");
    SwitchColliders(true);
}

void DashboardCommandModLaunch::LaunchpadLaunch() {
    S::startselector = 0;
    // Drops pending calls such as EnableColliders and PushawayComplete before the scene is
    // replaced.
    CancelScheduled();
    LoadScene(scene::kGame);
}

void DashboardCommandModLaunch::ConstructionPodLaunch() {
    if (StandardGameManager* manager = Need(gamemanagerscript, "StandardGameManager")) {
        manager->LaunchfromPod();
    }
}

void DashboardCommandModLaunch::AutopilotLaunch() {
    if (AnimationController::spacestationanime != kStationComplete) return;
    // A drone already out (the one the rocket brought up from the pad) is the one to fly on:
    // launching another would leave two drones, one flown and the other drifting.
    if (Find(name::kDrone)) return;
    if (S::dronestate == "000000") {
        DebugLog::Write("No docked mods left, launch from pod");
        ConstructionPodLaunch();
        return;
    }
    // Takes the lowest flagged bay: "001010" launches from bay 3. Select runs first because it
    // sets the bay number and the position the camera follows.
    for (int n = 1; n <= kBays; ++n) {
        if (DroneStateString::Stated(n) != 1) continue;
        Select(n);
        DroneLaunch();
        return;
    }
}

void DashboardCommandModLaunch::DisableColliders() {
    SwitchColliders(false);
    Schedule("EnableColliders", kCollidersOff, &DashboardCommandModLaunch::EnableColliders);
}

void DashboardCommandModLaunch::EnableColliders() {
    SwitchColliders(true);
}

void DashboardCommandModLaunch::SwitchColliders(bool on) {
    for (const Ref<Shape>& trigger : dockingcolliders) {
        if (Shape* shape = Need(trigger, "dockingcolliders")) shape->SetEnabled(on);
    }
}

// Holds the down-thrust flag until the scheduled PushawayComplete clears it; without that call the
// flag would stay set.
void DashboardCommandModLaunch::Pushaway() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->navthrustdown = true;
    Schedule("PushawayComplete", kPushSeconds, &DashboardCommandModLaunch::PushawayComplete);
}

void DashboardCommandModLaunch::PushawayComplete() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->navthrustdown = false;
}

void DashboardCommandModLaunch::SetSelectors(bool interactable) {
    for (const Ref<Button>& button : moduleselectors) {
        SetInteractable(button, interactable, "moduleselectors");
    }
}

}  // namespace oy
