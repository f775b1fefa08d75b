#include "animations/SpaceStationAnime.hpp"

#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using A = AnimationController;
using S = StaticsnVariables;
using C = PartCarrying;

constexpr int kStationAnimator = 4, kMoonlanderAnimator = 5;
constexpr int kDockComplete = 8;
constexpr int kFirstStationStage = 4;

// The drone state string's bays, and the counts of drones used up it describes.
constexpr int kLivesFrom = -3, kLivesTo = 2;

// Parts are carried up, then left onto their markers, and the drones leave right, then down to
// the waypoint between the station and the stock.
constexpr TwoDroneAssembly::Build kStationBuild{
    &A::spacestationanime,
    &A::drone1buildstatestation,
    &A::drone2buildstatestation,
    &PlayerPrefsManager::SetDrone1BuildState,
    &PlayerPrefsManager::SetDrone2BuildState,
    SpaceStationAnime::kDrone1Limit,
    SpaceStationAnime::kDrone2Limit,
    C::kUp,
    C::kLeft,
    C::kRight,
    C::kDown,
    true,
    false,
};

}  // namespace

SpaceStationAnime::SpaceStationAnime() : TwoDroneAssembly(kStationBuild) {}

std::string SpaceStationAnime::DroneStateAfterBuild(int lives, const std::string& current) {
    if (lives < kLivesFrom || lives > kLivesTo) return current;
    const int flown = lives - kLivesFrom;
    std::string state(static_cast<std::size_t>(flown), '1');
    state += '2';
    state.append(static_cast<std::size_t>(kLivesTo - lives), '0');
    return state;
}

bool SpaceStationAnime::Ready() const {
    return A::animator == kStationAnimator && S::buildstation >= kFirstStationStage &&
           A::podbuildanime == kDockComplete;
}

// Which materials a part uses up, by drone 1's part index: the frames that hold the station's
// truss, modules and arrays eat compA and compB; a run of parts early on uses compB and compC
// instead, and the last parts (and the finishing frame) all three.
TwoDroneAssembly::Materials SpaceStationAnime::MaterialsInUse(int index) const {
    if (index >= 13 && index <= 16) return {false, true, true};
    if (index >= 77) return {true, true, true};
    return {true, true, false};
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

}  // namespace oy
