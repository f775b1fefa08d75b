/*
 * Runs a build in which two drones place numbered parts on markers, each drone looping through
 * collect, carry, fit, leave and return. What differs between builds comes from build_, which
 * points at the shared progress and part indices, and from the Ready, MaterialsInUse and Finish
 * overrides. OnStart rebuilds the scene from the saved indices; OnFrame then uses up material and
 * advances both drones independently. LaneOf bundles one drone's state so that the same steps
 * serve either drone, and Finish is called once both are done.
 */
#include "animations/TwoDroneAssembly.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using S = StaticsnVariables;
using C = PartCarrying;

// An index outside the list gives an empty handle, so lists of unequal length are tolerated and
// callers test the handle.
ObjectHandle At(const std::vector<ObjectHandle>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index]
                                                                       : ObjectHandle{};
}

}  // namespace

void TwoDroneAssembly::OnStart() {
    countera = counterb = counterc = 0;
    const int progress = *build_.progress;
    if (progress == 0 || progress == kFinished) {
        for (const ObjectHandle& part : alldroneobjects) {
            if (part) part->SetActive(false);
        }
    } else if (progress > 0 && progress < kFinished &&
               (*build_.drone1index != kFinished || *build_.drone2index != kFinished)) {
        // A drone that had already finished has the index kFinished, which lies beyond its list,
        // so the whole list is restored.
        RestoreParts(drone1gameobjects, drone1stat, *build_.drone1index);
        RestoreParts(drone2gameobjects, drone2stat, *build_.drone2index);
    }
    // Zero in both counters is what OnFrame takes as a build not yet begun in this session.
    drone1counter = drone2counter = resourcecheck = 0;
}

// The parts placed before a reload stand on their markers. They also take the marker's scale:
// left at their stock scale they would show a shrunken build until its end. The drone resuming
// with the last saved part finds it fitted and moves on.
void TwoDroneAssembly::RestoreParts(const std::vector<ObjectHandle>& parts,
                                    const std::vector<ObjectHandle>& markers, int upTo) {
    // The index is inclusive: with upTo 3, parts 0 to 3 are put on their markers.
    for (std::size_t i = 0; i < parts.size() && static_cast<int>(i) <= upTo; ++i) {
        SceneObject* part = parts[i].Get();
        const SceneObject* marker = At(markers, static_cast<int>(i)).Get();
        if (!part || !marker) continue;
        part->SetActive(true);
        part->transform.SetPosition(marker->transform.Position());
        part->transform.SetEulerAngles(marker->transform.EulerAngles());
        part->transform.SetLocalScale(marker->transform.LocalScale());
    }
}

void TwoDroneAssembly::OnFrame() {
    // compC is not part of this check. The result holds back only Collect, so a part already past
    // the waypoint is still carried and fitted when material runs out.
    resourcecheck = S::compA >= 1 && S::compB >= 1 ? 1 : 0;
    if (!Ready()) return;
    Show(drone1, true, "drone1");
    Show(drone2, true, "drone2");
    UseMaterials();
    if (drone1counter == 0 && drone2counter == 0) {
        for (const ObjectHandle& part : alldroneobjects) {
            if (part) part->SetActive(true);
        }
        const auto first = [this](int index) {
            // Without finishedStartsDone a finished drone starts at kCollect, finds no part at
            // kFinished, and reaches kDone through Return instead.
            return build_.finishedStartsDone && index == kFinished ? kDone : kCollect;
        };
        drone1counter = first(*build_.drone1index);
        drone2counter = first(*build_.drone2index);
    }
    Advance(LaneOf(1));
    Advance(LaneOf(2));
    // Finish has to make Ready false, as the overrides do by moving animator on; otherwise it
    // would run again on the next frame.
    if (drone1counter == kDone && drone2counter == kDone) Finish();
}

void TwoDroneAssembly::UseMaterials() {
    // Drone 1's index alone chooses the materials, even while drone 2 is working on a different
    // part.
    const Materials use = MaterialsInUse(*build_.drone1index);
    if (use.a) UseUp(S::compA, countera);
    if (use.b) UseUp(S::compB, counterb);
    if (use.c) UseUp(S::compC, counterc);
}

// One material in use: a unit gone every kFramesPerUnit frames while there is any.
void TwoDroneAssembly::UseUp(int& material, int& counter) {
    if (material < 1) {
        // Frames counted towards a unit are dropped when the material runs out, so the next
        // delivery starts with a full interval.
        counter = 0;
        return;
    }
    if (++counter >= kFramesPerUnit) {
        --material;
        counter = 0;
    }
}

// The steps take a Lane by value yet change the drone's counter, index and handles through it, so
// those members must refer to the real variables and not to copies.
TwoDroneAssembly::Lane TwoDroneAssembly::LaneOf(int drone) {
    if (drone == 1) {
        return {1,
                drone1,
                dronepos1,
                drone1targetsource,
                drone1targetdestination,
                drone1counter,
                *build_.drone1index,
                build_.saveDrone1,
                drone1gameobjects,
                drone1stat,
                build_.drone1Last};
    }
    return {2,
            drone2,
            dronepos2,
            drone2targetsource,
            drone2targetdestination,
            drone2counter,
            *build_.drone2index,
            build_.saveDrone2,
            drone2gameobjects,
            drone2stat,
            build_.drone2Last};
}

void TwoDroneAssembly::Advance(Lane lane) {
    // Collecting, carrying, fitting and leaving hand over within the frame; the return home
    // ends the frame.
    for (;;) {
        // A step returns true when it has set the next counter, and the loop goes straight on;
        // false means the same step continues next frame.
        switch (lane.counter) {
            case kCollect:
                if (!Collect(lane)) return;
                break;
            case kCarry:
                if (!Carry(lane)) return;
                break;
            case kFit:
                if (!Fit(lane)) return;
                break;
            case kLeave:
                if (!Leave(lane)) return;
                break;
            case kReturn:
                Return(lane);
                return;
            default:
                return;
        }
    }
}

bool TwoDroneAssembly::Collect(Lane lane) {
    if (lane.index < 0 || static_cast<std::size_t>(lane.index) >= lane.parts.size()) {
        DebugLog::Write(lane.number == 1 ? "End of drone1 animation" : "End of drone2 animation");
        // Return still runs, so the drone flies home before it is marked done.
        lane.counter = kReturn;
        return true;
    }
    lane.source = At(lane.parts, lane.index);
    lane.destination = At(lane.markers, lane.index);
    SceneObject* part = Need(lane.source, "part");
    const SceneObject* waypoint = Need(interstatialpos, "interstatialpos");
    // A part (or marker) the scene lacks counts as placed, so the build still comes to an end.
    if (!part || !waypoint || !Need(lane.destination, "part marker")) {
        lane.counter = kReturn;
        return true;
    }
    // The part leads and the drone is put on it before the part moves. While material is short,
    // the drone therefore waits at the part.
    PutDroneOn(lane, *part);
    // Tested on each collecting frame, so a shortage also pauses a part on its way to the
    // waypoint.
    if (resourcecheck != 1) return false;
    if (!C::MoveInLeg(part->transform, waypoint->transform.Position(), C::kRight)) return false;
    lane.counter = kCarry;
    return true;
}

SceneObject* TwoDroneAssembly::InHand(const Lane& lane) {
    SceneObject* part = lane.source.Get();
    // A null result tells Carry and Fit to skip their move; a part is returned only when its
    // marker exists too, so they may use the destination without testing it.
    if (!part || !lane.destination) return nullptr;
    PutDroneOn(lane, *part);
    return part;
}

bool TwoDroneAssembly::Carry(Lane lane) {
    SceneObject* part = InHand(lane);
    if (part && !C::MoveInLegs(part->transform, lane.destination->transform.Position(),
                               build_.carryFirst, build_.carrySecond)) {
        return false;
    }
    // With nothing in hand there is nothing to fit, so the drone goes straight to leaving.
    lane.counter = part ? kFit : kLeave;
    return true;
}

bool TwoDroneAssembly::Fit(Lane lane) {
    SceneObject* part = InHand(lane);
    if (part && !C::FitToMarker(part->transform, lane.destination->transform, kScaleStep)) {
        return false;
    }
    lane.counter = kLeave;
    return true;
}

bool TwoDroneAssembly::Leave(Lane lane) {
    SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2");
    const SceneObject* waypoint = Need(interstatialpos, "interstatialpos");
    // Only the drone moves from here on; the part stays on its marker. A missing drone or waypoint
    // ends the step at once.
    if (drone && waypoint &&
        !C::MoveInLegs(drone->transform, waypoint->transform.Position(), build_.leaveFirst,
                       build_.leaveSecond)) {
        return false;
    }
    lane.counter = kReturn;
    return true;
}

void TwoDroneAssembly::Return(Lane lane) {
    SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2");
    const SceneObject* home = Need(lane.home, lane.number == 1 ? "dronepos1" : "dronepos2");
    if (drone && home) {
        if (!C::MoveInLeg(drone->transform, home->transform.Position(), C::kLeft)) return;
        // The flight home checks x only, so this corrects the height and any overshoot.
        drone->transform.SetPosition(home->transform.Position());
    }
    // With a last index of 71, part 71 is saved and the index becomes 72. Collect finds no part
    // there, and the next Return sees 72 above 71 and marks the drone done.
    if (lane.index <= lane.last) {
        // Saved before the increment and only once the drone is home, so the stored index names a
        // part already placed, which is what RestoreParts expects.
        lane.save(lane.index);
        // Material use follows drone 1's index, so the amounts are stored together with that
        // index.
        if (lane.number == 1) {
            PlayerPrefsManager::SetCompA(S::compA);
            PlayerPrefsManager::SetCompB(S::compB);
            PlayerPrefsManager::SetCompC(S::compC);
        }
        ++lane.index;
        lane.counter = kCollect;
    } else {
        lane.counter = kDone;
        // Without recordFinishedIndex the index in memory stays past the last part, while the
        // saved one still becomes kFinished.
        if (build_.recordFinishedIndex) lane.index = kFinished;
        lane.save(kFinished);
    }
}

void TwoDroneAssembly::PutDroneOn(const Lane& lane, const SceneObject& part) {
    if (SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2")) {
        drone->transform.SetPosition(part.transform.Position());
    }
}

}  // namespace oy
