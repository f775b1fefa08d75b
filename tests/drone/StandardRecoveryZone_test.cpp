// The two recovery zones: what a landing costs on each, the gear-up crash, the tanks and the
// stored progress, the skip button and the landing lines with their timing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drone/StandardRecoverCollider2.hpp"
#include "drone/StandardRecoveryCollider.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Said = std::vector<std::string>;

// A scene with the blackboard, a recording log, both zones with their skip buttons, and the
// drone (an object tagged "Player") with its tanks full and the gear down.
class RecoveryZoneTest : public test::StateTest {
  protected:
    void SetUp() override {
        test::StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            zone1 = &AddZone<StandardRecoveryCollider>(scene, "Zone1", skip1);
            zone2 = &AddZone<StandardRecoverCollider2>(scene, "Zone2", skip2);
            drone = &scene.CreateObject("Drone0");
            drone->SetTag(tag::kPlayer);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();
        board = StaticsnVariables::Instance();
        // `reentry` true means the gear is down; without it a contact is a crash that only costs
        // condition.
        board->reentry = true;
        // The tanks start above zero so that a landing emptying them, or a crash leaving them
        // alone, can be seen.
        S::rocketstage1fuel = 100;
        S::rocketstage2fuel = 200;
        S::multilandermainenginefuel = 10000;
        S::navigationalThrustersfuel = 15000;
    }

    // Takes either zone class; the fixture keeps the results as pointers to their common base, so
    // the tests treat both zones alike. `skip` hands back the zone's button object.
    template <class Zone>
    Zone& AddZone(Scene& scene, std::string_view name, SceneObject*& skip) {
        Zone& zone = scene.CreateObject(name).Add<Zone>();
        skip = &scene.CreateObject(std::string(name) + "Skip");
        // Hidden at first, so a button seen later was shown by its zone.
        skip->SetActive(false);
        zone.skipbutton = skip->Handle();
        return zone;
    }

    // Touches `zone` at vertical speed vy, turned `angle` degrees; the condition points lost.
    int Land(StandardRecoveryZone& zone, float vy, float angle = 0) {
        // Each call starts from 10 again, so the costs of earlier contacts don't add up and each
        // table row stands alone.
        S::damageindicator = 10;
        S::cmdmodyvelocity = vy;
        S::cmdmodrotationz = angle;
        // Calls the contact handler itself, so speed and angle come from the statics set above,
        // not from a moving body.
        zone.OnTriggerContact(*drone);
        return 10 - S::damageindicator;
    }

    double Now() { return director.Active()->GetClock().Time(); }
    void RunFor(double seconds) {
        // Steps whole frames on the scene's own clock, so it can run past the time asked for by
        // part of a frame; the timing checks leave room for that.
        const double until = Now() + seconds;
        while (Now() < until) loop.RunFrame();
    }

    // Must be declared before `loop`, which takes it when constructed.
    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    test::RecordingLog* log = nullptr;
    StandardRecoveryZone* zone1 = nullptr;
    StandardRecoveryZone* zone2 = nullptr;
    SceneObject* skip1 = nullptr;
    SceneObject* skip2 = nullptr;
    SceneObject* drone = nullptr;
};

TEST_F(RecoveryZoneTest, LandingCostsFollowEachZonesTable) {
    struct Case {
        int zone;
        float vy, angle;
        int cost;
    };
    // Falling speed and tilt are charged separately and added. Zone 1 takes 1 in the rows down to
    // -2.0; zone 2 takes nothing at -0.5 and -1.0, then 1 at -1.5 and -2.0; at -2.5 both take 10.
    // A tilt of more than 15 degrees either way adds 10: 15 and 345 are free, 15.5 and 344 are
    // not. So zone 1 at -0.5 and 20 degrees costs 1 + 10 = 11.
    const Case cases[] = {
        {1, -0.5f, 0, 1},    {2, -0.5f, 0, 0},  {1, -1.0f, 0, 1},   {2, -1.0f, 0, 0},
        {1, -1.5f, 0, 1},    {2, -1.5f, 0, 1},  {1, -2.0f, 0, 1},   {2, -2.0f, 0, 1},
        {1, -2.5f, 0, 10},   {2, -2.5f, 0, 10}, {2, -2.5f, 20, 20}, {1, -0.5f, 20, 11},
        {2, -0.5f, 344, 10}, {2, -0.5f, 15, 0}, {2, -0.5f, 345, 0}, {2, -0.5f, 15.5f, 10},
        {1, 0.3f, 0, 1},
    };
    for (const Case& c : cases) {
        StandardRecoveryZone& zone = c.zone == 1 ? *zone1 : *zone2;
        EXPECT_EQ(Land(zone, c.vy, c.angle), c.cost)
            << "zone " << c.zone << " at vy " << c.vy << ", " << c.angle << " degrees";
    }
}

TEST_F(RecoveryZoneTest, GearUpContactCostsTenAndNothingElse) {
    board->reentry = false;
    S::buildstation = 2;
    EXPECT_EQ(Land(*zone1, -0.5f), 10);
    EXPECT_EQ(Land(*zone2, -0.5f), 10);
    // Waits past the 0.2 second delay of the helicopter line, so a launch set off by either
    // contact would have shown up in the log.
    RunFor(0.5);
    EXPECT_FALSE(board->recovery);
    EXPECT_FALSE(board->recovery2);
    EXPECT_EQ(S::multilandermainenginefuel, 10000);
    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
    EXPECT_FALSE(skip1->IsActiveSelf());
    EXPECT_FALSE(skip2->IsActiveSelf());
    EXPECT_EQ(log->said, Said{});
    // A crash must not save progress: the key is absent although buildstation held 2 during both
    // contacts.
    EXPECT_FALSE(store.HasKey("Master_Station_Build"));
}

TEST_F(RecoveryZoneTest, OtherObjectsTouchingAZoneAreIgnored) {
    SceneObject& payload = director.Active()->CreateObject("Payload");
    payload.SetTag(tag::kPayload);
    zone1->OnTriggerContact(payload);
    // Land is not used here, so the 10 below is the condition the blackboard starts with.
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_FALSE(board->recovery);
}

TEST_F(RecoveryZoneTest, ALandingRaisesOnlyItsZonesFlagEmptiesTheTanksAndShowsItsSkipButton) {
    // Zone 2 goes first, while zone 1 is still untouched, so zone 1's flag and button can be seen
    // to stay off.
    Land(*zone2, -0.5f);
    EXPECT_TRUE(board->recovery2);
    EXPECT_FALSE(board->recovery);
    EXPECT_TRUE(skip2->IsActiveSelf());
    EXPECT_FALSE(skip1->IsActiveSelf());
    EXPECT_EQ(S::rocketstage1fuel, 0);
    EXPECT_EQ(S::rocketstage2fuel, 0);
    EXPECT_EQ(S::multilandermainenginefuel, 0);
    EXPECT_EQ(S::navigationalThrustersfuel, 0);

    Land(*zone1, -0.5f);
    EXPECT_TRUE(board->recovery);
    EXPECT_TRUE(skip1->IsActiveSelf());
}

// Both zones store the same progress; only where the junk field's state goes differs, which the
// store cannot tell apart within one contact.
TEST_F(RecoveryZoneTest, ALandingStoresTheProgressOnEitherZone) {
    for (StandardRecoveryZone* zone : {zone1, zone2}) {
        S::buildstation = 2;
        S::fuelpodfuel = 1234;
        // The components and the build states below get values of their own, so two stored under
        // each other's key would show.
        S::compA = 11;
        S::compB = 22;
        S::compC = 33;
        // Negative lives are stored as they are, not raised to 0.
        S::lives = -2;
        StandardSatelliteControl::satdiff = 3;
        AnimationController::animator = 2;
        AnimationController::drone1buildstatestation = 5;
        AnimationController::drone2buildstatestation = 6;
        AnimationController::drone1buildstatelander = 7;
        AnimationController::drone2buildstatelander = 8;
        Land(*zone, -0.5f);
        EXPECT_EQ(PlayerPrefsManager::GetStationBuild(), 2);
        EXPECT_EQ(PlayerPrefsManager::GetFuelPodFuel(), 1234);
        EXPECT_EQ(PlayerPrefsManager::GetCompA(), 11);
        EXPECT_EQ(PlayerPrefsManager::GetCompB(), 22);
        EXPECT_EQ(PlayerPrefsManager::GetCompC(), 33);
        EXPECT_EQ(PlayerPrefsManager::GetLives(), -2);
        EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 3);
        EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 2);
        EXPECT_EQ(PlayerPrefsManager::GetDrone1BuildStat(), 5);
        EXPECT_EQ(PlayerPrefsManager::GetDrone2BuildStat(), 6);
        EXPECT_EQ(PlayerPrefsManager::GetDrone1BuildStatLander(), 7);
        EXPECT_EQ(PlayerPrefsManager::GetDrone2BuildStatLander(), 8);
        // Stored values change with the blackboard's on the next landing.
        S::compA = 0;
    }
}

TEST_F(RecoveryZoneTest, ALandingDuringAnInterruptedFuelPodStoresItAsAssembled) {
    for (StandardRecoveryZone* zone : {zone1, zone2}) {
        // An unfinished pod: podbuildanime stands at 5 and animator at 3. The landing moves
        // animator on to 4 and stores 4, with 1 for the station's and 8 for the pod's animation,
        // the same 8 used below for a finished one. The values are set again for zone 2, since the
        // first landing has changed them.
        S::buildstation = 4;
        AnimationController::podbuildanime = 5;
        AnimationController::animator = 3;
        PlayerPrefsManager::SetAnimationController(3);
        PlayerPrefsManager::SetStationBuildAnime(0);
        PlayerPrefsManager::SetPodBuildAnime(5);
        Land(*zone, -0.5f);
        EXPECT_EQ(AnimationController::animator, 4);
        EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 4);
        EXPECT_EQ(PlayerPrefsManager::GetStationBuildAnime(), 1);
        EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), 8);
    }
    // With the dock complete the selector is stored as it stands.
    AnimationController::podbuildanime = 8;
    AnimationController::animator = 5;
    // With podbuildanime at 8 there is nothing to finish, so the 5 is not replaced by 4.
    Land(*zone1, -0.5f);
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 5);
}

TEST_F(RecoveryZoneTest, TheLandingLinesComeOnce0Point2SecondsApart) {
    Land(*zone1, -0.5f);
    EXPECT_EQ(log->said, Said{"Recovery# Landing complete, engines to zero"});
    // Stops 0.05 seconds short of the delay, and the next run passes it by as much: 0.15 + 0.1 =
    // 0.25.
    RunFor(0.15);
    EXPECT_EQ(log->said.size(), 1u) << "the second line waits 0.2 seconds";
    RunFor(0.1);
    EXPECT_EQ(log->said, (Said{"Recovery# Landing complete, engines to zero",
                               "Recovery# Recovery helicopter launched"}));

    // A second landing on the same zone only launches the helicopter again, as late.
    log->said.clear();
    Land(*zone1, -0.5f);
    EXPECT_EQ(log->said, Said{});
    RunFor(0.25);
    EXPECT_EQ(log->said, Said{"Recovery# Recovery helicopter launched"});

    // The other zone keeps its own first line.
    log->said.clear();
    Land(*zone2, -0.5f);
    RunFor(0.25);
    EXPECT_EQ(log->said, (Said{"Recovery# Landing complete, engines to zero",
                               "Recovery# Recovery helicopter launched"}));
}

}  // namespace
}  // namespace oy
