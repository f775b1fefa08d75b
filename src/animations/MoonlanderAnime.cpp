#include "animations/MoonlanderAnime.hpp"

#include <string>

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

// Parts are carried down, then right onto their markers, and the drones leave left, then up to
// the waypoint between the vehicle and the stock.
constexpr TwoDroneAssembly::Build kLanderBuild{
    &A::moonlanderanime,
    &A::drone1buildstatelander,
    &A::drone2buildstatelander,
    &PlayerPrefsManager::SetDrone1BuildStateLander,
    &PlayerPrefsManager::SetDrone2BuildStateLander,
    MoonlanderAnime::kDrone1Last,
    MoonlanderAnime::kDrone2Last,
    C::kDown,
    C::kRight,
    C::kLeft,
    C::kUp,
    false,
    true,
};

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

MoonlanderAnime::MoonlanderAnime() : TwoDroneAssembly(kLanderBuild) {}

MoonlanderAnime::Materials MoonlanderAnime::MaterialsFor(int k) {
    for (const MaterialRow& row : kMaterialRows) {
        if (k <= row.upTo) return row.use;
    }
    return {false, false, false};  // from part 65 on, and once drone 1 is done
}

MoonlanderAnime::Materials MoonlanderAnime::MaterialsInUse(int index) const {
    return MaterialsFor(index);
}

void MoonlanderAnime::OnStart() {
    TwoDroneAssembly::OnStart();
    int1 = 0;
    int2 = 1;
    staticsnvariables = FindScript<StaticsnVariables>();
    standardtaskscript = FindScript<StandardTaskScript>();
}

void MoonlanderAnime::OnFrame() {
    // The swap comes before the build's work, so the finished vehicle's scenery shows for the
    // whole finishing frame and gives way to the live vehicle on the next.
    if (int1 == 1 && int2 == 1) {
        int1 = int2 = 0;
        SwapToLiveVehicle();
    }
    TwoDroneAssembly::OnFrame();
}

bool MoonlanderAnime::Ready() const {
    return A::animator == kBuilding && S::buildstation >= kFirstBuildStage &&
           A::spacestationanime == kFinished;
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
