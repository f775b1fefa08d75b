/*
 * Checks how the moon's surface judges a touchdown and what follows from it. The contact is judged
 * as the vehicle's or the drone's according to landerdocked, using velocities published in the
 * shared statics. A soft vehicle landing starts a timed sequence of crane turn, lander launch and
 * end of the game, so those tests let simulated time pass. Dust is worked out separately as frames
 * run, from the height and, for the drone, the engine level.
 */
#include "moon/StandardMoonLand.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "moon/MoonLandFixture.hpp"
#include "platform/DebugLog.hpp"
#include "state/CameraFocus.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class StandardMoonLandTest : public test::MoonLandTest {};

TEST_F(StandardMoonLandTest, VehicleTouchdownsAreSoftOnlyStrictlyInsideOneUnitASecond) {
    struct Case {
        float vx, vy;
        bool soft;
    };
    // 1.0 in either component is hard here, though the vehicle's own triggers let it pass.
    const Case cases[] = {{0.99f, -0.99f, true}, {-0.99f, 0.99f, true}, {0, 0, true},
                          {1.0f, 0, false},      {0, -1.0f, false},     {-1.0f, 0.5f, false},
                          {0.2f, 1.0f, false},   {3, -12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.vx << ", " << c.vy << ")");
        Reload();
        S::damageindicator = 0;  // both vehicle triggers have taken their 10 each
        VehicleTouchdown(c.vx, c.vy);
        EXPECT_EQ(board->mooncrash, !c.soft);
        EXPECT_EQ(board->allbuttondisabled, c.soft);
        EXPECT_EQ(land->cutoffdust, c.soft);
        if (c.soft) {
            // A soft landing gives nothing back, so the indicator stays at the 0 set above; only
            // an overspeed returns 10.
            EXPECT_EQ(S::damageindicator, 0);
            EXPECT_EQ(log->said,
                      test::Said{"MissionControl# Landing Complete, lander launch initiated"});
            EXPECT_EQ(land->livemoonvehicle.Get(), Active().FindByName(name::kMoonVehicle));
        } else {
            EXPECT_EQ(S::damageindicator, 10) << "the overspeed gives back one trigger's 10";
            EXPECT_EQ(log->said, test::Said{"MissionControl# OVERSPEED VEHICLE DAMAGED"});
        }
    }
}

TEST_F(StandardMoonLandTest, TheBodyAndTheGearTouchingDownTogetherAreOneLanding) {
    VehicleTouchdown(0.3f, -0.6f);
    VehicleTouchdown(0.3f, -0.6f);
    EXPECT_EQ(log->said, test::Said{"MissionControl# Landing Complete, lander launch initiated"});
    // 3.1 s is just past the 3 s wait before the crane starts, so a second countdown begun by the
    // second contact would show up as a second line in the count below.
    Seconds(3.1);
    EXPECT_EQ(std::count(log->said.begin(), log->said.end(),
                         "MissionControl# Moving lander into position"),
              1);
}

TEST_F(StandardMoonLandTest, ASoftTouchdownThrottlesTheEngineDownToIdle) {
    S::mainenginethrustlevel = 0.6f;
    VehicleTouchdown(0.3f, -0.6f);
    EXPECT_LT(S::mainenginethrustlevel, 0.05f);
}

TEST_F(StandardMoonLandTest, DroneTouchdownsNeedTheGearDownAndASoftSpeed) {
    struct Case {
        float vx, vy;
        bool gear;
        bool harmless;
    };
    // Gear and speed must both be right: (0.5, -0.5) is harmless with the gear down and costs 10
    // with it up, while exactly 1.0 in one component is too fast even with the gear down.
    const Case cases[] = {{0.5f, -0.5f, true, true},   {0.5f, -0.5f, false, false},
                          {1.0f, 0, true, false},      {0, -1.0f, true, false},
                          {-0.99f, 0.99f, true, true}, {0, -6, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "at (" << c.vx << ", " << c.vy << "), gear " << (c.gear ? "down" : "up"));
        Reload();
        board->landerdocked = false;
        // The drone's touchdown reads reentry as its gear being down.
        board->reentry = c.gear;
        S::cmdmodxvelocity = c.vx;
        S::cmdmodyvelocity = c.vy;
        Touchdown();
        EXPECT_FALSE(board->mooncrash) << "a drone's touchdown is no moon crash";
        if (c.harmless) {
            EXPECT_EQ(S::damageindicator, 10);
            EXPECT_EQ(log->said,
                      test::Said{"MissionControl# Return to space and complete the mission"});
        } else {
            EXPECT_EQ(S::damageindicator, 0);
            EXPECT_EQ(log->said, test::Said{"MissionControl# OVERSPEED VEHICLE DAMAGED"});
        }
    }
}

TEST_F(StandardMoonLandTest, OnlyPlayerTaggedCraftAreJudged) {
    board->landerdocked = true;
    // A speed of 5 would be a hard landing for a Player craft, so it is the Track tag that keeps
    // this contact from being judged.
    S::landerxvelocity = 5;
    SceneObject& rock = Active().CreateObject("Rock");
    rock.SetTag(tag::kTrack);
    land->OnTriggerContact(rock);
    EXPECT_FALSE(board->mooncrash);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(StandardMoonLandTest, VehicleDustRisesOnlyAbove9996AndNeverAfterASoftLanding) {
    const ParticleEffect& dust = *land->moondustpart.Get();
    board->landerdocked = true;
    S::landerx = 1490;
    S::landery = 9996;
    loop.RunFrame();
    EXPECT_FALSE(dust.IsPlaying()) << "at 9996";

    S::landery = 9996.1f;
    loop.RunFrame();
    EXPECT_TRUE(dust.IsPlaying()) << "just above 9996";
    const Vec3 at = land->moondust->transform.Position();
    EXPECT_FLOAT_EQ(at.x, 1490);
    EXPECT_FLOAT_EQ(at.y, kSurfaceY) << "the dust stands on the surface";
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_FALSE(land->moondustlanderpart->IsPlaying()) << "no drone dust while docked";

    VehicleTouchdown(0, 0.5f);
    // The height is set above the 9996 limit again, so that only the soft landing can be what
    // keeps the dust down.
    S::landery = 10000;
    loop.RunFrame();
    EXPECT_FALSE(dust.IsPlaying()) << "after the soft landing";
    Seconds(2);
    EXPECT_FALSE(dust.IsPlaying());
}

TEST_F(StandardMoonLandTest, DroneDustRisesOnlyAbove10001WithTheEngineRunning) {
    struct Case {
        float y, engine;
        bool dust;
    };
    // Height and engine must both pass: 10001 is still too low, 10004 with the engine at 0 raises
    // nothing, and at that height 0.01 of engine is enough. The rows without dust that follow one
    // with dust also show that the effect stops again.
    const Case cases[] = {{10001, 0.2f, false},
                          {10001.1f, 0.2f, true},
                          {10004, 0, false},
                          {10004, 0.01f, true},
                          {9990, 1, false}};
    board->landerdocked = false;
    S::cmdmodx = 1610;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.y << ", engine " << c.engine);
        S::cmdmody = c.y;
        S::mainenginethrustlevel = c.engine;
        loop.RunFrame();
        EXPECT_EQ(land->moondustlanderpart->IsPlaying(), c.dust);
        EXPECT_FALSE(land->moondustpart->IsPlaying()) << "no vehicle dust without the vehicle";
        if (c.dust) {
            EXPECT_FLOAT_EQ(land->moondustlander->transform.Position().x, 1610);
        }
    }
}

// The landed vehicle's parts drawn, and the lander marker.
struct Drawn {
    bool parts;
    bool marker;
};
Drawn DrawnOf(const StandardMoonLand& land) {
    bool parts = true;
    // One disabled sprite makes the result false, so true means that every part is drawn, while
    // false means only that at least one is hidden.
    for (const Ref<Sprite>& sprite : land.moonvehicelsprite) parts = parts && sprite->IsEnabled();
    return {parts, land.landersprite->IsEnabled()};
}

// Counted from the touchdown, the crane starts at 3 s, its turn ends at about 21 s, the lander is
// launched at 21.5 s and the game ends at 25.5 s. Each stage waits for the one before it, so a
// changed delay moves all later times.
TEST_F(StandardMoonLandTest, ASoftLandingEndsTheGameAfterTheCraneTurnAndThreeFourAndAHalfSeconds) {
    S::mainenginethrustlevel = 0.2f;
    const double touchdown = Now();
    VehicleTouchdown(0.1f, -0.8f);
    EXPECT_FALSE(DrawnOf(*land).parts);

    // The checks at 2.9 s and 3.1 s lie on either side of the 3 s wait, so the crane has to start
    // between them.
    Seconds(2.9);
    EXPECT_FALSE(board->craneactive);
    Seconds(0.2);
    EXPECT_TRUE(board->craneactive) << "3 s after the touchdown the crane turns";
    EXPECT_EQ(log->said.back(), "MissionControl# Moving lander into position");

    // The crane's turn is over at touchdown + 3 + 18: the scenery takes the vehicle's place.
    ASSERT_TRUE(RunUntil([&] { return board->finalmoonlaunch; }, 20));
    const double aligned = Now();
    EXPECT_NEAR(aligned - touchdown, 3 + test::CraneStandIn::kTurnSeconds, 0.1);
    EXPECT_TRUE(board->moonlanded);
    const Transform& scenery = land->moonvehicle->transform;
    EXPECT_FLOAT_EQ(scenery.Position().x, 1520);
    EXPECT_FLOAT_EQ(scenery.Position().y, 10000.25f);
    EXPECT_NEAR(scenery.Angle(), 180, 1e-3);
    EXPECT_EQ(log->said.back(), "MissionControl# Launch lander to complete mission");
    // One more frame is run before the sprites are read, because finalmoonlaunch may have been
    // raised after they were last updated.
    loop.RunFrame();
    EXPECT_TRUE(DrawnOf(*land).parts);
    EXPECT_TRUE(DrawnOf(*land).marker);
    EXPECT_TRUE(board->landerdocked) << "the lander is not out yet";

    // 0.5 s later the lander is launched from the marker, turned half a turn.
    ASSERT_TRUE(RunUntil([&] { return !board->landerdocked; }, 1));
    EXPECT_NEAR(Now() - aligned, 0.5, 0.05);
    const SceneObject* lander = Active().FindByName("TestLander");
    ASSERT_NE(lander, nullptr);
    EXPECT_NEAR(lander->transform.Position().x, 1520, 1e-3);
    // The lander's centre lies 4 units below the marker, at 10000.25 - 4 = 9996.25, because with
    // the half turn its offset from the marker points down.
    EXPECT_NEAR(lander->transform.Position().y, 10000.25f - 4, 1e-3) << "the deck faces down";
    EXPECT_NEAR(lander->transform.Angle(), 180, 1e-3);
    EXPECT_EQ(board->camerafocus, focus::kLander);
    EXPECT_FALSE(board->allbuttondisabled);
    EXPECT_GT(S::mainenginethrustlevel, 0.7f) << "four steps up from idle";
    EXPECT_EQ(log->said.back(), "MissionControl# Mission Complete");
    loop.RunFrame();
    EXPECT_TRUE(DrawnOf(*land).parts);
    EXPECT_FALSE(DrawnOf(*land).marker) << "the live lander replaces the marker";

    ASSERT_TRUE(RunUntil([&] { return board->gameover; }, 5));
    EXPECT_NEAR(Now() - touchdown, 3 + test::CraneStandIn::kTurnSeconds + 0.5 + 4, 0.1);
}

TEST_F(StandardMoonLandTest, AHardLandingStartsNoEndOfTheGame) {
    VehicleTouchdown(0, -1.0f);
    // 30 s is longer than the 25.5 s that a soft landing needs to end the game, so a sequence
    // started here would have finished and been seen.
    Seconds(30);
    EXPECT_FALSE(board->craneactive);
    EXPECT_FALSE(board->finalmoonlaunch);
    EXPECT_FALSE(board->gameover);
    EXPECT_FALSE(DrawnOf(*land).parts);
}

TEST_F(StandardMoonLandTest, WithoutALanderTemplateTheGameStillEndsAndTheGapIsReported) {
    // With no template there is nothing to create, yet the launch step must still clear
    // landerdocked and let the game end; the gap is only logged.
    land->landerlive = {};
    VehicleTouchdown(0, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return board->gameover; }, 30));
    EXPECT_FALSE(board->landerdocked);
    EXPECT_TRUE(DebugLog::Contains("StandardMoonLand: no landerlive"));
}

}  // namespace
}  // namespace oy
