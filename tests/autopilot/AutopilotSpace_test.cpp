// The frame of the space autopilot: the turn windows, the velocity controllers at each heading
// and their precedence, the target choice, the acquisition latch, the resets and the take-over.

#include <gtest/gtest.h>

#include <string>

#include "autopilot/AutopilotFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class AutopilotSpaceTest : public test::AutopilotTest {
  protected:
    // Acquired with every manoeuvre off (stage 13, nothing docked): only the turns and the
    // controllers act.
    void AcquireCoasting() {
        S::buildstation = 13;
        Acquire();
    }
    // Low on fuel with a satellite to chase: acquired for the refuel, whose reset is then raised.
    void RefuelAndRaiseTheReset() {
        BuildAt({2000, 3000}, 270);
        S::buildstation = 5;
        S::navigationalThrustersfuel = 100;
        AddSatellite({1000, 2500}, 2);
        Acquire();
        ASSERT_EQ(Manoeuvre(), "refuel");
        pilot->interstatial3 = true;
    }
};

// ---- Turns -----------------------------------------------------------------------------------

struct TurnCase {
    bool AutopilotSpace::*request;
    float from;
    bool reached;  // inside the window (limits included): set exactly, no turning
    float heading;
};

TEST_F(AutopilotSpaceTest, TurnWindowsIncludeTheirLimitsAndTheZeroTurnReadsTheInverseChild) {
    const TurnCase cases[] = {
        {&AutopilotSpace::rotate270, 269, true, 270},
        {&AutopilotSpace::rotate270, 271, true, 270},
        {&AutopilotSpace::rotate270, 268.9f, false, 0},
        {&AutopilotSpace::rotate270, 271.1f, false, 0},
        {&AutopilotSpace::rotate90, 89, true, 90},
        {&AutopilotSpace::rotate90, 91.5f, false, 0},
        {&AutopilotSpace::rotatesouth, 181, true, 180},
        {&AutopilotSpace::rotatesouth, 178.9f, false, 0},
        // Heading 0 across the wrap: the child reads 179 to 181.
        {&AutopilotSpace::rotate180, 359, true, 0},
        {&AutopilotSpace::rotate180, 1, true, 0},
        {&AutopilotSpace::rotate180, 358.9f, false, 0},
        {&AutopilotSpace::rotate180, 1.1f, false, 0},
    };
    BuildAt({2000, 3000}, 0);
    AcquireCoasting();
    for (const TurnCase& c : cases) {
        body->SetRotation(c.from);
        pilot->rotate180 = c.request == &AutopilotSpace::rotate180;
        pilot->rotate90 = c.request == &AutopilotSpace::rotate90;
        pilot->rotate270 = c.request == &AutopilotSpace::rotate270;
        pilot->rotatesouth = c.request == &AutopilotSpace::rotatesouth;
        Tick();
        EXPECT_EQ(board->navthrusttopleft, !c.reached) << c.from;
        if (c.reached) {
            EXPECT_EQ(body->Rotation(), c.heading) << c.from;
        } else {
            EXPECT_NEAR(body->Rotation(), c.from, 1e-3) << c.from;
        }
    }
}

TEST_F(AutopilotSpaceTest, ATurnSwitchesTheOtherRequestsOff) {
    BuildAt({2000, 3000}, 270);
    AcquireCoasting();
    pilot->rotate180 = pilot->rotate90 = pilot->rotate270 = pilot->rotatesouth = true;
    Tick();  // 0 is served first and turns the others off
    EXPECT_TRUE(pilot->rotate180);
    EXPECT_FALSE(pilot->rotate90 || pilot->rotate270 || pilot->rotatesouth);
    EXPECT_TRUE(board->navthrusttopleft);  // 270 is not in the 0 window
}

// A drone 0.5 off the delivery's heading is turned on the first tick, not steered; it is steered
// from the next tick on, with the heading exact.
TEST_F(AutopilotSpaceTest, HalfADegreeOffIsTurnedButNotSteeredUntilTheNextTick) {
    BuildAt({2000, 3000}, 270.5f);
    board->payloadbool = true;
    Acquire();
    EXPECT_EQ(Manoeuvre(), "deliver");
    EXPECT_TRUE(pilot->rotate270);
    EXPECT_FALSE(pilot->moveright || pilot->moveup);
    EXPECT_EQ(Flags(), "");
    Tick();
    EXPECT_EQ(body->Rotation(), 270);
    EXPECT_TRUE(pilot->moveright && pilot->moveup);
    Tick();
    EXPECT_EQ(Flags(), "ur");  // at 270: +x is the up flag, +y the right flag
}

// ---- Velocity controllers --------------------------------------------------------------------

// For each heading, the flag that pushes +x, -x, +y, -y.
struct HeadingFlags {
    float heading;
    const char* flags;  // letters for +x, -x, +y, -y
};
constexpr HeadingFlags kHeadingFlags[] = {{0, "lrud"}, {90, "dulr"}, {180, "rldu"}, {270, "udrl"}};

struct ControllerCase {
    bool AutopilotSpace::*controller;
    Vec2 velocity;
    int expectedA;  // index into the heading's flags that is on, or -1
};

TEST_F(AutopilotSpaceTest, EachControllerHoldsItsBandAtEachHeading) {
    // Bands 2-4 on both axes; the flags indices: 0 +x, 1 -x, 2 +y, 3 -y.
    const ControllerCase cases[] = {
        {&AutopilotSpace::moveleft, {-1, 0}, 1},  // too slow leftwards: push -x
        {&AutopilotSpace::moveleft, {-5, 0}, 0},  // too fast: push +x
        {&AutopilotSpace::moveleft, {-3, 0}, -1},
        {&AutopilotSpace::moveleft, {-2, 0}, -1},  // at the band's limits: nothing
        {&AutopilotSpace::moveright, {1, 0}, 0},
        {&AutopilotSpace::moveright, {5, 0}, 1},
        {&AutopilotSpace::moveright, {4, 0}, -1},
        {&AutopilotSpace::moveup, {0, 1}, 2},
        {&AutopilotSpace::moveup, {0, 5}, 3},
        {&AutopilotSpace::moveup, {0, 3}, -1},
        {&AutopilotSpace::movedown, {0, -1}, 3},
        {&AutopilotSpace::movedown, {0, -5}, 2},
        {&AutopilotSpace::movedown, {0, -4}, -1},
    };
    BuildAt({2000, 3000}, 0);
    AcquireCoasting();
    pilot->HorizontalBand(2, 4);
    pilot->VerticalBand(2, 4);
    for (const HeadingFlags& heading : kHeadingFlags) {
        for (const ControllerCase& c : cases) {
            board->ClearNavigationThrust();
            body->SetRotation(heading.heading);
            body->SetVelocity(c.velocity);
            pilot->moveleft = pilot->moveright = pilot->moveup = pilot->movedown = false;
            pilot->*c.controller = true;
            Tick();
            const std::string expected =
                c.expectedA < 0 ? "" : std::string(1, heading.flags[c.expectedA]);
            EXPECT_EQ(Flags(), expected)
                << "heading " << heading.heading << " v " << c.velocity.x << "," << c.velocity.y;
        }
    }
}

TEST_F(AutopilotSpaceTest, ControllersLeaveTheFlagsAloneOffTheFourHeadings) {
    BuildAt({2000, 3000}, 45);
    AcquireCoasting();
    board->navthrustup = true;
    pilot->moveright = true;
    pilot->HorizontalBand(2, 4);
    Tick();
    EXPECT_EQ(Flags(), "u");
}

// Left then right, up then down: the later controller decides a flag both write.
TEST_F(AutopilotSpaceTest, TheLaterControllerDecidesASharedFlag) {
    BuildAt({2000, 3000}, 0);
    AcquireCoasting();
    body->SetVelocity({0, 0});
    pilot->HorizontalBand(1, 2);
    pilot->VerticalBand(1, 2);
    pilot->moveleft = pilot->moveright = true;
    Tick();
    EXPECT_EQ(Flags(), "l");  // right's push +x (left flag at 0) stands, left's -x is cleared
    pilot->moveleft = pilot->moveright = false;
    pilot->moveup = pilot->movedown = true;
    board->ClearNavigationThrust();
    Tick();
    EXPECT_EQ(Flags(), "d");  // down's push -y stands
}

// ---- Target choice ---------------------------------------------------------------------------

struct ChoiceCase {
    int stage;
    bool payload;
    bool satellite;
    int fuel;
    bool satelliteInScene;
    const char* chosen;
};

TEST_F(AutopilotSpaceTest, SelectTargetChoosesByStageCargoAndFuel) {
    const ChoiceCase cases[] = {
        {0, true, false, 15000, true, "deliver"},
        {2, false, false, 15000, true, "land"},
        {3, true, false, 15000, true, "deliver"},
        {3, false, true, 15000, true, "deliver"},
        {5, false, false, 5000, true, "chase"},
        {5, false, false, 4999, true, "refuel"},
        {12, false, false, 5000, true, "chase"},
        // No "satellite1" yet: the drone comes home instead of chasing.
        {4, false, false, 15000, false, "land"},
        {13, false, false, 15000, true, ""},
        {13, true, false, 15000, true, "refuel"},  // docked at 13: the choice stands
    };
    for (const ChoiceCase& c : cases) {
        BuildAt({2000, 3000}, 270);
        if (c.satelliteInScene) AddSatellite({1000, 2500}, 2);
        S::buildstation = c.stage;
        S::navigationalThrustersfuel = c.fuel;
        board->payloadbool = c.payload;
        board->satellitepayload = c.satellite;
        pilot->fuelup = true;  // what was chosen before
        Acquire();
        EXPECT_EQ(Manoeuvre(), c.chosen) << "stage " << c.stage << " fuel " << c.fuel;
        EXPECT_EQ(pilot->gamestatus, c.stage);
    }
}

TEST_F(AutopilotSpaceTest, BesideThePlacementAutopilotItFliesMissionOneOnly) {
    const ChoiceCase cases[] = {
        {2, false, false, 15000, true, "land"}, {3, true, false, 15000, true, "deliver"},
        {4, false, false, 4999, true, ""},      {4, true, false, 15000, true, ""},
        {12, false, true, 15000, true, ""},
    };
    for (const ChoiceCase& c : cases) {
        BuildAt({2000, 3000}, 270, true);
        AddSatellite({1000, 2500}, 2);
        S::buildstation = c.stage;
        S::navigationalThrustersfuel = c.fuel;
        board->payloadbool = c.payload;
        board->satellitepayload = c.satellite;
        pilot->rotate90 = pilot->moveleft = true;  // a turn and a controller still on
        board->navthrusttopleft = true;
        Acquire();
        EXPECT_EQ(Manoeuvre(), c.chosen) << "stage " << c.stage;
        if (c.stage >= 4) {
            EXPECT_FALSE(pilot->acquired) << "stage " << c.stage;
            EXPECT_FALSE(pilot->rotate90 || pilot->moveleft) << "stage " << c.stage;
            EXPECT_FALSE(board->navthrusttopleft) << "the turn thruster let go";
        }
    }
}

// ---- Acquisition -----------------------------------------------------------------------------

TEST_F(AutopilotSpaceTest, AcquiresOnTheFirstTickAfterInspaceAndAgainAfterItDrops) {
    BuildAt({2000, 3000}, 270);
    Tick();
    EXPECT_FALSE(pilot->acquired);
    Acquire();
    EXPECT_TRUE(pilot->acquired);
    EXPECT_EQ(pilot->player.Get(), Active().FindByName(name::kCommandMod));
    Tick();
    EXPECT_EQ(SelectLines(), 1);
    board->inspace = false;
    Tick();
    board->inspace = true;
    Tick();
    EXPECT_EQ(SelectLines(), 2);
}

TEST_F(AutopilotSpaceTest, WithoutADroneItLooksAgainEverySecond) {
    BuildAt({2000, 3000}, 270);
    Active().FindByName(name::kCommandMod)->SetName("Elsewhere");
    Acquire();
    EXPECT_FALSE(pilot->acquired);
    Active().FindByName("Elsewhere")->SetName(std::string(name::kCommandMod));
    Fly(1.1);
    EXPECT_TRUE(pilot->acquired);
}

// ---- Resets ----------------------------------------------------------------------------------

TEST_F(AutopilotSpaceTest, TheDeliveryResetWaitsWhileDockedThenReacquiresThreeSecondsLater) {
    BuildAt({2000, 3000}, 270);
    board->payloadbool = true;
    Acquire();
    pilot->interstatial2 = true;
    Fly(5);
    EXPECT_EQ(SelectLines(), 1);  // still docked: no new choice
    EXPECT_FALSE(pilot->dockpayload);
    board->payloadbool = false;
    Fly(2.9);  // the next poll (within 1 s) clears, the acquisition follows 3 s later
    EXPECT_EQ(SelectLines(), 1);
    Fly(1.2);
    EXPECT_EQ(SelectLines(), 2);
    EXPECT_EQ(Manoeuvre(), "land");
}

TEST_F(AutopilotSpaceTest, TheRefuelResetFiresOncePerScene) {
    RefuelAndRaiseTheReset();
    Tick();
    EXPECT_EQ(Manoeuvre(), "");
    S::navigationalThrustersfuel = tank::kThrusters;
    Fly(5);  // tanks full: the reset clears and the next acquisition chooses the chase
    EXPECT_EQ(Manoeuvre(), "chase");
    pilot->Choose(&AutopilotSpace::fuelup);
    pilot->interstatial3 = true;
    Tick();
    EXPECT_EQ(Manoeuvre(), "refuel");  // the second refuelling raises no reset
}

// The station's undock fires a thruster as soon as the tanks are full: a thruster tank full for
// a few ticks between two of the reset's polls still ends the wait.
TEST_F(AutopilotSpaceTest, TheRefuelResetSeesTanksFullBetweenItsPolls) {
    RefuelAndRaiseTheReset();
    Tick();
    Fly(5.3);  // not full: waiting, between two polls
    EXPECT_EQ(Manoeuvre(), "");
    S::navigationalThrustersfuel = tank::kThrusters;
    Tick();
    Tick();
    S::navigationalThrustersfuel = tank::kThrusters - 100;  // the undock's burn
    Fly(5);
    EXPECT_EQ(Manoeuvre(), "chase");
}

TEST_F(AutopilotSpaceTest, TheBuildButtonHandsOverOneSecondAfterArrival) {
    BuildAt({2000, 3000}, 270);
    board->payloadbool = true;
    Acquire();
    board->autopilotfirstpod = true;
    Tick();
    EXPECT_FALSE(pilot->acquired);
    Fly(0.9);
    EXPECT_EQ(S::buildstation, 0);
    Fly(0.2);
    EXPECT_EQ(S::buildstation, 1);
    EXPECT_FALSE(board->payloadbool);
}

// ---- Take-over -------------------------------------------------------------------------------

TEST_F(AutopilotSpaceTest, SwitchedOffItClearsItsThrusterFlagsOnceAndStopsFlying) {
    BuildAt({2000, 3000}, 200);
    board->payloadbool = true;
    Acquire();
    Tick();
    ASSERT_TRUE(board->navthrusttopleft);  // turning towards 270
    board->autopilononoff = false;
    Tick();
    EXPECT_EQ(Flags(), "");
    EXPECT_FALSE(board->navthrusttopleft);
    EXPECT_FALSE(pilot->acquired);
    board->navthrustup = true;  // the player's
    Tick();
    EXPECT_EQ(Flags(), "u");
    board->autopilononoff = true;
    Tick();
    EXPECT_TRUE(pilot->acquired);
    EXPECT_EQ(Manoeuvre(), "deliver");
}

}  // namespace
}  // namespace oy
