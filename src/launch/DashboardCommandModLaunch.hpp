#pragma once
// The space launch panel: with the station complete a drone is launched from one of the six
// station bays or from the store pod instead of from the Earth pad. The panel shows the bays as
// the drone state string says (a parked drone and a usable button for each "1"), lets the player
// select a bay and launch its drone, prepares a launch from the store pod (the drone is refuelled
// by the station's fuel supply while up to 100 stores move into it, one a frame, as long as the
// station holds at least 100), offers a new drone from the construction pod while the player has
// more drones left than are parked, and goes back to a pad launch.
//
// A launch creates the drone at the parked dummy's place and turn, fills its tanks (a bay launch;
// the store pod's drone was refuelled there), switches the station's docking triggers off for
// 3 s so the new drone is not taken straight back in, and pushes it away from the station with
// its down thrusters for 0.5 s. The camera follows the drone's published position, which a bay
// selection sets to the bay so the player sees it. AutopilotLaunch launches the lowest parked
// drone, or one from the construction pod when no bay holds one.
//
// The script must not sit on `launchpanel` or below it: it hides the panel and keeps ticking.

#include <array>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Template.hpp"
#include "state/GameScript.hpp"

namespace oy {

class Button;
class Shape;
class Slider;
class StandardGameManager;
class StaticsnVariables;

class DashboardCommandModLaunch : public GameScript {
  public:
    static constexpr int kBays = 6;
    // Scene-supplied.
    std::array<ObjectHandle, kBays> dummy;  // the parked drones of bays 1 to 6 (launch points)
    ObjectHandle storepoddummy;             // the drone parked at the store pod
    Template cmdmod;                        // the drone a launch creates
    ObjectHandle launchpanel;
    Ref<Button> launcbutton;
    std::array<Ref<Button>, kBays> moduleselectors;  // the buttons one to six
    int dronenumber = 0;                             // the selected bay, 0 for none
    std::vector<Ref<Shape>> dockingcolliders;        // the bays' and the store pod's triggers
    int storepodlaunch = 0;                          // 1 while a store-pod launch is prepared
    Ref<Slider> stores;                              // stores loaded into the drone, 0 to 100
    ObjectHandle resupplyanimation;                  // not used here
    Ref<Button> conpodlaunch;
    Ref<Button> padlaunch;
    // Found at scene start.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardGameManager> gamemanagerscript;

    static constexpr int kDroneStores = 100;     // what a drone carries from the store pod
    static constexpr double kCollidersOff = 3;   // seconds: the new drone gets clear of the bay
    static constexpr double kPushSeconds = 0.5;  // the down thrusters' push away from the bay

    void OnStart() override;
    void OnFrame() override;

    // Bay selection buttons.
    void One() { Select(1); }
    void Two() { Select(2); }
    void Three() { Select(3); }
    void Four() { Select(4); }
    void Five() { Select(5); }
    void Six() { Select(6); }
    void Select(int bay);
    void DroneLaunch();
    void LaunchFromStorePod();
    void ActivateLaunchPanel();
    void DeActivateLaunchPanel();
    // The bays from the drone state string; the construction-pod launch by the drones left.
    void PanelStateStatic();
    // The next game starts on the Earth pad.
    void LaunchpadLaunch();
    void AutopilotLaunch();
    // The construction-pod button: the game manager's fresh drone at the construction pod.
    void ConstructionPodLaunch();

  private:
    void DisableColliders();
    void EnableColliders();
    void SwitchColliders(bool on);
    void Pushaway();
    void PushawayComplete();
    void SetDroneStateString(int bay);
    void SetSelectors(bool interactable);
    void CreateDroneAt(const ObjectHandle& place, const char* what);
};

}  // namespace oy
