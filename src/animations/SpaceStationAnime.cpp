#include "animations/SpaceStationAnime.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using A = AnimationController;
using S = StaticsnVariables;

// The progress values before and after the build.
constexpr int kInProgressFrom = 1, kInProgressTo = 999;
constexpr int kStationAnimator = 4, kMoonlanderAnimator = 5;
constexpr int kDockComplete = 8;
constexpr int kFirstStationStage = 4;

// The drone state string's bays, and the counts of drones used up it describes.
constexpr int kLivesFrom = -3, kLivesTo = 2;

ObjectHandle At(const std::vector<ObjectHandle>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index]
                                                                       : ObjectHandle{};
}

// Which materials a part uses up, by drone 1's part index: the frames that hold the station's
// truss, modules and arrays eat compA and compB; a run of parts early on uses compB and compC
// instead, and the last parts (and the finishing frame) all three.
struct Materials {
    bool a, b, c;
};
Materials MaterialsAt(int index) {
    if (index >= 13 && index <= 16) return {false, true, true};
    if (index >= 77) return {true, true, true};
    return {true, true, false};
}

// One material in use: a unit gone every kFramesPerUnit frames while there is any.
void UseUp(int& material, int& counter) {
    if (material < 1) {
        counter = 0;
        return;
    }
    if (++counter >= SpaceStationAnime::kFramesPerUnit) {
        --material;
        counter = 0;
    }
}

}  // namespace

std::string SpaceStationAnime::DroneStateAfterBuild(int lives, const std::string& current) {
    if (lives < kLivesFrom || lives > kLivesTo) return current;
    const int flown = lives - kLivesFrom;
    std::string state(static_cast<std::size_t>(flown), '1');
    state += '2';
    state.append(static_cast<std::size_t>(kLivesTo - lives), '0');
    return state;
}

void SpaceStationAnime::OnStart() {
    countera = counterb = counterc = 0;
    if (A::spacestationanime == 0 || A::spacestationanime == kFinished) {
        for (const ObjectHandle& part : alldroneobjects) {
            if (part) part->SetActive(false);
        }
    } else if (A::spacestationanime >= kInProgressFrom && A::spacestationanime <= kInProgressTo &&
               (A::drone1buildstatestation != kFinished ||
                A::drone2buildstatestation != kFinished)) {
        // The parts placed before the reload stand on their markers (at the scale they had in
        // the stock: the drone resuming with the last saved part grows that one again).
        const auto restore = [](const std::vector<ObjectHandle>& parts,
                                const std::vector<ObjectHandle>& markers, int placed) {
            for (std::size_t i = 0; i < parts.size() && static_cast<int>(i) <= placed; ++i) {
                const ObjectHandle marker = At(markers, static_cast<int>(i));
                if (!parts[i] || !marker) continue;
                parts[i]->SetActive(true);
                parts[i]->transform.SetPosition(marker->transform.Position());
                parts[i]->transform.SetEulerAngles(marker->transform.EulerAngles());
            }
        };
        restore(drone1gameobjects, drone1stat, A::drone1buildstatestation);
        restore(drone2gameobjects, drone2stat, A::drone2buildstatestation);
    }
    drone1counter = drone2counter = resourcecheck = 0;
}

void SpaceStationAnime::OnFrame() {
    resourcecheck = S::compA >= 1 && S::compB >= 1 ? 1 : 0;
    if (A::animator != kStationAnimator || S::buildstation < kFirstStationStage ||
        A::podbuildanime != kDockComplete) {
        return;
    }
    Show(drone1, true, "drone1");
    Show(drone2, true, "drone2");
    UseMaterials();
    if (drone1counter == 0 && drone2counter == 0) {
        for (const ObjectHandle& part : alldroneobjects) {
            if (part) part->SetActive(true);
        }
        drone1counter = A::drone1buildstatestation == kFinished ? kDone : kCollect;
        drone2counter = A::drone2buildstatestation == kFinished ? kDone : kCollect;
    }
    Advance(LaneOf(1));
    Advance(LaneOf(2));
    if (drone1counter == kDone && drone2counter == kDone) Finish();
}

void SpaceStationAnime::UseMaterials() {
    const Materials used = MaterialsAt(A::drone1buildstatestation);
    if (used.a) UseUp(S::compA, countera);
    if (used.b) UseUp(S::compB, counterb);
    if (used.c) UseUp(S::compC, counterc);
}

SpaceStationAnime::Lane SpaceStationAnime::LaneOf(int drone) {
    if (drone == 1) {
        return {1,
                drone1,
                dronepos1,
                drone1targetsource,
                drone1targetdestination,
                drone1counter,
                A::drone1buildstatestation,
                drone1gameobjects,
                drone1stat,
                kDrone1Limit};
    }
    return {2,
            drone2,
            dronepos2,
            drone2targetsource,
            drone2targetdestination,
            drone2counter,
            A::drone2buildstatestation,
            drone2gameobjects,
            drone2stat,
            kDrone2Limit};
}

void SpaceStationAnime::Advance(Lane lane) {
    // Collecting, carrying, fitting and leaving hand over within the frame; the return home
    // ends the frame.
    for (;;) {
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

bool SpaceStationAnime::Collect(Lane lane) {
    if (lane.index < 0 || static_cast<std::size_t>(lane.index) >= lane.parts.size()) {
        DebugLog::Write(lane.number == 1 ? "End of drone1 animation" : "End of drone2 animation");
        lane.counter = kReturn;
        return true;
    }
    lane.source = At(lane.parts, lane.index);
    lane.destination = At(lane.markers, lane.index);
    SceneObject* part = Need(lane.source, "station part");
    SceneObject* waypoint = Need(interstatialpos, "interstatialpos");
    // A part (or marker) the scene lacks counts as placed, so the build still comes to an end.
    if (!part || !waypoint || !Need(lane.destination, "station part marker")) {
        lane.counter = kReturn;
        return false;
    }
    PutDroneOn(lane, *part);
    if (resourcecheck != 1) return false;
    if (part->transform.Position().x < waypoint->transform.Position().x) {
        Step(*part, 0, 1);
        return false;
    }
    lane.counter = kCarry;
    return true;
}

SceneObject* SpaceStationAnime::InHand(const Lane& lane) {
    SceneObject* part = lane.source.Get();
    if (!part || !lane.destination) return nullptr;
    PutDroneOn(lane, *part);
    return part;
}

bool SpaceStationAnime::Carry(Lane lane) {
    SceneObject* part = InHand(lane);
    if (!part) {
        lane.counter = kLeave;
        return true;
    }
    SceneObject* marker = lane.destination.Get();
    const Vec3 at = part->transform.Position(), goal = marker->transform.Position();
    if (at.y < goal.y) {
        Step(*part, 1, 1);
        return false;
    }
    if (at.x > goal.x) {
        Step(*part, 0, -1);
        return false;
    }
    lane.counter = kFit;
    return true;
}

bool SpaceStationAnime::Fit(Lane lane) {
    SceneObject* part = InHand(lane);
    if (!part) {
        lane.counter = kLeave;
        return true;
    }
    Transform& moving = part->transform;
    const Transform& goal = lane.destination->transform;
    if (moving.Rotation().z < goal.Rotation().z) {
        moving.Rotate(A::animationrotation);
        return false;
    }
    moving.SetEulerAngles(goal.EulerAngles());
    moving.SetPosition(goal.Position());
    Vec3 scale = moving.LocalScale();
    const Vec3 full = goal.LocalScale();
    if (scale.x < full.x) {
        scale.x += kScaleStep;
        moving.SetLocalScale(scale);
        return false;
    }
    if (scale.y < full.y) {
        scale.y += kScaleStep;
        moving.SetLocalScale(scale);
        return false;
    }
    moving.SetLocalScale(full);
    lane.counter = kLeave;
    return true;
}

bool SpaceStationAnime::Leave(Lane lane) {
    SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2");
    SceneObject* waypoint = Need(interstatialpos, "interstatialpos");
    if (drone && waypoint) {
        const Vec3 at = drone->transform.Position(), via = waypoint->transform.Position();
        if (at.x < via.x) {
            Step(*drone, 0, 1);
            return false;
        }
        if (at.y > via.y) {
            Step(*drone, 1, -1);
            return false;
        }
    }
    lane.counter = kReturn;
    return true;
}

void SpaceStationAnime::Return(Lane lane) {
    SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2");
    SceneObject* home = Need(lane.home, lane.number == 1 ? "dronepos1" : "dronepos2");
    if (drone && home) {
        if (drone->transform.Position().x > home->transform.Position().x) {
            Step(*drone, 0, -1);
            return;
        }
        drone->transform.SetPosition(home->transform.Position());
    }
    const auto save = lane.number == 1 ? &PlayerPrefsManager::SetDrone1BuildState
                                       : &PlayerPrefsManager::SetDrone2BuildState;
    if (lane.index <= lane.limit) {
        save(lane.index);
        if (lane.number == 1) {
            PlayerPrefsManager::SetCompA(S::compA);
            PlayerPrefsManager::SetCompB(S::compB);
            PlayerPrefsManager::SetCompC(S::compC);
        }
        ++lane.index;
        lane.counter = kCollect;
    } else {
        lane.counter = kDone;
        save(kFinished);
    }
}

void SpaceStationAnime::Finish() {
    PlayerPrefsManager::SetStationBuildAnime(kFinished);
    A::spacestationanime = kFinished;
    A::animator = kMoonlanderAnimator;
    PlayerPrefsManager::SetAnimationController(A::animator);
    A::drone1buildstatestation = A::drone2buildstatestation = kFinished;
    PlayerPrefsManager::SetDrone1BuildState(kFinished);
    PlayerPrefsManager::SetDrone2BuildState(kFinished);
    A::moonlanderanime = 1;
    PlayerPrefsManager::SetMoonLanderBuildAnime(A::moonlanderanime);
    Show(fullstation, true, "fullstation");
    Show(stationmover, false, "stationmover");
    // Not saved here: the bays' own scripts store the string when a drone leaves its bay.
    S::dronestate = DroneStateAfterBuild(S::lives, S::dronestate);
}

void SpaceStationAnime::Step(SceneObject& moving, int axis, float way) {
    const float step = way * A::animationspeed;
    moving.transform.Translate(axis == 0 ? Vec3{step, 0, 0} : Vec3{0, step, 0}, Space::World);
}

void SpaceStationAnime::PutDroneOn(const Lane& lane, const SceneObject& part) {
    if (SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2")) {
        drone->transform.SetPosition(part.transform.Position());
    }
}

}  // namespace oy
