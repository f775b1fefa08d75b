#pragma once
// The station builder at the build location. BuildButton is the one hand-over of the game: the
// Build button, the construction dock's recycle pod, the autopilot and the test console all call
// it. Each call advances the build stage (0 to 4 in the first mission: three construction pods,
// then the fuel pod), or from stage 4 on books the delivered junk into the component stores,
// saves the progress and pushes the drone away: held still by the stabiliser for 0.3 s, carrying
// nothing from 0.2 s on (for 5 s), then thrusting down for 2 s as if the thrust-down button were
// held. DriftAway is that push away alone, also run when refuelling at the station ends. The
// recycle pod takes its delivery in passing and calls KeepDroneOnCourse to leave out the hold
// and the push.
//
// On scene start the builder makes the build site match the stored progress: a pod animation
// that did not finish is restarted with both station build drones, the finished station and moon
// vehicle are shown, and the construction pod is shown as far as podbuildanime has come. Each
// frame it hides the delivered payload once the drop-off animation has finished (100).
//
// Units: component stores in material units (kStoreFull the most each holds), fuel in the fuel
// pod's units (TankSizes.hpp), times in seconds.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class StandardSatelliteControl;
class StaticsnVariables;

class StandardSpaceStationBuilder : public GameScript {
  public:
    // Scene-supplied.
    ObjectHandle buildbutton;          // hidden after each hand-over
    ObjectHandle spacestationpayload;  // the delivered payload; shown, it starts the drop-off
    // The four pod build animations, one per stage of the first mission.
    ObjectHandle constructionpod3anime;
    ObjectHandle constructionpod2anime;
    ObjectHandle constructionpod1anime;
    ObjectHandle fuelpodanime;
    // Station-side displays of a delivered satellite (three looks), telescope, resupply payload
    // and ministation module.
    ObjectHandle satellite;
    ObjectHandle satellite2;
    ObjectHandle satellite3;
    ObjectHandle telescope;
    ObjectHandle constructionpodpayload;
    ObjectHandle airlock1;
    ObjectHandle airlock2;
    ObjectHandle lab2;
    ObjectHandle lab3;
    ObjectHandle lab4;
    ObjectHandle lab5;
    ObjectHandle hab1;
    ObjectHandle hab2;
    ObjectHandle cmdpod;
    ObjectHandle compod;
    ObjectHandle stoprepod;
    // The finished construction pods in place, and the placeholder payloads around the pod that
    // go one by one as the fuel pod is taken in.
    ObjectHandle pod3inplace;
    ObjectHandle pod2inplace;
    ObjectHandle pod1inplace;
    ObjectHandle dummypayload1;
    ObjectHandle dummypayload2;
    ObjectHandle dummypayload3;
    ObjectHandle dummypayload4;
    ObjectHandle payloaddummyscreen;  // shown when an interrupted pod animation restarts
    ObjectHandle drone1;              // the two station build drones
    ObjectHandle drone2;
    ObjectHandle spacestationfull;
    ObjectHandle moonlanderfull;
    ObjectHandle constructionpodmaster;  // all pods joined
    ObjectHandle radarhighlight;         // switched on by every hand-over
    // Found on creation (and the log, GameScript).
    Ref<DashBoardScript> dashboardscript;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardSatelliteControl> standardsatellitecontrol;

    // The push away: the stabiliser holds the drone kUndockDelay before the carried items go
    // (for kDropOffTime) and kDriftAwayDelay before it lets go and the drone thrusts down for
    // kPushAwayDelay.
    static constexpr double kUndockDelay = 0.2;
    static constexpr double kDriftAwayDelay = 0.3;
    static constexpr double kPushAwayDelay = 2.0;
    static constexpr double kDropOffTime = 5.0;
    // The most each component store holds.
    static constexpr int kStoreFull = 3000;
    // payloaddropanimeint once the drop-off animation has finished.
    static constexpr int kDropOffDone = 100;
    // spacestationanime and moonlanderanime once complete; podbuildanime once the dock is.
    static constexpr int kAssemblyDone = 1000;
    static constexpr int kDockDone = 8;
    // buildstation once station and moon vehicle are complete.
    static constexpr int kEverythingBuilt = 13;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The hand-over of a delivery.
    void BuildButton();
    // The automatic undock: release the stabiliser and thrust down until PushAway.
    void DriftAway();
    // After a hand-over in passing (the construction dock's recycle pod): the drone is neither
    // held nor pushed away but keeps its course, so that it rolls on into the pod; the carried
    // item still goes at the undock.
    void KeepDroneOnCourse();

  private:
    // Books the carried junk or, with nothing carried, a resupply delivery.
    void BookDelivery(StaticsnVariables& board);
    void SaveProgress();
    // The build site as the stored progress has it (scene start).
    void RestartInterruptedPod(int stage);
    void ShowFinishedVehicles(int stage);
    void ShowConstructionPod();

    // Delayed steps.
    void Undock();
    void PushAway();
    void ResetDropOff();
};

}  // namespace oy
