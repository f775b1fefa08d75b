/*
 * Checks when the landing panel offers the parachute, what clears that offer, and what opening the
 * parachute does to the flight controls and the signal. Each test loads one small scene, writes
 * height, speed and flags to the shared StaticsnVariables, runs frames and reads the result back
 * from those variables and from the buttons. Height and vertical speed are static members, while
 * the offer and payload flags are set through the instance that the scene creates. The last test
 * also follows the scene clock, because the signal is cut only after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dashboard/DashboardLand.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// The blackboard, the landing panel on an object at the drone's height, its eight flight
// buttons and the parachute button.
class LandingPanelTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // Runs inside LoadNow and fills the fixture's raw pointers, which belong to the loaded
        // scene. The flight list is only appended to, so load the scene once per test.
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            SceneObject& object = scene.CreateObject("LandingPanel");
            panel = &object.Add<DashboardLand>();
            Ref<Button>* fields[] = {&panel->left,   &panel->right,   &panel->up,
                                     &panel->down,   &panel->tright,  &panel->tleft,
                                     &panel->mainup, &panel->maindown};
            for (Ref<Button>* field : fields) {
                Button& button = scene.CreateObject("Flight", &object).Add<Button>("");
                *field = &button;
                flight.push_back(&button);
            }
            parachute = &scene.CreateObject("Parachute", &object).Add<Button>("PARACHUTE");
            // Starts disabled, so a usable parachute button in a test is the panel's doing.
            parachute->SetInteractable(false);
            panel->parabutton = parachute;
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = S::Instance();
    }

    // The drone (and the camera with the panel) at height y, falling at vy.
    void DroneAt(float y, float vy, float panelY) {
        // The drone's height and the panel's own height are set apart, so that a case can leave
        // the panel far from the drone.
        S::cmdmody = y;
        S::cmdmodyvelocity = vy;
        panel->Owner().transform.SetPosition({0, panelY, 0});
    }
    void DroneAt(float y, float vy) { DroneAt(y, vy, y); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) director.Active()->FrameTick();
    }
    int FlightButtonsInteractable() const {
        int n = 0;
        for (const Button* button : flight) n += button->IsInteractable() ? 1 : 0;
        return n;
    }

    // Declared before the loop, which is constructed from it; members are initialised in
    // declaration order.
    SceneDirector director;
    GameLoop loop{director};
    S* board = nullptr;
    DashboardLand* panel = nullptr;
    std::vector<Button*> flight;
    Button* parachute = nullptr;
};

TEST_F(LandingPanelTest, TheParachuteIsOfferedOnlyToAFastFallInsideTheBand) {
    struct Case {
        float y, vy, panelY;
        bool payload;
        bool offered;
    };
    // The values sit at the edges: at speed -30, height 100 is refused and 101 accepted, while 800
    // is refused again. At height 500, speed -2 is refused and -3 accepted.
    const Case cases[] = {
        {900, -10, 900, false, false},   {500, -3, 500, false, true},
        {500, -1.5f, 500, false, false}, {500, -2, 500, false, false},
        {800, -30, 800, false, false},   {100, -30, 100, false, false},
        {101, -30, 101, false, true},    {500, -3, 500, true, false},
        {500, -3, 50, false, false},  // the camera (and the panel) still far below the drone
    };
    for (const Case& c : cases) {
        // An offer outlives the frame that made it, so it is reset here or it would leak into the
        // next case.
        board->parachutepanel = false;
        board->payloadbool = c.payload;
        DroneAt(c.y, c.vy, c.panelY);
        Frames(2);
        EXPECT_EQ(board->parachutepanel, c.offered) << "height " << c.y << " speed " << c.vy;
        EXPECT_EQ(parachute->IsInteractable(), c.offered) << "height " << c.y;
    }
}

TEST_F(LandingPanelTest, AnOfferStaysUntilClearedByARecoveryOrLockedControls) {
    DroneAt(500, -3);
    Frames(1);
    ASSERT_TRUE(board->parachutepanel);
    DroneAt(500, -1.5f);
    Frames(3);
    EXPECT_TRUE(board->parachutepanel) << "an earlier offer stays";
    bool StaticsnVariables::*clearers[] = {&S::recovery, &S::recovery2, &S::allbuttondisabled};
    for (bool StaticsnVariables::*flag : clearers) {
        board->parachutepanel = true;
        board->*flag = true;
        // This height and speed would earn an offer by themselves, so the check below shows that
        // the raised flag wins.
        DroneAt(500, -10);
        Frames(1);
        EXPECT_FALSE(board->parachutepanel);
        board->*flag = false;
    }
    // Leaving the band takes the button away but not the offer.
    board->parachutepanel = true;
    Frames(1);
    DroneAt(850, -10);
    Frames(1);
    EXPECT_FALSE(parachute->IsInteractable());
}

TEST_F(LandingPanelTest, TheParachuteLocksTheFlightControlsInsideTheBandAndCutsTheSignal8sLater) {
    StandardSignalControl::signalstrength = 10;
    DroneAt(500, -12);
    S::mainenginethrustlevel = 0.4f;
    S::mainenginelevelindicator = 2;
    board->navthrustup = true;
    loop.RunFrame();
    const double clicked = director.Active()->GetClock().Time();
    panel->ParachuteEnabled();
    EXPECT_TRUE(board->parachuteenable);
    EXPECT_FALSE(board->parachutepanel);
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0);
    EXPECT_FALSE(board->navthrustup);

    // Set again after the click, so the zeros found below come from the panel's work in the next
    // frame and not from ParachuteEnabled itself.
    S::mainenginelevelindicator = 2;
    board->navthrusttopleft = true;
    loop.RunFrame();
    EXPECT_EQ(FlightButtonsInteractable(), 0);
    EXPECT_EQ(S::mainenginelevelindicator, 0);
    EXPECT_FALSE(board->navthrusttopleft);
    EXPECT_FALSE(parachute->IsInteractable());

    // Below 100 this panel leaves the buttons to the dashboard.
    for (Button* button : flight) button->SetInteractable(true);
    DroneAt(80, -5);
    loop.RunFrame();
    EXPECT_EQ(FlightButtonsInteractable(), 8);

    // The strength is checked before each frame, so it must hold at 10 up to the last one, and the
    // frame that brings the clock to 8 seconds must already have cut it. The small tolerance
    // absorbs rounding in the summed frame times.
    while (director.Active()->GetClock().Time() < clicked + 8 - 1e-6) {
        EXPECT_EQ(StandardSignalControl::signalstrength, 10);
        loop.RunFrame();
    }
    EXPECT_EQ(StandardSignalControl::signalstrength, 0);
}

}  // namespace
}  // namespace oy
