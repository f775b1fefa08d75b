// The three junk autopilots: the pickup each chooses and where it puts the drone, the delays of
// the chain (begin, pickup, dock, repair wait), the failure tests at the dock, the satellites'
// counting and wrap, and the hand-back to the mission-two autopilot when nothing is left.

#include <gtest/gtest.h>

#include <string>

#include "autopilot/PlacementFixture.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "state/AnimationController.hpp"

namespace oy {
namespace {

using A = AnimationController;
using F = AutoPilotFailures;
using J = StandardSatelliteControl;
using S = StaticsnVariables;

class JunkAutopilotsTest : public test::PlacementTest {
  protected:
    void SetUp() override {
        test::PlacementTest::SetUp();
        Load();
        S::buildstation = 6;
    }
    JunkAutopilot* Member(int index) {
        JunkAutopilot* members[] = {ministation, telescopes, satellites};
        return members[index];
    }
    void Begin(JunkAutopilot* junk) {
        if (junk == ministation) ministation->MinistationBegin();
        if (junk == telescopes) telescopes->TelescopesBegin();
        if (junk == satellites) satellites->SatellitesBegin();
    }
    // Runs until `name` of `junk` has run; the seconds it took (-1 when it never ran).
    double Until(const JunkAutopilot& junk, const std::string& name) {
        EXPECT_TRUE(Scheduled(junk, name)) << name << " is not pending";
        return SecondsUntilRun(junk, name, 120);
    }
};

// The module pickups, by the salvage state before them.
TEST_F(JunkAutopilotsTest, TheMinistationPicksTheModuleAfterTheSalvageStateTwoSecondsOn) {
    const Placement modules[] = {
        {{2944.58f, 4965.01f}, 270, {0.2f, 0}},  {{2945.79f, 4965.01f}, 270, {0.2f, 0}},
        {{2947.14f, 4965.62f}, 180, {0, -0.2f}}, {{2945.838f, 4963.576f}, 270, {0.2f, 0}},
        {{2946.68f, 4965.01f}, 270, {0.2f, 0}},  {{2946.72f, 4963.57f}, 270, {0.2f, 0}},
        {{2947.59f, 4963.58f}, 270, {0.2f, 0}},  {{2948.59f, 4963.58f}, 270, {0.2f, 0}},
        {{2949.908f, 4963.038f}, 0, {0, 0.2f}},  {{2947.69f, 4965.01f}, 270, {0.2f, 0}},
        {{2948.69f, 4965.01f}, 270, {0.2f, 0}},
    };
    for (int state = 0; state <= 10; ++state) {
        S::ministationstateint = state;
        F::failuretest = F::kNonePending;
        ministation->MinistationBegin();
        const std::string name = "Module" + std::to_string(state + 1);
        EXPECT_NEAR(Until(*ministation, name), 2, 0.05) << name;
        ExpectPlaced(*drone, modules[state]);
        const bool makesPending = state + 1 == 5 || state + 1 == 8;
        EXPECT_EQ(F::failuretest, makesPending ? 0 : F::kNonePending) << name;
        EXPECT_TRUE(Scheduled(*ministation, "DockWithConstructionPod"));
        ministation->Stop();
    }
}

TEST_F(JunkAutopilotsTest, EachMemberHandsBackAtOnceWhenNothingIsLeft) {
    // Nothing left for any: the mission-two autopilot then finds the moon vehicle at stage 13.
    S::buildstation = 13;
    S::ministationstateint = J::kMinistationSalvaged;
    J::telescopestate1 = J::telescopestate2 = 1;
    A::moonlanderanime = 1000;
    for (int index = 0; index < 3; ++index) {
        drone->Owner().transform.SetPosition({kDroneStart.x, kDroneStart.y, 0});
        Begin(Member(index));
        ExpectPlaced(*drone, AUtoPilotSpaceBrief::kOverMoonVehicle);
        EXPECT_EQ(Member(index)->ChosenPickup(), 0);
    }
}

TEST_F(JunkAutopilotsTest, SwitchedOffABeginStartsNothing) {
    Board().autopilononoff = false;
    ministation->MinistationBegin();
    telescopes->TelescopesBegin();
    satellites->SatellitesBegin();
    EXPECT_EQ(Active().Calls().PendingCount(), 0u);
    Seconds(30);
    EXPECT_EQ(At(*drone).x, kDroneStart.x);
}

// One whole visit of each member: begin, pickup, the dock placement, the next pickup; and the
// same with the drone damaged, when the repair wait comes between.
struct Chain {
    int member;  // ministation, telescopes, satellites
    double beginToPickup, pickupToDock, dockToNext, repairToNext;
    const char* first;
    const char* second;
};

TEST_F(JunkAutopilotsTest, TheChainRunsPickupDockNextWithEachMembersDelaysAndRepairWait) {
    const Chain chains[] = {
        {0, 2, 5, 10, 30, "Module1", "Module2"},
        {1, 10, 10, 20, 30, "Telescope1", "Telescope2"},
        {2, 20, 30, 20, 20, "Sat1", "Sat2"},
    };
    for (bool damaged : {false, true}) {
        for (const Chain& c : chains) {
            const std::string member = c.first;
            S::ministationstateint = 0;
            J::telescopestate1 = J::telescopestate2 = 0;
            satellites->counter = 0;
            S::damageindicator = damaged ? 8 : 10;
            JunkAutopilot* junk = Member(c.member);
            Begin(junk);
            EXPECT_NEAR(Until(*junk, c.first), c.beginToPickup, 0.05) << member;
            // The piece is captured on the way.
            S::ministationstateint = 1;
            J::telescopestate1 = 1;
            EXPECT_NEAR(Until(*junk, "DockWithConstructionPod"), c.pickupToDock, 0.05) << member;
            ExpectPlaced(*drone, kIntoConstructionDock);
            if (damaged) {
                EXPECT_FALSE(Scheduled(*junk, c.second)) << member;
                EXPECT_NEAR(Until(*junk, "FixMod"), JunkAutopilot::kDockToChoice, 0.05) << member;
                ExpectPlaced(*drone, kIntoConstructionDock);
                EXPECT_NEAR(Until(*junk, c.second), c.repairToNext, 0.05) << member;
            } else {
                EXPECT_NEAR(Until(*junk, c.second), c.dockToNext, 0.05) << member;
            }
            EXPECT_EQ(junk->ChosenPickup(), 2) << member;
            junk->Stop();
        }
    }
}

TEST_F(JunkAutopilotsTest, APendingTestAtTheDockRunsTheFailureTestsAndEndsTheChain) {
    // Module5 and Sat5 make the tests pending; the next dock visit runs the first test 10 s on.
    S::ministationstateint = 4;
    ministation->MinistationBegin();
    Until(*ministation, "Module5");
    EXPECT_EQ(F::failuretest, 0);
    Until(*ministation, "DockWithConstructionPod");
    S::ministationstateint = 5;
    EXPECT_NEAR(Until(*ministation, "AutoPilotFailureTests"), 10, 0.05);
    ExpectPlaced(*drone, {{0, 2000}, 270, {-10, 0}});  // LeftBoundary, the rotation kept
    EXPECT_EQ(F::failuretest, 1);
    EXPECT_EQ(Active().Calls().PendingCount(), 0u) << "no Module6: the tests took over";

    satellites->counter = 4;  // the dock visits before Sat5
    F::failuretest = F::kNonePending;
    satellites->SatellitesBegin();
    Until(*satellites, "Sat5");
    EXPECT_EQ(F::failuretest, 0);
    Until(*satellites, "DockWithConstructionPod");
    EXPECT_NEAR(Until(*satellites, "AutoPilotFailureTests"), 10, 0.05);
    EXPECT_EQ(F::failuretest, 1);
    EXPECT_EQ(satellites->counter, 4) << "a visit that turns to the tests is not counted";
    EXPECT_FALSE(Scheduled(*satellites, "Sat6"));
}

TEST_F(JunkAutopilotsTest, TheTelescopesNeverRunTheFailureTests) {
    F::failuretest = 0;
    telescopes->TelescopesBegin();
    Until(*telescopes, "Telescope1");
    J::telescopestate1 = 1;
    Until(*telescopes, "DockWithConstructionPod");
    EXPECT_NEAR(Until(*telescopes, "Telescope2"), 20, 0.05);
    EXPECT_EQ(F::failuretest, 0) << "still pending, for the next choice";
}

// The satellites' dock visit counts and wraps; the repair wait continues with what would have
// followed; with the moonlander complete the dock hands back through AllBuilt.
TEST_F(JunkAutopilotsTest, TheSatellitesCountTheirDockVisitsAndWrapAfterTheTenth) {
    struct Visit {
        int counterBefore;
        int next;
        int counterAfter;
    };
    for (const Visit& v :
         {Visit{0, 2, 1}, Visit{4, 6, 5}, Visit{8, 10, 9}, Visit{9, 1, 0}, Visit{12, 1, 0}}) {
        satellites->counter = v.counterBefore;
        satellites->DockWithConstructionPod();
        EXPECT_EQ(satellites->counter, v.counterAfter) << "from " << v.counterBefore;
        EXPECT_EQ(satellites->ChosenPickup(), v.next) << "from " << v.counterBefore;
        EXPECT_TRUE(Scheduled(*satellites, "Sat" + std::to_string(v.next)));
        satellites->Stop();
    }
    for (const Visit& v : {Visit{1, 2, 1}, Visit{9, 10, 9}, Visit{0, 1, 0}, Visit{10, 1, 0}}) {
        satellites->counter = v.counterBefore;
        satellites->FixMod();
        EXPECT_EQ(satellites->ChosenPickup(), v.next) << "repair from " << v.counterBefore;
        EXPECT_EQ(satellites->counter, v.counterAfter) << "repair from " << v.counterBefore;
        satellites->Stop();
    }
    A::moonlanderanime = 1000;
    S::buildstation = 14;  // nothing to choose afterwards: AllBuilt's hand-back is all there is
    satellites->DockWithConstructionPod();
    EXPECT_NEAR(Until(*satellites, "AllBuilt"), 20, 0.05);
    satellites->FixMod();
    EXPECT_NEAR(Until(*satellites, "AllBuilt"), 20, 0.05);
}

// A pickup that takes the drone out of the construction dock mid-carry ends the carry, so its
// own creep holds and the flight buttons are free again.
TEST_F(JunkAutopilotsTest, APickupEndsTheDocksCarry) {
    Board().fixvehicle = Board().allbuttondisabled = true;
    ministation->MinistationBegin();
    Until(*ministation, "Module1");
    EXPECT_FALSE(Board().fixvehicle);
    EXPECT_FALSE(Board().allbuttondisabled);
}

TEST_F(JunkAutopilotsTest, ABeginCancelsAChainStillPending) {
    ministation->MinistationBegin();
    Seconds(1);
    S::ministationstateint = 2;
    ministation->MinistationBegin();
    EXPECT_FALSE(Scheduled(*ministation, "Module1"));
    EXPECT_NEAR(Until(*ministation, "Module3"), 2, 0.05);
}

}  // namespace
}  // namespace oy
