#pragma once
// The construction pod's fourth stage, the fuel pod, and the pod's completion. After the fourth
// delivery (animator 3, build stage 4 or more) the drones place the fuel pod's parts as every
// stage does (ConstructionPodAnime) and record podbuildanime 4. Then the final animation carries
// the whole pod into place with the drones on board, and the intake feeds the four delivered
// payloads into it one by one (podbuildanime 4 to 7 while they go in). The last one completes
// the construction pod: podbuildanime 8, 20 more of each material, the station build started
// and animator 4.
//
// Units as in ConstructionPodAnime; the pod's end position is in its parent's space.
// The intake's steps (payloadtidycounter): 100 choose the next payload, 1 the drone flies to
// it, 2 lifts it to the intake, 3 turns it upright, 4 pushes it in. An intake cut short by a
// scene load resumes at step 1 with the payload podbuildanime names.

#include <array>

#include "animations/ConstructionPodAnime.hpp"

namespace oy {

class ConstructionPodFuelPodAnime : public ConstructionPodAnime {
  public:
    static const PodStage stage;

    // Scene parts: the drones' places on the moving pod, the whole pod while it moves, the
    // four finished stages as scenery (hidden when the pod moves), the complete pod, the two
    // waypoints at the pod's intake and the resting objects of the four delivered payloads
    // (dummypayload1rest to dummypayload4rest; the last is also this stage's dummypayloadrest).
    ObjectHandle dronepos1mover;
    ObjectHandle dronepos2mover;
    ObjectHandle finalpodmover;
    ObjectHandle pod1inplace;
    ObjectHandle pod2inplace;
    ObjectHandle pod3inplace;
    ObjectHandle fuelpodinplace;
    ObjectHandle finalconstructionpod;
    ObjectHandle payloadtinyanimepos;
    ObjectHandle payloadtinyanimepos2;
    std::array<ObjectHandle, 4> dummypayloadrests;

    // Set by the script.
    bool finalanimation = false;
    int finalanimationint = 0;
    bool payloadtidy = false;
    int payloadtidyint = 0;
    int payloadtidycounter = 0;
    ObjectHandle payloadtidymover;

    // The pod's end position in its parent's space, where the dock meets the station's site.
    static constexpr float kPodEndX = 2.37f;
    static constexpr float kPodEndY = 12.97f;
    // A payload turns until the z component of its rotation quaternion reaches this: about 89
    // degrees, upright at the intake.
    static constexpr float kUprightQuaternionZ = 0.7f;
    // Each material store gains this when the pod is complete (no cap).
    static constexpr int kMaterialBonus = 20;
    // podbuildanime: the fuel pod's parts placed, and the construction pod complete.
    static constexpr int kFuelPodPlaced = 4;
    static constexpr int kPodComplete = 8;
    // animator once the pod is complete: the station's assembly is next.
    static constexpr int kStationAnimator = 4;
    // payloadtidycounter's steps.
    static constexpr int kChoose = 100;
    static constexpr int kFetch = 1;
    static constexpr int kLift = 2;
    static constexpr int kTurn = 3;
    static constexpr int kPush = 4;

    ConstructionPodFuelPodAnime() : ConstructionPodAnime(stage) {}

    void OnStart() override;
    void OnFrame() override;

  protected:
    void PayloadLaidDown(SceneObject* payload, SceneObject* rest, bool restarted) override;

  private:
    void ShowDrones();
    void StartFinalAnimation();
    void FinalAnimation();
    void Intake();
    void CompletePod();
    // The resting object of the payload podbuildanime names next (4 the first), or none.
    ObjectHandle RestFor(int podbuildanime) const;

    // The drones have reached their places on the pod and ride with it.
    bool dronesaboard_ = false;
};

}  // namespace oy
