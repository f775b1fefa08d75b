/*
 * Builds the fuel pod with the shared stage code, then runs two further phases. PayloadLaidDown
 * starts FinalAnimation instead of advancing animator, and that hands over to Intake by setting
 * payloadtidy. Intake counts podbuildanime up once per payload until CompletePod records the end
 * and moves animator on. Each phase is guarded by a flag and an int that are set and cleared
 * together.
 */
#include "animations/ConstructionPodFuelPodAnime.hpp"

#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {
using A = AnimationController;
}  // namespace

// Each drone has thirteen parts. The completion value is not read here, because PayloadLaidDown is
// overridden and records kFuelPodPlaced itself.
const PodStage ConstructionPodFuelPodAnime::stage{
    3,
    4,
    {"topRail1", "topRail2", "topRail3", "midRail1", "midRail2", "midRail3", "midRail4", "midRail5",
     "siderail1", "siderail2", "f1", "f2", "f3"},
    {"midRail6", "midRail7", "midRail8", "midRail9", "siderail11", "siderail21", "bottomrail1",
     "bottomrail2", "bottomrail3", "o21", "o22", "joint", "dockingBox"},
    true,
    true,
    kFuelPodPlaced,
};

void ConstructionPodFuelPodAnime::OnStart() {
    ConstructionPodAnime::OnStart();
    finalanimation = false;
    finalanimationint = 0;
    dronesaboard_ = false;
    // A value from 4 to 7 means payloads are still to be fed in. With 6, RestFor gives index 2,
    // the third payload, and the intake begins by fetching it. With 8 nothing resumes.
    const bool interrupted = A::podbuildanime >= kFuelPodPlaced && A::podbuildanime < kPodComplete;
    payloadtidy = interrupted;
    payloadtidyint = interrupted ? 1 : 0;
    payloadtidycounter = interrupted ? kFetch : 0;
    payloadtidymover = interrupted ? RestFor(A::podbuildanime) : ObjectHandle{};
}

void ConstructionPodFuelPodAnime::OnFrame() {
    if (A::animator == stage.animator && StaticsnVariables::buildstation >= stage.buildstation) {
        ShowDrones();
        // Once the payload is laid down its flags are cleared, so this call returns early while
        // the final animation runs.
        ConstructionPodAnime::OnFrame();
        if (finalanimation && finalanimationint == 1) FinalAnimation();
    }
    // This stands outside the stage condition, so the intake depends only on its own flags.
    if (payloadtidy && payloadtidyint == 1) Intake();
}

void ConstructionPodFuelPodAnime::ShowDrones() {
    Show(drone1, true, "drone1");
    Show(drone2, true, "drone2");
}

void ConstructionPodFuelPodAnime::PayloadLaidDown(SceneObject* payload, SceneObject* rest,
                                                  bool restarted) {
    // The screen payload of a restarted stage stays where it was put, in view.
    if (!restarted) ReplaceWithRest(payload, rest);
    // animator is left at 3 on purpose of the flow: OnFrame's condition has to keep holding
    // through the final animation, and CompletePod changes it later.
    A::podbuildanime = kFuelPodPlaced;
    PlayerPrefsManager::SetPodBuildAnime(A::podbuildanime);
    if (restarted) A::interruptedanimations = 0;
    StartFinalAnimation();
}

void ConstructionPodFuelPodAnime::StartFinalAnimation() {
    Show(finalpodmover, true, "finalpodmover");
    Show(pod1inplace, false, "pod1inplace");
    Show(pod2inplace, false, "pod2inplace");
    Show(pod3inplace, false, "pod3inplace");
    Show(fuelpodinplace, false, "fuelpodinplace");
    finalanimation = true;
    finalanimationint = 1;
    // Without this the shared code would find both drones done again next frame and lay the
    // payload down a second time.
    ClearPayloadInPosition();
}

void ConstructionPodFuelPodAnime::FinalAnimation() {
    ShowDrones();
    SceneObject* place1 = Need(dronepos1mover, "dronepos1mover");
    // Boarding is remembered, so drone 1 flies to its place only once and is afterwards carried
    // along by position. Without the drone or its place, boarding counts as done.
    if (!dronesaboard_) {
        SceneObject* first = Need(drone1, "drone1");
        dronesaboard_ = !first || !place1 ||
                        MoveInLegs(first->transform, place1->transform.Position(), kLeft, kUp);
        if (!dronesaboard_) return;
    }
    if (place1) PutOn(drone1, "drone1", place1->transform.Position());
    // Drone 2 makes no flight of its own; it is set on its place as soon as drone 1 is aboard.
    if (SceneObject* place2 = Need(dronepos2mover, "dronepos2mover")) {
        PutOn(drone2, "drone2", place2->transform.Position());
    }
    if (SceneObject* pod = Need(finalpodmover, "finalpodmover")) {
        // The last argument selects local coordinates, since the end position is given in the
        // parent's space. If the pod object is absent, the move is skipped and the intake still
        // starts.
        if (!MoveInLegs(pod->transform, {kPodEndX, kPodEndY, 0}, kRight, kUp, true)) return;
    }
    Show(finalconstructionpod, true, "finalconstructionpod");
    Show(finalpodmover, false, "finalpodmover");
    payloadtidy = true;
    payloadtidyint = 1;
    payloadtidycounter = kChoose;
    finalanimation = false;
    finalanimationint = 0;
}

// Maps 4 to index 0 and 7 to index 3; values outside that range give an empty handle.
ObjectHandle ConstructionPodFuelPodAnime::RestFor(int podbuildanime) const {
    const int index = podbuildanime - kFuelPodPlaced;
    if (index < 0 || index >= static_cast<int>(dummypayloadrests.size())) return {};
    return dummypayloadrests[static_cast<std::size_t>(index)];
}

void ConstructionPodFuelPodAnime::Intake() {
    ShowDrones();
    SceneObject* carrier = Need(drone1, "drone1");
    // Drone 2 shares drone 1's position as it was at the start of this frame, before the steps
    // below move it.
    if (carrier) PutOn(drone2, "drone2", carrier->transform.Position());
    // Choosing takes a frame of its own. A podbuildanime below kFuelPodPlaced changes nothing, and
    // the intake keeps waiting in this step.
    if (payloadtidycounter == kChoose) {
        if (A::podbuildanime >= kPodComplete) {
            CompletePod();
        } else if (A::podbuildanime >= kFuelPodPlaced) {
            payloadtidymover = RestFor(A::podbuildanime);
            payloadtidycounter = kFetch;
        }
        return;
    }
    SceneObject* payload = Need(payloadtidymover, "dummypayloadrest");
    SceneObject* intake = Need(payloadtinyanimepos, "payloadtinyanimepos");
    SceneObject* inside = Need(payloadtinyanimepos2, "payloadtinyanimepos2");
    // Without the payload or the intake's waypoints the payload counts as fed in, so the pod
    // still completes.
    if (!payload || !intake || !inside) payloadtidycounter = kPush;
    // The pointer is null only when the payload is absent, and then the step has just been forced
    // to kPush. The fetch, lift and turn steps can therefore use it unchecked.
    Transform* moving = payload ? &payload->transform : nullptr;
    switch (payloadtidycounter) {
        case kFetch:
            // Without drone 1 there is no flight to wait for, so the payload counts as reached.
            if (!carrier || MoveInLegs(carrier->transform, moving->Position(), kRight, kDown)) {
                payloadtidycounter = kLift;
            }
            break;
        case kLift:
            PutOn(drone1, "drone1", moving->Position());
            if (MoveInLegs(*moving, intake->transform.Position(), kLeft, kUp)) {
                payloadtidycounter = kTurn;
            }
            break;
        case kTurn:
            PutOn(drone1, "drone1", moving->Position());
            if (moving->Rotation().z < kUprightQuaternionZ) {
                moving->Rotate(A::animationrotation);
            } else {
                // The height is snapped to the intake and z set to 0 because the push that follows
                // has no vertical leg to correct it.
                moving->SetPosition({moving->Position().x, intake->transform.Position().y, 0});
                payloadtidycounter = kPush;
            }
            break;
        case kPush:
            if (moving) {
                PutOn(drone1, "drone1", moving->Position());
                if (inside && !MoveInLegs(*moving, inside->transform.Position(), kRight, kRight)) {
                    break;
                }
            }
            // Saved after each payload, so a reload resumes with the next one. The fourth raises 7
            // to 8, and the next choosing step completes the pod.
            ++A::podbuildanime;
            PlayerPrefsManager::SetPodBuildAnime(A::podbuildanime);
            payloadtidycounter = kChoose;
            break;
        default:
            break;
    }
}

void ConstructionPodFuelPodAnime::CompletePod() {
    using S = StaticsnVariables;
    A::podbuildanime = kPodComplete;
    PlayerPrefsManager::SetPodBuildAnime(A::podbuildanime);
    // The bonus goes on top of the current amounts, so this must not run again for the same pod;
    // clearing payloadtidy below stops Intake from the next frame on.
    S::compA += kMaterialBonus;
    S::compB += kMaterialBonus;
    S::compC += kMaterialBonus;
    PlayerPrefsManager::SetCompA(S::compA);
    PlayerPrefsManager::SetCompB(S::compB);
    PlayerPrefsManager::SetCompC(S::compC);
    A::spacestationanime = 1;
    PlayerPrefsManager::SetStationBuildAnime(A::spacestationanime);
    // Leaving this stage's animator value also ends the stage branch of OnFrame.
    A::animator = kStationAnimator;
    PlayerPrefsManager::SetAnimationController(A::animator);
    payloadtidy = false;
    payloadtidyint = 0;
}

}  // namespace oy
