#include "animations/MoonlanderAnime.hpp"

#include <string>

#include "animations/PartCarrying.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using A = AnimationController;
using S = StaticsnVariables;
using C = PartCarrying;

ObjectHandle At(const std::vector<ObjectHandle>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index]
                                                                       : ObjectHandle{};
}

// Materials by drone 1's part index: each row holds up to and including its index.
struct MaterialRow {
    int upTo;
    MoonlanderAnime::Materials use;
};
constexpr MaterialRow kMaterialRows[] = {
    {1, {true, true, false}}, {2, {true, true, true}},   {13, {true, true, false}},
    {14, {true, true, true}}, {17, {false, true, true}}, {50, {true, true, false}},
    {57, {true, true, true}}, {64, {true, true, false}},
};

}  // namespace

MoonlanderAnime::Materials MoonlanderAnime::MaterialsFor(int k) {
    for (const MaterialRow& row : kMaterialRows) {
        if (k <= row.upTo) return row.use;
    }
    return {false, false, false};  // from part 65 on, and once drone 1 is done
}

void MoonlanderAnime::OnStart() {
    countera = counterb = counterc = 0;
    const int progress = A::moonlanderanime;
    if (progress == 0 || progress == kFinished) {
        for (const ObjectHandle& part : alldroneobjects) {
            if (part) part->SetActive(false);
        }
    } else if (progress > 0 && progress < kFinished &&
               (A::drone1buildstatelander != kFinished || A::drone2buildstatelander != kFinished)) {
        RestoreParts(drone1gameobjects, drone1stat, A::drone1buildstatelander);
        RestoreParts(drone2gameobjects, drone2stat, A::drone2buildstatelander);
    }
    drone1counter = drone2counter = resourcecheck = 0;
    int1 = 0;
    int2 = 1;
    staticsnvariables = FindScript<StaticsnVariables>();
    standardtaskscript = FindScript<StandardTaskScript>();
}

// The parts placed before a reload stand on their markers. They also take the marker's scale:
// left at their stock scale they would show a shrunken vehicle until the end of the build.
void MoonlanderAnime::RestoreParts(const std::vector<ObjectHandle>& parts,
                                   const std::vector<ObjectHandle>& markers, int upTo) {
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

void MoonlanderAnime::OnFrame() {
    resourcecheck = S::compA >= 1 && S::compB >= 1 ? 1 : 0;
    // The swap comes before the build's work, so the finished vehicle's scenery shows for the
    // whole finishing frame and gives way to the live vehicle on the next.
    if (int1 == 1 && int2 == 1) {
        int1 = int2 = 0;
        SwapToLiveVehicle();
    }
    if (A::animator == kBuilding && S::buildstation >= kFirstBuildStage &&
        A::spacestationanime == kFinished) {
        Show(drone1, true, "drone1");
        Show(drone2, true, "drone2");
        UseMaterials();
        if (drone1counter == 0 && drone2counter == 0) {
            for (const ObjectHandle& part : alldroneobjects) {
                if (part) part->SetActive(true);
            }
            drone1counter = drone2counter = kCollect;
        }
        Advance(LaneOf(1));
        Advance(LaneOf(2));
        if (drone1counter == kDone && drone2counter == kDone) Finish();
    }
}

void MoonlanderAnime::UseMaterials() {
    const Materials use = MaterialsFor(A::drone1buildstatelander);
    if (use.a) UseUp(S::compA, countera);
    if (use.b) UseUp(S::compB, counterb);
    if (use.c) UseUp(S::compC, counterc);
}

void MoonlanderAnime::UseUp(int& material, int& counter) {
    if (material < 1) {
        counter = 0;
        return;
    }
    if (++counter >= kFramesPerUnit) {
        --material;
        counter = 0;
    }
}

MoonlanderAnime::Lane MoonlanderAnime::LaneOf(int drone) {
    if (drone == 1) {
        return {1,
                drone1,
                dronepos1,
                drone1targetsource,
                drone1targetdestination,
                drone1counter,
                A::drone1buildstatelander,
                drone1gameobjects,
                drone1stat,
                kDrone1Last};
    }
    return {2,
            drone2,
            dronepos2,
            drone2targetsource,
            drone2targetdestination,
            drone2counter,
            A::drone2buildstatelander,
            drone2gameobjects,
            drone2stat,
            kDrone2Last};
}

void MoonlanderAnime::Advance(Lane lane) {
    if (lane.counter == kCollect && Collect(lane)) lane.counter = kCarry;
    if (lane.counter == kCarry && Carry(lane)) lane.counter = kFit;
    if (lane.counter == kFit && Fit(lane)) lane.counter = kLeave;
    if (lane.counter == kLeave && Leave(lane)) lane.counter = kReturn;
    if (lane.counter == kReturn) Return(lane);
}

void MoonlanderAnime::PutDroneOn(const Lane& lane, Vec3 where) {
    if (SceneObject* drone = Need(lane.drone, lane.number == 1 ? "drone1" : "drone2")) {
        drone->transform.SetPosition(where);
    }
}

bool MoonlanderAnime::Collect(Lane lane) {
    if (lane.index < 0 || static_cast<std::size_t>(lane.index) >= lane.parts.size()) {
        DebugLog::Write(lane.number == 1 ? "End of drone1 animation" : "End of drone2 animation");
        lane.counter = kReturn;
        return false;
    }
    lane.source = At(lane.parts, lane.index);
    lane.destination = At(lane.markers, lane.index);
    SceneObject* part = Need(lane.source, "part");
    const SceneObject* waypoint = Need(interstatialpos, "interstatialpos");
    // A part or marker the scene lacks is passed over, so the build still comes to an end.
    if (!part || !Need(lane.destination, "part marker") || !waypoint) {
        lane.counter = kReturn;
        return false;
    }
    PutDroneOn(lane, part->transform.Position());
    if (resourcecheck != 1) return false;
    return PartCarrying::MoveInLeg(part->transform, waypoint->transform.Position(), C::kRight);
}

bool MoonlanderAnime::Carry(Lane lane) {
    SceneObject* part = lane.source.Get();
    const SceneObject* target = lane.destination.Get();
    if (!part || !target) return true;
    PutDroneOn(lane, part->transform.Position());
    return PartCarrying::MoveInLegs(part->transform, target->transform.Position(), C::kDown,
                                    C::kRight);
}

bool MoonlanderAnime::Fit(Lane lane) {
    SceneObject* part = lane.source.Get();
    const SceneObject* target = lane.destination.Get();
    if (!part || !target) return true;
    PutDroneOn(lane, part->transform.Position());
    return PartCarrying::FitToMarker(part->transform, target->transform, kScaleStep);
}

bool MoonlanderAnime::Leave(Lane lane) {
    SceneObject* drone = lane.drone.Get();
    const SceneObject* waypoint = interstatialpos.Get();
    if (!drone || !waypoint) return true;
    return PartCarrying::MoveInLegs(drone->transform, waypoint->transform.Position(), C::kLeft,
                                    C::kUp);
}

void MoonlanderAnime::Return(Lane lane) {
    SceneObject* drone = lane.drone.Get();
    const SceneObject* home = Need(lane.home, lane.number == 1 ? "dronepos1" : "dronepos2");
    if (drone && home) {
        if (!PartCarrying::MoveInLeg(drone->transform, home->transform.Position(), C::kLeft)) {
            return;
        }
        drone->transform.SetPosition(home->transform.Position());
    }
    const auto save = lane.number == 1 ? &PlayerPrefsManager::SetDrone1BuildStateLander
                                       : &PlayerPrefsManager::SetDrone2BuildStateLander;
    if (lane.index <= lane.last) {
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
        lane.index = kFinished;
        save(kFinished);
    }
}

void MoonlanderAnime::Finish() {
    PlayerPrefsManager::SetMoonLanderBuildAnime(kFinished);
    A::moonlanderanime = kFinished;
    A::animator = kBuilt;
    PlayerPrefsManager::SetAnimationController(kBuilt);
    Show(moonlanderinplace, true, "moonlanderinplace");
    Show(moonlandermover, false, "moonlandermover");
    int1 = 1;
}

void MoonlanderAnime::SwapToLiveVehicle() {
    Show(moonlanderinplace, false, "moonlanderinplace");
    S::buildstation = kComplete;
    PlayerPrefsManager::SetStationBuild(kComplete);
    DebugLog::Write(std::to_string(kComplete));
    if (Needs(moonlanderprefab, "moonlanderprefab")) {
        GetScene().Create(moonlanderprefab, StandardGameManager::kMoonlanderSpawn, 0);
    }
    if (StandardTaskScript* tasks = Need(standardtaskscript, "StandardTaskScript")) {
        tasks->PopupMission();
    }
}

}  // namespace oy
