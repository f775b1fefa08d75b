/*
 * Loads small scenes through a SceneDirector and checks the launch dashboard's script, from its
 * starting state through engine steps, button locks and ejects to the reset. Tests call the
 * script's methods directly or press a bound button, and run a GameLoop frame where the effect
 * belongs to the per-tick work. Results are read from the controls, from the scene's
 * StaticsnVariables object and from that class's static values, which outlive a scene. A scene has
 * to be loaded before the blackboard or the script can be fetched, since both are looked up in the
 * active scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Dash = DashBoardScript;

// The drone names itself "Drone0" on its start step, as the real one does.
class NamesItselfDrone0 : public Script {
  public:
    // The name changes in the start step and not at creation, so a new drone is still called
    // "CommandMod" until the next frame. Drones() counts both names for that reason.
    void OnStart() override { Object().SetName("Drone0"); }
};

// Each button sits on its own child object of the panel. The component is returned, not the
// object, because the dashboard's fields refer to components.
Button& AddButton(Scene& scene, SceneObject& parent, const char* name) {
    return scene.CreateObject(name, &parent).Add<Button>(name);
}
AudioSource& AddSound(Scene& scene, SceneObject& parent, const char* name, const char* clip) {
    return scene.CreateObject(name, &parent).Add<AudioSource>(clip);
}

// A game scene with the blackboard, the system log and a fully supplied dashboard.
void BuildGame(Scene& scene) {
    scene.CreateObject("StaticsnVariables").Add<S>();
    scene.CreateObject("SystemLog").Add<StandardLogControl>();
    SceneObject& panel = scene.CreateObject("Dashboard");
    Dash& dash = panel.Add<Dash>();
    // The range from -1 to 1 with 0 as the start value leaves room for the -0.4 and 0.7 that tests
    // set, and makes 0 the neutral value PanelEject returns to.
    dash.rocketrotationslider =
        &scene.CreateObject("RotationSlider", &panel).Add<Slider>(-1.0f, 1.0f, 0.0f);
    dash.rocketcontrolpanel = scene.CreateObject("RocketControls", &panel).Handle();
    dash.landercontrolpanel = scene.CreateObject("LanderControls", &panel).Handle();
    dash.rocketfuelpanel = scene.CreateObject("RocketFuel", &panel).Handle();
    dash.landerfuelpanel = scene.CreateObject("LanderFuel", &panel).Handle();
    dash.left = &AddButton(scene, panel, "left");
    dash.right = &AddButton(scene, panel, "right");
    dash.up = &AddButton(scene, panel, "up");
    dash.down = &AddButton(scene, panel, "down");
    dash.tright = &AddButton(scene, panel, "tright");
    dash.tleft = &AddButton(scene, panel, "tleft");
    dash.mainup = &AddButton(scene, panel, "mainup");
    dash.maindown = &AddButton(scene, panel, "maindown");
    dash.geardown = &AddButton(scene, panel, "geardown");
    dash.stage1btneject = &AddButton(scene, panel, "stage1");
    dash.stage2btneject = &AddButton(scene, panel, "stage2");
    dash.stage3btneject = &AddButton(scene, panel, "stage3");
    dash.stage1audio = &AddSound(scene, panel, "Stage1Audio", "Alarm");
    dash.seperationnoise = &AddSound(scene, panel, "SeparationNoise", "Separation");
    dash.undock = &AddSound(scene, panel, "Undock", "Clunk");
    dash.commandmodprefab = {"CommandMod",
                             [](SceneObject& root) { root.Add<NamesItselfDrone0>(); }};
    // The up button is bound the way the scene binds the six thrust buttons.
    dash.up->AddPressListener([&dash] { dash.NavThrustUpDownButton(); });
    // Both listeners capture dash by reference, which relies on the button and the script living
    // in the same scene and going away together.
    dash.up->AddReleaseListener([&dash] { dash.NavThrustUpUpButton(); });
}

// Offers three scenes: "Game" is complete, "Bare" has the script but no blackboard, and "NoParts"
// has a blackboard but leaves all the script's controls unassigned.
class DashBoardScriptTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The mixer has to be installed before a scene is loaded, because the audio sources
        // register with it.
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", BuildGame);
        director.Register("Bare",
                          [](Scene& scene) { scene.CreateObject("Dashboard").Add<Dash>(); });
        director.Register("NoParts", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("Dashboard").Add<Dash>();
        });
    }
    void TearDown() override {
        // Clears the shared pointer while the mixer still exists; the member is destroyed after
        // TearDown, and the pointer would otherwise dangle into the next test.
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    // Replaces the active scene, so references taken from an earlier Load must not be used
    // afterwards; tests that loop over cases fetch them again each time. The check is an EXPECT
    // because a gtest ASSERT needs a function that returns void.
    Dash& Load(const char* name = "Game") {
        EXPECT_TRUE(director.LoadNow(name));
        return *director.Active()->FindScript<Dash>();
    }
    // Dereferences the search result directly, so it needs a loaded scene that has a blackboard,
    // which "Bare" does not.
    S& Board() { return *director.Active()->FindScript<S>(); }
    // The nine buttons that allbuttondisabled locks and unlocks. The three eject buttons are left
    // out because they follow their own unlocking rules.
    std::vector<Button*> FlightButtons(const Dash& d) {
        return {d.left.Get(),  d.right.Get(),  d.up.Get(),       d.down.Get(),    d.tright.Get(),
                d.tleft.Get(), d.mainup.Get(), d.maindown.Get(), d.geardown.Get()};
    }
    // Counts by name, under either the prefab's name or the one the drone gives itself. Objects
    // already marked for destruction are skipped, so a drone on its way out does not count as a
    // second one.
    int Drones() const {
        const auto& objects = director.Active()->Objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& o) {
            return !o->IsDestroyPending() && (o->Name() == "Drone0" || o->Name() == "CommandMod");
        }));
    }
    // Matches whole lines only; a line that merely contains the text is not counted.
    long DebugLines(const std::string& text) const {
        const auto& lines = DebugLog::Lines();
        return std::count(lines.begin(), lines.end(), text);
    }

    AudioMixer mixer;  // outlives the director, whose scene's sources registered with it
    SceneDirector director;
    // Declared after the director because members are initialised in declaration order and the
    // loop is built from it.
    GameLoop loop{director};
};

TEST_F(DashBoardScriptTest, CreationAsksForThirtyFramesAndAWakeScreen) {
    // Without a blackboard in the scene, nothing else asks for them.
    AppServices::SetTargetFrameRate(60);
    // Both settings start at the opposite of what is expected, so the checks below cannot pass on
    // values left by something else.
    AppServices::SetKeepScreenAwake(false);
    Load("Bare");
    EXPECT_EQ(AppServices::TargetFrameRate(), 30);
    EXPECT_TRUE(AppServices::KeepScreenAwake());
}

TEST_F(DashBoardScriptTest, StartPutsThePanelInItsLaunchState) {
    S::mainenginethrustlevel = 0.6f;  // class-wide: left over from the last scene
    S::mainenginelevelindicator = 3;
    Dash& dash = Load();
    S& board = Board();
    EXPECT_TRUE(board.dashtoggle);
    EXPECT_FALSE(board.landerimagetoggle);
    EXPECT_TRUE(dash.rocketcontrolpanel->IsActiveSelf());
    EXPECT_TRUE(dash.rocketfuelpanel->IsActiveSelf());
    EXPECT_FALSE(dash.landercontrolpanel->IsActiveSelf());
    EXPECT_FALSE(dash.landerfuelpanel->IsActiveSelf());
    EXPECT_FALSE(dash.stage1btneject->IsInteractable());
    EXPECT_FALSE(dash.stage2btneject->IsInteractable());
    EXPECT_FALSE(dash.stage3btneject->IsInteractable());
    EXPECT_FALSE(dash.rocketrotationslider->IsInteractable());
    EXPECT_EQ(S::mainenginethrustlevel, 0.0f);
    EXPECT_EQ(S::mainenginelevelindicator, 0);
    // With this step the engine goes from 0 to full power, 1.0, in five presses.
    EXPECT_EQ(dash.mainenginethrustlevelincrementer, 0.2f);
}

TEST_F(DashBoardScriptTest, MainEngineMovesInFiveStepsEachWayAndRefusesASixth) {
    Dash& dash = Load();
    // Entry i is the level after i + 1 presses, so the indicator next to it must read i + 1.
    const float levels[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        dash.IncreaseMainEngine();
        EXPECT_NEAR(S::mainenginethrustlevel, levels[i], 1e-6) << "press " << i + 1;
        EXPECT_EQ(S::mainenginelevelindicator, i + 1);
    }
    // The level is already about 1.0 here. Without the upper bound this press would give 1.2 and
    // an indicator of 6.
    dash.IncreaseMainEngine();
    EXPECT_NEAR(S::mainenginethrustlevel, 1.0f, 1e-6);
    EXPECT_EQ(S::mainenginelevelindicator, 5);

    // Going down, i is the number of steps left: the first press takes 1.0 to levels[3], which is
    // 0.8, and the indicator to 4. The step to zero is checked separately because it needs a
    // tolerance.
    for (int i = 4; i >= 1; --i) {
        dash.DecreaseMainEngine();
        EXPECT_NEAR(S::mainenginethrustlevel, levels[i - 1], 1e-6);
        EXPECT_EQ(S::mainenginelevelindicator, i);
    }
    dash.DecreaseMainEngine();
    EXPECT_EQ(S::mainenginelevelindicator, 0);
    // 0.2 has no exact float form, so five steps up and five down need not end on exactly 0. What
    // is left over is kept, and the next press must not change it at all.
    const float residue = S::mainenginethrustlevel;
    EXPECT_LT(std::fabs(residue), 1e-6f);
    dash.DecreaseMainEngine();
    EXPECT_EQ(S::mainenginethrustlevel, residue) << "the residue is below the 0.1 bound";
    EXPECT_EQ(S::mainenginelevelindicator, 0);
}

TEST_F(DashBoardScriptTest, DisabledButtonsAreEnforcedOnEveryTick) {
    Dash& dash = Load();
    S& board = Board();
    dash.up->Press(1);
    EXPECT_TRUE(board.navthrustup);
    // One thrust flag was set through a button's listener and this one by calling the method, so
    // the lock is seen to clear flags from both routes.
    dash.NavThrustTopLeftDownButton();
    dash.IncreaseMainEngine();
    dash.IncreaseMainEngine();

    // The engine stands at 0.4 with the indicator at 2. A single tick with the flag set has to
    // bring both to 0, drop the thrust flags and lock the nine buttons.
    board.allbuttondisabled = true;
    loop.RunFrame();
    EXPECT_FALSE(board.navthrustup);
    EXPECT_FALSE(board.navthrusttopleft);
    EXPECT_EQ(S::mainenginethrustlevel, 0.0f);
    EXPECT_EQ(S::mainenginelevelindicator, 0);
    for (Button* button : FlightButtons(dash)) EXPECT_FALSE(button->IsInteractable());
    dash.up->Press(2);
    EXPECT_FALSE(board.navthrustup) << "a disabled button does not respond";

    // Another script raising the engine holds only until the next tick.
    dash.IncreaseMainEngine();
    EXPECT_GT(S::mainenginethrustlevel, 0.0f);
    loop.RunFrame();
    EXPECT_EQ(S::mainenginethrustlevel, 0.0f);
    EXPECT_EQ(S::mainenginelevelindicator, 0);

    // Clearing the flag alone is not what the test relies on: the buttons are checked after the
    // next tick, which makes them usable again.
    board.allbuttondisabled = false;
    loop.RunFrame();
    for (Button* button : FlightButtons(dash)) EXPECT_TRUE(button->IsInteractable());
}

TEST_F(DashBoardScriptTest, RotationSliderSteersOnlyAfterLaunchAboveThirty) {
    // Both conditions are needed, and the height bound is strict: 500 without a launch stays
    // locked, 30 after a launch stays locked, and 30.5 steers.
    struct Case {
        bool launched;
        float height;
        bool steers;
    };
    const std::vector<Case> cases = {
        {false, 0, false},   {false, 500, false}, {true, 30, false},
        {true, 30.5f, true}, {true, 800, true},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row keeps a slider unlocked by one row from carrying over into
        // the next.
        Dash& dash = Load();
        Board().earthlaunched = c.launched;
        S::rockety = c.height;
        loop.RunFrame();
        EXPECT_EQ(dash.rocketrotationslider->IsInteractable(), c.steers)
            << c.launched << " at " << c.height;
    }
    // Its value reaches the blackboard every tick.
    Dash& dash = Load();
    dash.rocketrotationslider->SetValue(-0.4f);
    loop.RunFrame();
    // Exact equality is meant: the slider's value is passed on without scaling or rounding.
    EXPECT_EQ(S::rocketrotationfloat, -0.4f);
}

TEST_F(DashBoardScriptTest, EjectButtonsUnlockInOrderAndStayUnlocked) {
    Dash& dash = Load();
    S& board = Board();
    // With 101 units left, stage 1 stays locked. Stage 2 already has an empty tank and a camera at
    // 5000, yet it also stays locked, because it waits for stage 1.
    board.earthlaunched = true;
    S::rocketstage1fuel = 101;
    S::rocketstage2fuel = 0;
    board.cameramain1ypos = 5000;
    loop.RunFrame();
    EXPECT_FALSE(dash.stage1btneject->IsInteractable());
    EXPECT_FALSE(dash.stage2btneject->IsInteractable());

    // 100 is inside the bound for stage 1. Stage 2 misses both of its own conditions now, with 1
    // unit of fuel left and the camera at exactly 1000.
    S::rocketstage1fuel = 100;
    S::rocketstage2fuel = 1;
    board.cameramain1ypos = 1000;
    loop.RunFrame();
    EXPECT_TRUE(dash.stage1btneject->IsInteractable());
    EXPECT_FALSE(dash.stage2btneject->IsInteractable());

    // From here one condition changes at a time: first the tank is emptied, then the camera rises
    // to 1000.5, and only the second change unlocks stage 2.
    S::rocketstage2fuel = 0;
    loop.RunFrame();
    EXPECT_FALSE(dash.stage2btneject->IsInteractable()) << "the camera must be above 1000";
    board.cameramain1ypos = 1000.5f;
    loop.RunFrame();
    EXPECT_TRUE(dash.stage2btneject->IsInteractable());
    EXPECT_FALSE(dash.stage3btneject->IsInteractable());

    // Stage 3 does not wait for a tick; the PeakEject call itself unlocks its button.
    dash.PeakEject();
    EXPECT_TRUE(dash.stage3btneject->IsInteractable());

    // Fuel is back above 100 and the launch flag is off, so neither button would unlock now. Both
    // must stay usable, because a tick never takes an unlock back.
    S::rocketstage1fuel = 5000;
    board.earthlaunched = false;
    loop.RunFrame();
    EXPECT_TRUE(dash.stage1btneject->IsInteractable());
    EXPECT_TRUE(dash.stage2btneject->IsInteractable());
}

TEST_F(DashBoardScriptTest, StageOneWarningSoundsOncePerPadStart) {
    // With startselector 0 the warning sounds and stage1audioint becomes 1; with 1 the same low
    // fuel leaves the sound off and the counter at 0.
    for (int startselector : {0, 1}) {
        Dash& dash = Load();
        S::startselector = startselector;
        Board().earthlaunched = true;
        S::rocketstage1fuel = 50;
        loop.RunFrame();
        EXPECT_EQ(dash.stage1audio->IsPlaying(), startselector == 0);
        EXPECT_EQ(dash.stage1audioint, startselector == 0 ? 1 : 0);
        // Stopped by hand while the fuel is still at 50, so a warning that repeats on every tick
        // would show up as playing again after the next frame.
        dash.stage1audio->Stop();
        loop.RunFrame();
        EXPECT_FALSE(dash.stage1audio->IsPlaying()) << "startselector " << startselector;
    }
}

TEST_F(DashBoardScriptTest, PeakEjectCreatesOneDroneAndReportsADuplicate) {
    Dash& dash = Load();
    dash.PeakEject();
    EXPECT_TRUE(Board().stage2sep);
    ASSERT_EQ(Drones(), 1);
    EXPECT_TRUE(dash.seperationnoise->IsPlaying());
    // The drone takes the name "Drone0" in its start step, which needs a frame; the search by that
    // name would fail before it.
    loop.RunFrame();
    SceneObject* drone = director.Active()->FindByName("Drone0");
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->transform.Position(), (Vec3{5000, 5000, 0}));

    dash.seperationnoise->Stop();
    // Cleared so that the last check shows the duplicate call setting the flag again, even though
    // it creates no drone and plays no sound.
    Board().stage2sep = false;
    dash.PeakEject();
    EXPECT_EQ(DebugLines("Duplicate FIX THIS"), 1);
    EXPECT_EQ(Drones(), 1);
    EXPECT_FALSE(dash.seperationnoise->IsPlaying());
    EXPECT_TRUE(Board().stage2sep);
}

TEST_F(DashBoardScriptTest, TwoPeakEjectsBeforeTheDroneNamesItselfMakeOneDrone) {
    // An abort's delayed peak eject and a button press can land in the same frame.
    Dash& dash = Load();
    // No frame runs between the two calls, so the first drone has not had its start step. The
    // second call must notice it before the name "Drone0" exists.
    dash.PeakEject();
    dash.PeakEject();
    EXPECT_EQ(Drones(), 1);
    EXPECT_EQ(DebugLines("Duplicate FIX THIS"), 1);
}

TEST_F(DashBoardScriptTest, PanelEjectFreesTheDrone) {
    Dash& dash = Load();
    // Moved off centre first, otherwise the value of 0 after the eject would prove nothing.
    dash.rocketrotationslider->SetValue(0.7f);
    dash.PanelEject();
    EXPECT_TRUE(Board().stage3sep);
    EXPECT_TRUE(Board().rendezvous);
    EXPECT_EQ(dash.rocketrotationslider->Value(), 0.0f);
    EXPECT_TRUE(dash.undock->IsPlaying());
}

TEST_F(DashBoardScriptTest, LandingGearTogglesAndReportsEachMove) {
    Dash& dash = Load();
    StandardLogControl& log = *director.Active()->FindScript<StandardLogControl>();
    dash.LandingGear();
    EXPECT_TRUE(Board().reentry);
    // Only the end of the log is compared, so earlier entries do not matter. The second check
    // expects both lines, which shows that messages are appended and not replaced.
    EXPECT_TRUE(log.logstring.ends_with("CommandMod# Landing gear down\n\r"));
    dash.LandingGear();
    EXPECT_FALSE(Board().reentry);
    EXPECT_TRUE(log.logstring.ends_with(
        "CommandMod# Landing gear down\n\rCommandMod# Landing gear up\n\r"));
}

TEST_F(DashBoardScriptTest, DashToggleAndResetSwitchBetweenRocketAndDronePanels) {
    Dash& dash = Load();
    S& board = Board();
    // The two flags are the input here: DashToggleManual reads them and switches all four panels
    // to match, without a tick.
    board.dashtoggle = false;
    board.landerimagetoggle = true;
    dash.DashToggleManual();
    EXPECT_FALSE(dash.rocketcontrolpanel->IsActiveSelf());
    EXPECT_FALSE(dash.rocketfuelpanel->IsActiveSelf());
    EXPECT_TRUE(dash.landercontrolpanel->IsActiveSelf());
    EXPECT_TRUE(dash.landerfuelpanel->IsActiveSelf());

    // Everything the reset should undo is first put into the other state, including an eject
    // button unlocked by hand and an engine raised one step.
    board.stage1sep = board.stage2sep = board.stage3sep = true;
    board.navthrustleft = true;
    dash.stage1btneject->SetInteractable(true);
    dash.IncreaseMainEngine();
    dash.ScriptReset();
    EXPECT_TRUE(board.dashtoggle);
    EXPECT_FALSE(board.landerimagetoggle);
    EXPECT_TRUE(dash.rocketcontrolpanel->IsActiveSelf());
    EXPECT_FALSE(dash.landerfuelpanel->IsActiveSelf());
    EXPECT_FALSE(board.stage1sep || board.stage2sep || board.stage3sep);
    EXPECT_FALSE(board.navthrustleft);
    EXPECT_FALSE(dash.stage1btneject->IsInteractable());
    EXPECT_EQ(S::mainenginethrustlevel, 0.0f);
    EXPECT_EQ(S::mainenginelevelindicator, 0);
}

TEST_F(DashBoardScriptTest, WithoutItsControlsThePanelStillSetsTheFlags) {
    Dash& dash = Load("NoParts");
    // These values meet the conditions for the stage 1 warning and for both fuel-related eject
    // buttons, so the frames run through the code that would use controls which are null here.
    Board().earthlaunched = true;
    S::rocketstage1fuel = 0;
    Board().cameramain1ypos = 2000;
    for (int i = 0; i < 5; ++i) loop.RunFrame();

    dash.PeakEject();
    dash.PanelEject();
    dash.LandingGear();
    // Without a prefab nothing can be created, but the separation flags that other scripts read
    // must still be set.
    EXPECT_EQ(Drones(), 0);
    EXPECT_TRUE(Board().stage2sep && Board().stage3sep && Board().rendezvous);
    EXPECT_TRUE(Board().reentry);
}

}  // namespace
}  // namespace oy
