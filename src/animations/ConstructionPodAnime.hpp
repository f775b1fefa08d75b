#pragma once
// One stage of the construction pod beside the build location, assembled by the two station
// build drones once the stage's delivery has been set down (payloadinposition with
// payloadinpositionint 1). Each drone carries its list of parts one by one from the stock to
// their markers and flies home; when both are done the pod under construction gives way to the
// finished stage as scenery and the drones push the delivered payload to its resting place.
// The four stage scripts differ only in their stage table (PodStage) and, for the fuel pod, in
// what follows; this class does the common work.
//
// Units: every move is one step a frame tick of AnimationController::animationspeed world units
// along a world axis, every turn animationrotation degrees about the screen axis, every scale
// step kScaleStep. A part's marker (a scene object named "stat" + the part's name) holds the
// part's final position, rotation and local scale; markers share their parts' parent.
//
// Drone steps (drone1counter, drone2counter): 0 before the start, 1 placing a part, 10 flying
// home, 100 done. The build state is the index of the part the drone handles.

#include <string>
#include <string_view>
#include <vector>

#include "animations/PartCarrying.hpp"
#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

// What sets one stage apart: when it runs, what each drone places, and which way each drone
// is off its home rotation when it has to turn back (the z component of its rotation
// quaternion above, or below, its home marker's).
struct PodStage {
    int animator;      // runs while AnimationController::animator is this
    int buildstation;  // and StaticsnVariables::buildstation is at least this
    std::vector<std::string_view> drone1parts;
    std::vector<std::string_view> drone2parts;
    bool drone1turnsabove;
    bool drone2turnsabove;
    int completion;  // podbuildanime and animator recorded when the stage is done
};

class ConstructionPodAnime : public Script {
  public:
    // Scene parts: each drone's parts in the order of its list and their markers (BindParts
    // fills both by name), the drones and their home markers, the stage's delivered payload and
    // its resting object, the payload picture used when a stage is restarted, the pod under
    // construction and the finished stage as scenery.
    std::vector<ObjectHandle> drone1parts;
    std::vector<ObjectHandle> drone1markers;
    std::vector<ObjectHandle> drone2parts;
    std::vector<ObjectHandle> drone2markers;
    ObjectHandle drone1;
    ObjectHandle drone2;
    ObjectHandle dronepos1;
    ObjectHandle dronepos2;
    ObjectHandle dummypayload;
    ObjectHandle dummypayloadrest;
    ObjectHandle screenpayload;
    ObjectHandle podmover;
    ObjectHandle podinplace;

    // Set by the script: the part each drone handles and its marker, the drones' steps and
    // part indices.
    ObjectHandle drone1targetsource;
    ObjectHandle drone1targetdestination;
    ObjectHandle drone2targetsource;
    ObjectHandle drone2targetdestination;
    int drone1counter = 0;
    int drone2counter = 0;
    int drone1buildstate = 0;
    int drone2buildstate = 0;

    // A part grows to its marker's scale by this much a frame, x first, then y.
    static constexpr float kScaleStep = 0.005f;
    static constexpr int kPlacing = 1;
    static constexpr int kReturning = 10;
    static constexpr int kDone = 100;

    // The marker's name of a part: "stat" + the part's name; strut2's marker is "statstru2".
    static std::string MarkerName(std::string_view part);
    // Finds every part of both lists and its marker by name among root's descendants.
    void BindParts(const SceneObject& root);

    const PodStage& Stage() const { return stage_; }

    void OnStart() override;
    void OnFrame() override;

  protected:
    explicit ConstructionPodAnime(const PodStage& stage);

    // The two-leg moves of the build drones (PartCarrying).
    using Leg = PartCarrying::Leg;
    static bool MoveInLegs(Transform& moving, Vec3 goal, Leg first, Leg second,
                           bool local = false) {
        return PartCarrying::MoveInLegs(moving, goal, first, second, local);
    }
    static constexpr Leg kLeft = PartCarrying::kLeft, kRight = PartCarrying::kRight,
                         kDown = PartCarrying::kDown, kUp = PartCarrying::kUp;
    // Puts a scene part (when the scene has it) on a position.
    void PutOn(const ObjectHandle& what, std::string_view name, Vec3 where);

    // The stage's condition on animator and buildstation.
    bool StageCurrent() const;
    // The delivered payload (or in the restarted case the screen payload) has reached its
    // resting object's position (either may be missing). The stage records its completion.
    virtual void PayloadLaidDown(SceneObject* payload, SceneObject* rest, bool restarted);
    static void ClearPayloadInPosition();
    // Hides the delivered payload and shows its resting object in its place (either may be
    // missing).
    static void ReplaceWithRest(SceneObject* payload, SceneObject* rest);

  private:
    // One drone's share of the stage, viewed through references to its fields.
    struct Lane {
        ObjectHandle& drone;
        const ObjectHandle& home;
        ObjectHandle& source;
        ObjectHandle& destination;
        int& counter;
        int& buildstate;
        const std::vector<ObjectHandle>& parts;
        const std::vector<ObjectHandle>& markers;
        const std::vector<std::string_view>& names;
        bool turnsabove;
        std::string_view dronename;
        std::string_view homename;
    };
    // Every part of both lists the scene has (a missing one is reported when its turn comes).
    void ShowParts(bool shown);
    Lane LaneOf(int drone);
    void Place(Lane lane);
    void Return(Lane lane);
    void NextPart(Lane lane);
    void SetPayloadAside();

    const PodStage& stage_;
};

}  // namespace oy
