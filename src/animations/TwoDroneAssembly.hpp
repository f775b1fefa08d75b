#pragma once
// The machine behind the two-drone builds (the station, the moon vehicle): two build drones work
// through their own lists of parts, each part with its marker at the same index. A drone collects
// its next part and carries it right to the waypoint's x (only while compA and compB last), then
// along the build's two carry legs onto its marker, turns it and grows it to the marker's pose,
// flies the build's two leave legs to the waypoint and left home, and saves its part index (drone
// 1 also saves the materials). Past its last index a drone saves kFinished and is done; when both
// are done the build finishes. While the build runs, each material drone 1's part index asks for
// drops by one unit every kFramesPerUnit frames. At scene start a build not begun or done hides
// every part, and one in progress puts the parts placed before the reload on their markers.
//
// A derived build supplies what is its own: the progress values it reads and saves, the carry and
// leave legs, the last indices, the material table, the start condition and the finish.
//
// Units: every move is one step a frame tick of AnimationController::animationspeed world units
// along a world axis (PartCarrying), every turn animationrotation degrees about the screen axis,
// every scale step kScaleStep.
//
// Drone steps (drone1counter, drone2counter): 0 before the start, kCollect, kCarry, kFit, kLeave,
// kReturn, kDone.

#include <vector>

#include "animations/PartCarrying.hpp"
#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class TwoDroneAssembly : public Script {
  public:
    // Scene parts: every part of both drones, each drone's parts in build order with their
    // markers at the same index, the drones' homes, the waypoint between the stock and the build,
    // and the drones.
    std::vector<ObjectHandle> alldroneobjects;
    std::vector<ObjectHandle> drone1gameobjects;
    std::vector<ObjectHandle> drone2gameobjects;
    std::vector<ObjectHandle> drone1stat;
    std::vector<ObjectHandle> drone2stat;
    ObjectHandle dronepos1;
    ObjectHandle dronepos2;
    ObjectHandle interstatialpos;
    ObjectHandle drone1;
    ObjectHandle drone2;
    // Set by the script: the part each drone handles and its marker.
    ObjectHandle drone1targetsource;
    ObjectHandle drone1targetdestination;
    ObjectHandle drone2targetsource;
    ObjectHandle drone2targetdestination;

    int drone1counter = 0;
    int drone2counter = 0;
    int resourcecheck = 0;
    int countera = 0;
    int counterb = 0;
    int counterc = 0;

    static constexpr int kCollect = 1;
    static constexpr int kCarry = 2;
    static constexpr int kFit = 3;
    static constexpr int kLeave = 10;
    static constexpr int kReturn = 11;
    static constexpr int kDone = 100;
    // A drone's part index, and the build's progress, once done.
    static constexpr int kFinished = 1000;
    // A part grows to its marker's scale by this much a frame, x first, then y.
    static constexpr float kScaleStep = 0.005f;
    // Frames of work per unit of a material in use: half a second at 30 frames a second.
    static constexpr int kFramesPerUnit = 15;

    // Which materials a part uses up.
    struct Materials {
        bool a, b, c;
    };

    // What a build keeps for itself: the saved values it works on (AnimationController's), their
    // savers, each drone's last part index and the legs of its paths.
    struct Build {
        int* progress;
        int* drone1index;
        int* drone2index;
        void (*saveDrone1)(int);
        void (*saveDrone2)(int);
        int drone1Last, drone2Last;
        PartCarrying::Leg carryFirst, carrySecond;
        PartCarrying::Leg leaveFirst, leaveSecond;
        // A drone saved as finished starts done (else it first flies home from the end of its
        // list); a drone that finishes also records kFinished as its part index (else the index
        // stays one past its last part until the build's finish).
        bool finishedStartsDone;
        bool recordFinishedIndex;
    };

    void OnStart() override;
    void OnFrame() override;

  protected:
    explicit TwoDroneAssembly(const Build& build) : build_(build) {}

    // The build's start condition, checked every frame.
    virtual bool Ready() const = 0;
    // The materials used while drone 1 works on part `index`.
    virtual Materials MaterialsInUse(int index) const = 0;
    // Both drones are done.
    virtual void Finish() = 0;

  private:
    // One drone's share of the build, viewed through references to its fields.
    struct Lane {
        int number;
        ObjectHandle& drone;
        const ObjectHandle& home;
        ObjectHandle& source;
        ObjectHandle& destination;
        int& counter;
        int& index;
        void (*save)(int);
        const std::vector<ObjectHandle>& parts;
        const std::vector<ObjectHandle>& markers;
        int last;
    };
    Lane LaneOf(int drone);

    // Puts the parts up to and including `upTo` on their markers, in their pose and scale.
    static void RestoreParts(const std::vector<ObjectHandle>& parts,
                             const std::vector<ObjectHandle>& markers, int upTo);
    void UseMaterials();
    static void UseUp(int& material, int& counter);
    void Advance(Lane lane);
    // Each runs one frame of its step and says whether the step handed over to the next one.
    bool Collect(Lane lane);
    bool Carry(Lane lane);
    bool Fit(Lane lane);
    bool Leave(Lane lane);
    void Return(Lane lane);
    // The part the drone carries with the drone put on it, or nullptr when the part or its
    // marker has gone from the scene.
    SceneObject* InHand(const Lane& lane);
    void PutDroneOn(const Lane& lane, const SceneObject& part);

    const Build& build_;
};

}  // namespace oy
