#pragma once
// The drop-off of a delivered payload at the build site: the script on the build site's payload
// object, which the station builder activates at a hand-over. It takes the payload over where the
// drone last carried it, and the two station build drones set it down beside the construction
// pod: the payload's door opens, the drones' markers slide (out and back on the first stage,
// home on the later ones), the payload moves right, then down to `buildsource`, turns to its
// angle, and a placeholder payload is left in its place.
// Finishing sets payloadinposition (the pod stage starts) and payloaddropanimeint 100 (the
// builder hides this object).
//
// Two plays: the first stage (build stage 1) opens the door first, steps 1 to 4; the later stages
// fly the drones to their markers first and open the door last, steps 0 to 4. Every movement is
// one step per frame tick of AnimationController::animationspeed world units or
// animationrotation degrees. A missing scene part is reported once and the step that needs it
// counts as done, so the drop-off still finishes and the build goes on. The same object serves
// every delivery: each activation shuts the door again before the play begins.

#include <optional>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class Payloaddropoffanime : public Script {
  public:
    // Scene-supplied.
    ObjectHandle payload;      // the payload being set down
    ObjectHandle payloaddoor;  // its door, opened by moving it along its own up axis
    ObjectHandle drone1;       // the two station build drones
    ObjectHandle drone2;
    // The placeholder payloads left at the pod, one per build stage 1 to 4.
    ObjectHandle dummypayload1;
    ObjectHandle dummypayload2;
    ObjectHandle dummypayload3;
    ObjectHandle dummypayload4;
    ObjectHandle buildsource;  // the payload's final position and rotation
    // The markers the drones ride on; they slide along their own axes.
    ObjectHandle drone1pos;
    ObjectHandle drone2pos;
    Ref<StaticsnVariables> staticsnvariables;  // found on each activation

    // State of the play.
    bool beginanimationscene = false;
    int beginanimationsceneint = 0;
    int buildcounter = 0;  // the step
    int drone1position = 0;
    int drone2position = 0;

    // Which play runs (AnimationController::payloaddropanimeint).
    static constexpr int kFirstStage = 1;
    static constexpr int kLaterStages = 2;
    static constexpr int kFinished = 100;
    // drone1position / drone2position once that drone has reached its marker.
    static constexpr int kArrived = 5;
    // Local x of the door when it stands open, and of drone1pos with the markers slid out and
    // back home: the scene's payload model is laid out for these.
    static constexpr float kDoorOpenX = -1.4f;
    static constexpr float kMarkersOutX = -3.2f;
    static constexpr float kMarkersHomeX = 0.0f;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

  private:
    void FirstStageStep();
    void LaterStageStep();
    void Finish();

    // Each "...Step" makes one frame's move and returns true, or returns false once there is
    // nothing left to do (or the part it needs is missing).
    bool OpenDoorStep();
    bool SlideMarkersStep(bool out);  // out, or back home
    bool SetDownStep();               // right to buildsource, then down to it
    // With the drones on their markers: the markers home, then the payload set down.
    bool BringDownStep();
    bool TurnStep();
    bool FlyToMarkerStep(const ObjectHandle& drone, const char* droneName,
                         const ObjectHandle& marker, const char* markerName);
    // Puts each drone on its marker.
    void RideMarkers();
    // Shows a placeholder payload with the payload's position and rotation.
    void LeavePlaceholder(const ObjectHandle& dummy, const char* what);

    // Where the door stands shut, taken at the first activation.
    std::optional<Vec3> doorclosed_;
};

}  // namespace oy
