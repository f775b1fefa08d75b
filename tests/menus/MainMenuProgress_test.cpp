// The main menu's writes to the stored progress: the full reset, the four test presets and the
// repair of an interrupted fuel pod when the menu opens.

#include <string>

#include "menus/MenuFixture.hpp"

namespace oy {
namespace {

using menutest::MainMenuTest;
using P = PlayerPrefsManager;
using S = StaticsnVariables;
using A = AnimationController;

// Every stored integer of the progress, read back.
struct StoredProgress {
    // Read() and the expected values in the tests fill these fields by position, so a field added
    // or moved here has to be added or moved there too. The neighbours are all int, so a swapped
    // pair would still compile.
    int stationBuild, stationBuildAnime, podBuildAnime, moonLanderBuildAnime;
    int drone1, drone2, drone1Lander, drone2Lander;
    int satDiff, telescope1, telescope2, ministation;
    int fuelPodFuel, compA, compB, compC, lives, animator;
    std::string droneState;

    // Station stores, drone stores and mission one are not in this snapshot; the reset test reads
    // them separately.
    static StoredProgress Read() {
        return {P::GetStationBuild(),
                P::GetStationBuildAnime(),
                P::GetPodBuildAnime(),
                P::GetMoonLanderBuildAnime(),
                P::GetDrone1BuildStat(),
                P::GetDrone2BuildStat(),
                P::GetDrone1BuildStatLander(),
                P::GetDrone2BuildStatLander(),
                P::GetSatDiff(),
                P::GetTelescope1(),
                P::GetTelescope2(),
                P::GetMinistation(),
                P::GetFuelPodFuel(),
                P::GetCompA(),
                P::GetCompB(),
                P::GetCompC(),
                P::GetLives(),
                P::GetAnimationController(),
                P::GetDroneState()};
    }
    // The memberwise comparison lets one EXPECT_EQ check a whole snapshot, so a preset that
    // changes a value it should leave alone fails too.
    bool operator==(const StoredProgress&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// StoredProgress. Without it a failed comparison would print raw bytes instead of named values.
void PrintTo(const StoredProgress& p, std::ostream* os) {
    *os << "{build " << p.stationBuild << ", station " << p.stationBuildAnime << ", pod "
        << p.podBuildAnime << ", lander " << p.moonLanderBuildAnime << ", drones " << p.drone1
        << "/" << p.drone2 << ", lander drones " << p.drone1Lander << "/" << p.drone2Lander
        << ", satdiff " << p.satDiff << ", telescopes " << p.telescope1 << "/" << p.telescope2
        << ", ministation " << p.ministation << ", fuel " << p.fuelPodFuel << ", comps " << p.compA
        << "/" << p.compB << "/" << p.compC << ", lives " << p.lives << ", animator " << p.animator
        << ", dronestate \"" << p.droneState << "\"}";
}

// A game well under way: every stored value and every class-wide one not 0.
void StoreGameUnderWay() {
    // The values differ from what the reset and the presets write wherever that matters, so a
    // skipped write shows up as a leftover: ministation 100, for example, has to become 0 under
    // Five.
    P::SetStationBuild(5);
    P::SetStationBuildAnime(1000);
    P::SetPodBuildAnime(8);
    P::SetMoonLanderBuildAnime(1);
    P::SetDrone1BuildState(12);
    P::SetDrone2BuildState(14);
    P::SetDrone1BuildStateLander(3);
    P::SetDrone2BuildStateLander(4);
    P::SetSatDiff(2);
    P::SetTelescope1(1);
    P::SetTelescope2(1);
    P::SetMinistation(100);
    P::SetFuelPodFuel(30000);
    P::SetCompA(900);
    P::SetCompB(800);
    P::SetCompC(700);
    P::SetStationStores(40);
    P::SetDroneStores(9);
    // Lives count down past 0, so a negative number is an ordinary state of the game and not an
    // error mark.
    P::SetLives(-2);
    P::SetAnimationController(5);
    P::SetMissionOne(1);
    P::SetDroneState("111200");
    // The class-wide copies, as the program loads them at start.
    S::LoadStoredProgress();
    // Both loads have to follow the last setter, or the class-wide values would keep what was
    // stored earlier.
    A::LoadProgress();
}

TEST_F(MainMenuTest, ResetAllScoresErasesEveryStoredValueAndTheBlackboardCopy) {
    StoreGameUnderWay();
    MainMenuScript& menu = Open();
    ASSERT_EQ(menu.gamestatetxt->Text(), "Continue");
    menu.ResetAllScores();

    // Eighteen zeros for the integers, then the drone state, which is reset to six zero characters
    // and not to an empty string.
    const StoredProgress cleared{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "000000"};
    EXPECT_EQ(StoredProgress::Read(), cleared);
    EXPECT_EQ(P::GetStationStores(), 0);
    EXPECT_EQ(P::GetMissionOne(), 0);
    EXPECT_EQ(store.GetInt(P::kDroneStores), 0);
    EXPECT_EQ(menu.mission1, 0);
    EXPECT_EQ(menu.gamestate, 0);

    // The class-wide values are separate from the store, so erasing the store alone would leave
    // them at the old game and these checks would fail.
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_EQ(S::lives, 0);
    EXPECT_EQ(S::stores, 0);
    for (int value : {S::fuelpodfuel, S::compA, S::compB, S::compC, S::ministationstateint}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(S::dronestate, "000000");
    for (int bay : {S::stated1, S::stated2, S::stated3, S::stated4, S::stated5, S::stated6}) {
        EXPECT_EQ(bay, 0);
    }
    for (int value : {A::animator, A::podbuildanime, A::spacestationanime, A::moonlanderanime,
                      A::drone1buildstatestation, A::drone2buildstatestation,
                      A::drone1buildstatelander, A::drone2buildstatelander}) {
        EXPECT_EQ(value, 0);
    }

    // What is on screen stays until the menu is loaded again.
    EXPECT_EQ(menu.gamestatetxt->Text(), "Continue");
    EXPECT_FLOAT_EQ(menu.fuel->Value(), 30000);
    // Open() loads a new "Main" scene, so the old `menu` must not be used from here on; its label
    // and gauge are read first for that reason.
    EXPECT_EQ(Open().gamestatetxt->Text(), "Start Game");
}

TEST_F(MainMenuTest, TestPresetsStoreTheirPointOfTheGame) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop press each preset button.
        void (MainMenuScript::*preset)();
        StoredProgress stored;
        int gamestate;  // 2: left as the menu read it
    };
    const Case cases[] = {
        {"Five",
         &MainMenuScript::Five,
         {4, 1, 8, 1, 1000, 1000, 50, 50, 0, 0, 0, 0, 50000, 3000, 3000, 3000, 0, 4, "111000"},
         2},
        {"StationNotBuilt",
         &MainMenuScript::StationNotBuilt,
         {5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50000, 1000, 1000, 1000, 0, 4, "111000"},
         5},
        {"StationBuilt",
         &MainMenuScript::StationBuilt,
         {5, 1000, 8, 1, 0, 0, 0, 0, 0, 1, 1, 0, 50000, 1000, 1000, 1000, 0, 5, "111000"},
         2},
        {"Thirteen",
         &MainMenuScript::Thirteen,
         {5, 1000, 8, 1, 0, 0, 60, 60, 0, 1, 1, 100, 50000, 3000, 3000, 3000, 0, 5, "111000"},
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGameUnderWay();
        // Stage 2 replaces the 5 stored just above. The menu reads it into gamestate on opening,
        // so a preset that does not set gamestate still shows 2 afterwards, while the others show
        // 5 or 13.
        P::SetStationBuild(2);
        // The blackboard starts away from the expected 5 and 50000, so the last two checks can
        // pass only if the preset wrote both values.
        S::buildstation = 2;
        S::fuelpodfuel = 7;
        MainMenuScript& menu = Open();
        (menu.*c.preset)();
        EXPECT_EQ(StoredProgress::Read(), c.stored);
        EXPECT_EQ(menu.gamestate, c.gamestate);
        // The blackboard stage is 5 after each preset, even after Five, which stores stage 4.
        EXPECT_EQ(S::buildstation, 5);
        EXPECT_EQ(S::fuelpodfuel, 50000);
    }
}

TEST_F(MainMenuTest, OpeningRepairsAnInterruptedFuelPod) {
    // The stage is set on the blackboard alone and never stored, so the repair has to decide by
    // the class-wide value. Stage 4 with pod value 5 is the interrupted state.
    S::buildstation = 4;
    A::podbuildanime = 5;
    P::SetPodBuildAnime(5);
    P::SetAnimationController(3);
    Open();
    EXPECT_EQ(A::animator, 4);
    // The repair writes the animator to both places, but the station and pod values to the store
    // alone: the stored pod value goes from 5 to 8 while the class-wide one stays 5.
    EXPECT_EQ(P::GetAnimationController(), 4);
    EXPECT_EQ(P::GetStationBuildAnime(), 1);
    EXPECT_EQ(P::GetPodBuildAnime(), 8);
    EXPECT_EQ(A::podbuildanime, 5) << "the game scene reloads the progress, the menu does not";
}

TEST_F(MainMenuTest, OpeningLeavesACompleteDockOrAnotherStageAlone) {
    struct Case {
        int buildstation, podbuildanime;
    };
    // The first row has the right stage but a finished pod; the other two have pod value 5 but the
    // stage before or after. Each row misses the repair condition by one value.
    for (const Case& c : {Case{4, 8}, Case{3, 5}, Case{5, 5}}) {
        SCOPED_TRACE("buildstation " + std::to_string(c.buildstation) + ", pod " +
                     std::to_string(c.podbuildanime));
        S::buildstation = c.buildstation;
        A::podbuildanime = c.podbuildanime;
        A::animator = 3;
        P::SetAnimationController(3);
        P::SetPodBuildAnime(c.podbuildanime);
        Open();
        EXPECT_EQ(A::animator, 3);
        EXPECT_EQ(P::GetAnimationController(), 3);
        EXPECT_EQ(P::GetPodBuildAnime(), c.podbuildanime);
        // The store is shared by the three rows and none of them sets this key, so its absence
        // proves that no opening so far has run the repair.
        EXPECT_FALSE(store.HasKey(P::kStationBuildAnime));
    }
}

}  // namespace
}  // namespace oy
