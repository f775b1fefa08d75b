/*
 * Makes contacts by hand and checks what each one does to the carried pictures, the blackboard,
 * the junk field's coordinates, the stored progress, the sounds and the log. Touch publishes a
 * velocity, builds a tagged child under a named parent and calls the contact handler directly, so
 * the outcome rests on tag, parent name and speed alone. Run then plays frames until the delayed
 * steps fall due. Tests with several cases call SetUp again for each one, which loads a new scene
 * and replaces board, log, drone and docking. A case must therefore set its values after SetUp and
 * before Touch, and look for removed objects only once a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PhysicsBody.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/TargetNumbers.hpp"
#include "station/DockingFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using J = StandardSatelliteControl;
using test::DockingTest;

// Compared whole with the log, and expected after the capture or refuelling line, because a rough
// contact still completes the docking first.
constexpr const char* kDamageLine = "CommandMod# Collision, damage detected";

// ---- The payload -----------------------------------------------------------------------------

TEST_F(DockingTest, ThePayloadDocksAtAnySpeedAndCountsAsALaunchSuccessOnlyInARendezvous) {
    for (const bool rendezvous : {true, false}) {
        SCOPED_TRACE(rendezvous);
        SetUp();
        // Set after SetUp, which has just pointed board at the new scene's blackboard; an earlier
        // write would land on the previous one.
        board->rendezvous = rendezvous;
        // 35 and -28 lie far outside the windows of the other docking parts, so an unchanged
        // damage value of 10 shows that no speed limit applies here.
        SceneObject& box = Touch(tag::kPayloadDockBox, "Payload", {35, -28});
        EXPECT_EQ(Shown(), "payload");
        EXPECT_FALSE(box.transform.Parent()->IsActiveSelf());  // the lifted payload is hidden
        EXPECT_EQ(log->said, test::Said{"CommandMod# Payload docked successfully"});
        // With rendezvous true the contact must set launchsuccess and clear rendezvous; with false
        // both must end false, so a docking outside a rendezvous earns no success.
        EXPECT_EQ(board->launchsuccess, rendezvous);
        EXPECT_FALSE(board->rendezvous);
        EXPECT_EQ(S::damageindicator, 10);
        EXPECT_EQ(mixer.OneShotCount(), 1);  // the dock sound, no boink
        TearDown();
    }
}

TEST_F(DockingTest, AContactWithAnUnknownTagDoesNothing) {
    // The first argument is the tag and the second the parent's name. A speed of 20 on both axes
    // would cost a satellite contact one point, so the 10 below shows that damage depends on a
    // handled tag as well as on speed.
    Touch("Payload", "Rocket", {20, 20});
    Touch("Sat_Damage", "satellite1", {20, 20});
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(log->said, test::Said{});
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_EQ(mixer.OneShotCount(), 0);
}

// ---- Satellites ------------------------------------------------------------------------------

TEST_F(DockingTest, EachSatelliteLookShowsItsOwnPictureAndFlag) {
    const struct {
        std::string_view tag;
        const char* picture;
        // A pointer to member instead of an address, since each SetUp brings another blackboard
        // and the flag has to be read through the current board.
        bool S::*flag;
    } looks[] = {{tag::kSatellite, "satellite", &S::satpayload},
                 {tag::kSatellite2, "satellite2", &S::satpayload2},
                 {tag::kSatellite3, "satellite3", &S::satpayload3}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.picture);
        SetUp();
        // A start value other than 3, so that the 3 expected below can only come from the contact.
        S::dashindicatortarget = 7;
        // The parent's name is the same for all three tags, which shows that picture and flag
        // follow the tag and not the name.
        SceneObject& box = Touch(look.tag, "satellite4");
        // Taken before the frame runs: the frame destroys the parent together with the touched
        // box, so the reference must not be used afterwards, while the handle then yields null.
        const ObjectHandle captured = box.transform.Parent()->Handle();
        EXPECT_EQ(Shown(), look.picture);
        EXPECT_TRUE(board->*look.flag);
        // The bools add up as 0 or 1; together with the line above, a sum of 1 proves that the
        // other two flags stayed false.
        EXPECT_EQ(board->satpayload + board->satpayload2 + board->satpayload3, 1);
        EXPECT_TRUE(board->satellitepayload);
        EXPECT_EQ(S::dashindicatortarget, 3);
        loop.RunFrame();
        EXPECT_FALSE(captured.Get());  // the drifting satellite is gone
        TearDown();
    }
}

TEST_F(DockingTest, ACapturedSatelliteLeavesTheJunkFieldUnderItsNumber) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        SetUp();
        // Every tracked piece starts at 50, so a zero afterwards marks exactly the piece that the
        // capture took out.
        for (const J::Coordinates& piece : J::kByTarget) *piece.x = *piece.y = 50;
        const std::string name = "satellite" + std::to_string(n);
        Touch(tag::kSatellite, name.c_str());
        for (int other = 1; other <= 10; ++other) {
            const J::Coordinates& at = *J::ForTarget(target::Satellite(other));
            // For n = 3, satellite 3 must be at 0, 0 and the other nine still at 50, 50; this
            // catches a number that is off by one.
            const float expected = other == n ? 0.0f : 50.0f;
            EXPECT_EQ(*at.x, expected) << other;
            EXPECT_EQ(*at.y, expected) << other;
        }
        EXPECT_EQ(J::t1x, 50);
        EXPECT_EQ(J::counter, n);
        EXPECT_EQ(log->said,
                  test::Said{"CommandMod# Satellite " + std::to_string(n) + " captured"});
        TearDown();
    }
}

TEST_F(DockingTest, ASatelliteUnderAForeignNameIsOnlyRemoved) {
    // The accepted names are exactly "satellite1" to "satellite10". 0 and 11 lie just outside the
    // range, and the rest differ by a capital letter, a leading zero or another prefix.
    for (const char* name : {"satellite0", "satellite11", "Satellite1", "satellite01", "sat1"}) {
        SCOPED_TRACE(name);
        SetUp();
        J::sat1x = J::sat1y = 50;
        // 11 is no valid satellite number, so a capture that wrote the counter would be noticed.
        J::counter = 11;
        // 9 and 3 exceed both satellite limits, yet damage stays at 10: the speed check applies
        // only once the name is recognised. Picture and removal depend on the tag alone.
        SceneObject& box = Touch(tag::kSatellite2, name, {9, 3});
        const ObjectHandle captured = box.transform.Parent()->Handle();
        loop.RunFrame();
        EXPECT_FALSE(captured.Get());
        EXPECT_EQ(Shown(), "satellite2");
        EXPECT_EQ(log->said, test::Said{});
        EXPECT_EQ(J::counter, 11);
        EXPECT_EQ(J::sat1x, 50);
        EXPECT_EQ(S::damageindicator, 10);
        // Three seconds reach past the two-second retraction delay, so this also rules out a
        // sequence that was started and is still waiting.
        Run(3);
        EXPECT_FALSE(board->retract);
        EXPECT_EQ(J::satdiff, 0);
        TearDown();
    }
}

TEST_F(DockingTest, ASatelliteIsCapturedAtAnySpeedAndDamagesOutsideTheWindow) {
    // The window is below 6 sideways and below 1 vertically, by magnitude, with the limits
    // themselves outside. {-5.9, 0.99} passes; {6, 0} fails on x alone and {0, 1} on y alone. {12,
    // 4} breaks both limits but still costs a single point, 10 to 9.
    const struct {
        Vec2 velocity;
        bool damaged;
    } cases[] = {{{5.9f, 0}, false}, {{-5.9f, 0.99f}, false}, {{0, -0.99f}, false},
                 {{6, 0}, true},     {{-6, 0}, true},         {{0, 1}, true},
                 {{0, -1}, true},    {{12, 4}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.velocity.x) + ", " + std::to_string(c.velocity.y));
        SetUp();
        Touch(tag::kSatellite3, "satellite5", c.velocity);
        EXPECT_EQ(Shown(), "satellite3");
        EXPECT_EQ(S::damageindicator, c.damaged ? 9 : 10);
        test::Said expected{"CommandMod# Satellite 5 captured"};
        if (c.damaged) expected.push_back(kDamageLine);
        EXPECT_EQ(log->said, expected);
        EXPECT_EQ(mixer.OneShotCount(), c.damaged ? 2 : 1);  // dock, and boink
        TearDown();
    }
}

TEST_F(DockingTest, ThePanelsRetractTwoSecondsAfterACaptureAndTheFieldGetsAReplacement) {
    Touch(tag::kSatellite, "satellite3");
    // Run counts 30 frames to the second: 1.9 s is 57 frames and the 0.2 s below adds 6, giving
    // 2.1 s. Checking on both sides of the two-second mark leaves room for a frame of rounding.
    Run(1.9);
    EXPECT_FALSE(board->retract);
    EXPECT_EQ(J::satdiff, 0);
    Run(0.2);
    EXPECT_TRUE(board->retract);
    EXPECT_EQ(J::satdiff, 1);
    EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 1);
    // The contact used the first satellite tag, yet the second look returns: the replacement is
    // chosen by the satellite's number, not by the tag it was docked under.
    const SceneObject* fresh = Active().FindByName("Look2");  // satellite 3's replacement look
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform.Position(), (Vec3{-200, 2300, 0}));
    EXPECT_EQ(log->said, (test::Said{"CommandMod# Satellite 3 captured",
                                     "MissionControl# Satellite acquired on radar",
                                     "CommandMod# Initiate panel retraction"}));
}

TEST_F(DockingTest, UnderTheAutopilotTheReplacementComesThirtyTwoSecondsAfterTheContact) {
    // The autopilot postpones only the replacement. The panels still retract after two seconds,
    // but the closing log line differs from the one of a manual capture.
    board->autopilononoff = true;
    Touch(tag::kSatellite, "satellite8");
    Run(2.1);
    EXPECT_TRUE(board->retract);
    Run(29.8);  // 31.9 s
    EXPECT_EQ(J::satdiff, 0);
    EXPECT_EQ(Active().FindByName("Look1"), nullptr);
    Run(0.2);
    EXPECT_EQ(J::satdiff, 1);
    EXPECT_NE(Active().FindByName("Look1"), nullptr);
    EXPECT_EQ(log->said, (test::Said{"CommandMod# Satellite 8 captured",
                                     "MissionControl# Satellite acquired on radar",
                                     "CommandMod# Aquire New Satellite"}));
}

TEST_F(DockingTest, TwoQuickCapturesEachGetTheirOwnReplacement) {
    Touch(tag::kSatellite, "satellite3");
    Run(1);
    // The first sequence is due at 2 s and this one at 3 s, and the run ends at 4 s. The shared
    // counter already holds 4 when the first falls due, so each sequence must keep its own number;
    // reading the counter that late would bring satellite 4 back twice and satellite 3 not at all.
    Touch(tag::kSatellite, "satellite4");  // before satellite 3's panels are in
    Run(3);
    EXPECT_EQ(J::satdiff, 2);
    EXPECT_NE(Active().FindByName("Look2"), nullptr);  // satellite 3 again
    EXPECT_NE(Active().FindByName("Look3"), nullptr);  // satellite 4 again
    EXPECT_EQ(J::counter, 4);
}

// ---- Telescopes ------------------------------------------------------------------------------

TEST_F(DockingTest, ACapturedTelescopeIsStoredAndRetractsWithoutAReplacement) {
    const struct {
        const char* name;
        float* x;
        float* y;
        int* state;
        // Reads the value back from the preferences, so that the saved progress is checked apart
        // from the static state.
        std::int32_t (*stored)();
    } telescopes[] = {
        {"telescope1", &J::t1x, &J::t1y, &J::telescopestate1, &PlayerPrefsManager::GetTelescope1},
        {"telescope2", &J::t2x, &J::t2y, &J::telescopestate2, &PlayerPrefsManager::GetTelescope2}};
    for (const auto& t : telescopes) {
        SCOPED_TRACE(t.name);
        SetUp();
        J::t1x = J::t1y = J::t2x = J::t2y = 50;
        SceneObject& box = Touch(tag::kTelescope, t.name, {10, 0.5f});
        const ObjectHandle captured = box.transform.Parent()->Handle();
        EXPECT_EQ(Shown(), "telescope");
        EXPECT_TRUE(board->telpayload);
        EXPECT_TRUE(board->satellitepayload);
        EXPECT_EQ(S::dashindicatortarget, 3);
        EXPECT_EQ(*t.x, 0);
        EXPECT_EQ(*t.y, 0);
        // One of the two was just found to be 0, so a sum of 50 means that the other kept its
        // value.
        EXPECT_EQ(J::t1x + J::t2x, 50);  // the other one stays in orbit
        EXPECT_EQ(*t.state, 1);
        EXPECT_EQ(t.stored(), 1);
        EXPECT_EQ(S::damageindicator, 10);  // 10 sideways is inside the telescope's window
        Run(1.9);
        EXPECT_FALSE(captured.Get());
        EXPECT_FALSE(board->retract);
        Run(0.2);
        EXPECT_TRUE(board->retract);
        EXPECT_EQ(J::satdiff, 0);
        EXPECT_EQ(log->said, (test::Said{"CommandMod# " + std::string(t.name) + " captured",
                                         "CommandMod# Initiate panel retraction"}));
        TearDown();
    }
}

TEST_F(DockingTest, ATelescopeDamagesFromSixteenSideways) {
    // The limit itself already counts as too fast, and the sign does not matter; 10 sideways was
    // still accepted above.
    Touch(tag::kTelescope, "telescope1", {-16, 0});
    EXPECT_EQ(S::damageindicator, 9);
    EXPECT_EQ(log->said.back(), kDamageLine);
}

TEST_F(DockingTest, ATelescopeUnderAForeignNameIsOnlyRemoved) {
    // The speed would damage a recognised telescope, so the empty log shows that a foreign name
    // skips both the capture and the damage check.
    SceneObject& box = Touch(tag::kTelescope, "telescope3", {-16, 0});
    const ObjectHandle captured = box.transform.Parent()->Handle();
    loop.RunFrame();
    EXPECT_FALSE(captured.Get());
    EXPECT_EQ(log->said, test::Said{});
    EXPECT_EQ(J::telescopestate1 + J::telescopestate2, 0);
    Run(3);
    EXPECT_FALSE(board->retract);
}

// ---- The ministation -------------------------------------------------------------------------

TEST_F(DockingTest, EachMinistationModuleIsCarriedFlaggedAndStored) {
    const struct {
        std::string_view tag;
        const char* picture;
        bool S::*flag;
        // Expected on the blackboard and in the preferences alike. The values run from 1 to 10,
        // then jump to 100 for the module that finishes the ministation.
        int state;
        const char* text;
    } modules[] = {
        {tag::kAirlock1, "airlock1", &S::airlock1pod, 1, "Airlock1 captured"},
        {tag::kLab2, "lab2", &S::lab2pod, 2, "Lab2 captured"},
        {tag::kHab1, "hab1", &S::hab1pod, 3, "Hab1 captured"},
        {tag::kLab4, "lab4", &S::lab4pod, 4, "Lab4 captured"},
        {tag::kHab2, "hab2", &S::hab2pod, 5, "Hab2 captured"},
        {tag::kLab3, "lab3", &S::lab3pod, 6, "Lab3 captured"},
        {tag::kCmdModPod, "cmdpod", &S::cmdpod, 7, "Command Pod captured"},
        {tag::kCommPod, "commpod", &S::commpod, 8, "Communications Pod captured"},
        {tag::kLab5, "lab5", &S::lab5pod, 9, "Lab5 captured"},
        {tag::kStorePod, "storepod", &S::storepod, 10, "Storepod captured"},
        {tag::kAirlock2, "airlock2", &S::airlock2pod, 100, "Airlock2 captured"},
    };
    for (const auto& m : modules) {
        SCOPED_TRACE(m.picture);
        SetUp();
        J::xstationx = J::xstationy = 50;
        // Here the touched child itself is hidden and its parent stays, the reverse of a
        // satellite, whose parent is removed. 10 sideways would damage a satellite but is within a
        // module's window.
        SceneObject& module = Touch(m.tag, "Ministation", {10, 0});
        EXPECT_FALSE(module.IsActiveSelf());
        EXPECT_TRUE(module.transform.Parent()->IsActiveSelf());  // the ministation stays
        EXPECT_EQ(Shown(), m.picture);
        EXPECT_TRUE(board->*m.flag);
        EXPECT_TRUE(board->satellitepayload);
        EXPECT_EQ(S::ministationstateint, m.state);
        EXPECT_EQ(PlayerPrefsManager::GetMinistation(), m.state);
        EXPECT_EQ(S::dashindicatortarget, 3);
        EXPECT_TRUE(board->navthrustdown);  // the push away has begun
        EXPECT_EQ(S::damageindicator, 10);
        // Only state 100 sets the breakup flag, clears the station's x coordinate and adds the
        // salvage line; for the other ten modules the coordinate must still be 50.
        const bool last = m.state == 100;
        EXPECT_EQ(board->ministationbreakup, last);
        EXPECT_EQ(J::xstationx, last ? 0 : 50);
        test::Said expected{"CommandMod# Auto dock sequence triggered",
                            "CommandMod# " + std::string(m.text)};
        if (last) expected.push_back("CommandMod# Ministation Salvaged");
        EXPECT_EQ(log->said, expected);
        TearDown();
    }
}

TEST_F(DockingTest, AModuleDamagesOutsideItsWindowAndThePushAwayEndsAfterTwoSeconds) {
    // Exactly 1 vertically is the first value outside the window. The damage line comes last here
    // because the dock sequence and the capture are logged before it.
    Touch(tag::kHab2, "Ministation", {0, 1});
    EXPECT_EQ(S::damageindicator, 9);
    EXPECT_EQ(log->said.back(), kDamageLine);
    EXPECT_EQ(mixer.OneShotCount(), 2);
    Run(1.9);
    EXPECT_TRUE(board->navthrustdown);
    Run(0.2);
    EXPECT_FALSE(board->navthrustdown);
    EXPECT_EQ(log->said.back(), "CommandMod# Auto dock sequence complete");
}

// ---- The fuel port and the moon vehicle ------------------------------------------------------

TEST_F(DockingTest, TheFuelPortAndTheMoonVehicleHaveAWindowOfOne) {
    // Both axes must stay below 1 in magnitude, so {0.99, -0.99} is gentle and {1, 0} is not. The
    // same cases serve both docking parts.
    const struct {
        Vec2 velocity;
        bool gentle;
    } cases[] = {{{0.99f, -0.99f}, true}, {{-0.5f, 0}, true}, {{1, 0}, false},
                 {{-1, 0}, false},        {{0, 1}, false},    {{3, -2}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.velocity.x) + ", " + std::to_string(c.velocity.y));
        SetUp();
        Touch(tag::kStationFuelUp, "Station", c.velocity);
        EXPECT_TRUE(board->stationfuelup);
        EXPECT_EQ(S::damageindicator, c.gentle ? 10 : 9);
        test::Said expected{"CommandMod# CommandMod refueling"};
        if (!c.gentle) expected.push_back(kDamageLine);
        EXPECT_EQ(log->said, expected);

        // A second scene within the same case, so that the fuel port's log and damage do not leak
        // into the moon vehicle's expectations.
        SetUp();
        // Starting from 4 tells the outcomes apart: a gentle contact gives 10 and a rough one 0,
        // where an ordinary one-point loss would give 3.
        S::damageindicator = 4;  // the drone's condition does not carry over
        const ObjectHandle flown = drone->Handle();
        Touch(tag::kMoonVehicleDockBox, "MoonVehicle", c.velocity);
        EXPECT_TRUE(board->landerdocked);
        EXPECT_EQ(S::damageindicator, c.gentle ? 10 : 0);
        EXPECT_EQ(board->camerafocus, 1);
        EXPECT_TRUE(CameraScript::rotate180);
        EXPECT_TRUE(board->allbuttondisabled);  // the docking pop-up sequence runs
        EXPECT_EQ(mixer.OneShotCount(), c.gentle ? 1 : 2);
        EXPECT_EQ(log->said, c.gentle ? test::Said{} : test::Said{kDamageLine});
        loop.RunFrame();
        EXPECT_FALSE(flown.Get());  // the drone is gone; the moon vehicle flies on
        TearDown();
    }
}

// ---- Delayed steps ---------------------------------------------------------------------------

TEST_F(DockingTest, DriftAwayHoldsThrustDownForTwoSeconds) {
    // Called without any contact, so the log must hold just the start and end lines of the push
    // away, with no capture between them.
    docking->DriftAway();
    EXPECT_TRUE(board->navthrustdown);
    Run(1.9);
    EXPECT_TRUE(board->navthrustdown);
    Run(0.2);
    EXPECT_FALSE(board->navthrustdown);
    EXPECT_EQ(log->said, (test::Said{"CommandMod# Auto dock sequence triggered",
                                     "CommandMod# Auto dock sequence complete"}));
}

}  // namespace
}  // namespace oy
