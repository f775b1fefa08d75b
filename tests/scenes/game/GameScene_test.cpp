// The "Game" scene as the program builds it: the game-flow objects and the dashboard with every
// field their scripts are given, the two panel layouts, the controls driven by their paths, and
// the in-game menu's scene changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "launch/CameraScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "launch/StandardRocketMovement.hpp"
#include "launch/StandardSeperationScript.hpp"
#include "menus/InGameMenu.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiLayout.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "scenery/StandardSkyBackground.hpp"
#include "scenery/StandardSkyClouds.hpp"
#include "scenery/StandardStaticSea.hpp"
#include "scenery/Waves.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/FadingPanel.hpp"
#include "state/GameProtector.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// Both panel paths are C strings, so the tests wrap them in std::string before adding a child's
// path: kLanderPanel with "/Thrusters/" and "Up" gives
// "Canvas/Dashboard/LanderControlPanel/Thrusters/Up".
constexpr const char* kRocketPanel = "Canvas/Dashboard/RocketControlPanel";
constexpr const char* kLanderPanel = "Canvas/Dashboard/LanderControlPanel";

// Fixture that loads the real Game scene before each test and drives it by frames and by control
// paths. Much of the state read through S is static, so it does not belong to one scene or one
// board object.
class GameSceneTest : public test::StateTest {
  protected:
    // The base fixture goes first, and the scenes must be registered before one can be loaded by
    // name. If the load fails, the ASSERT stops the set-up and the test body is not run.
    void SetUp() override {
        StateTest::SetUp();
        Keyboard::ReleaseAll();
        RegisterScenes(director);
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    // Held keys are class-wide state, and the Escape test ends with its key still down, so they
    // are let go here before the base fixture finishes.
    void TearDown() override {
        Keyboard::ReleaseAll();
        StateTest::TearDown();
    }

    // Asks the director on each call, so it follows a scene change. A reference taken from it
    // before a load belongs to the scene that was active then. A scene must be loaded.
    Scene& Active() { return *director.Active(); }
    // Fetches the scene's script of type T, which must exist because the result is dereferenced.
    // The check is an EXPECT because ASSERT can only be used in functions that return void.
    template <class T>
    T& The() {
        T* found = Active().FindScript<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Nothing advances between calls to this: the tests run frames by hand wherever scripts, key
    // changes or a scene change need one to take effect.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // A path that names no object also gives false, so a hidden result means most beside a visible
    // one for the same object, as in the panel and menu tests.
    bool Shown(const std::string& path) {
        SceneObject* object = Active().FindByPath(path);
        return object && object->IsActive();
    }
    Button& ButtonAt(const std::string& path) {
        SceneObject* object = Active().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->Get<Button>();
    }

    // The loop keeps hold of the director, so the director is declared first: members are built in
    // this order and destroyed in reverse.
    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
};

// The counts matter beside The<T>(), which hands back a single script and would not reveal that a
// second one had been added to the scene.
TEST_F(GameSceneTest, EveryGameFlowObjectIsThereOnceWithItsSceneFields) {
    Scene& scene = Active();
    EXPECT_EQ(scene.FindScripts<StaticsnVariables>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<AnimationController>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<StandardGameManager>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<StandardSignalControl>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<DashboardResetScript>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<GameProtector>().size(), 1u);
    // The mission board fades the cover in; no second fader.
    EXPECT_EQ(scene.FindScripts<FadingPanel>().size(), 0u);
    EXPECT_EQ(scene.FindScripts<StandardTaskScript>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<DashBoardScript>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<StandardLogControl>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<DashboardAlerts>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<DashboardIndicators>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<DashboardLaunch>().size(), 1u);
    EXPECT_EQ(scene.FindScripts<CameraScript>().size(), 1u);

    StaticsnVariables& board = The<StaticsnVariables>();
    ASSERT_TRUE(board.lostsignalscreen);
    EXPECT_FALSE(board.lostsignalscreen->IsActive());  // until a reset shows it
    StandardGameManager& manager = The<StandardGameManager>();
    ASSERT_TRUE(manager.gameovertext);
    EXPECT_FALSE(manager.gameovertext->IsActive());
    // References joined with && give one result for the group, so a failure prints the whole
    // expression and not which field was empty.
    EXPECT_TRUE(manager.dashboardscript && manager.staticsnvariables);
    StandardTaskScript& tasks = The<StandardTaskScript>();
    EXPECT_TRUE(tasks.fadepanelgo && tasks.fadePanel);

    // The signal bar shows the strength the signal starts with: its range holds it.
    StandardSignalControl& signal = The<StandardSignalControl>();
    ASSERT_TRUE(signal.signal);
    EXPECT_NEAR(signal.signal->Value(), StandardSignalControl::kInitialStrength, 1e-5f);
    // The bar only displays the strength, so the player must not be able to drag it.
    EXPECT_FALSE(signal.signal->IsInteractable());
    EXPECT_TRUE(signal.syslog && signal.dashboardalerts);
}

TEST_F(GameSceneTest, TheLaunchPanelIsGivenEveryPartOfThePad) {
    DashboardLaunch& launch = The<DashboardLaunch>();
    EXPECT_TRUE(launch.one && launch.go && launch.abort && launch.spacelaunch);
    EXPECT_TRUE(launch.onetext && launch.twotext && launch.threetext && launch.launchstress);
    EXPECT_TRUE(launch.launchpanel);
    EXPECT_TRUE(launch.wheel1 && launch.wheel2 && launch.wheel3);
    EXPECT_TRUE(launch.rocket && launch.platform && launch.platformbase && launch.reloadbase);
    EXPECT_TRUE(launch.fuelarm1 && launch.fuelarm2 && launch.fuelarm3);
    EXPECT_TRUE(launch.astronautwalkway && launch.topwalkway);
    EXPECT_TRUE(launch.bracket1 && launch.bracket2 && launch.bracket3);
    EXPECT_TRUE(launch.rocketprefab);
    EXPECT_TRUE(launch.pressedbeep && launch.fuelaudio && launch.reloadtractoraudio);
    EXPECT_TRUE(launch.gangwayaudio && launch.countdownaudio && launch.seperation);
    EXPECT_TRUE(launch.dashboardscript && launch.dashboardindicators && launch.staticsnvariables);
    EXPECT_TRUE(launch.syslog && launch.dashboardalerts);
    // The script must stay awake while it hides its card.
    for (const SceneObject* o = &launch.Owner(); o; o = o->transform.Parent()) {
        // The walk starts at the script's own object and climbs to the root, because the card may
        // not be the owner or any ancestor of it.
        EXPECT_NE(o, launch.launchpanel.Get());
    }

    // The transporter starts right of the pad, the arms left of where they fuel, the clamps
    // closed; the exhaust waits hidden at the path the rocket looks up.
    EXPECT_GT(launch.platform->transform.Position().x, -0.08f);
    EXPECT_LT(launch.fuelarm1->transform.Position().x, -1.22f);
    EXPECT_LT(launch.astronautwalkway->transform.Position().x, -1.07f);
    EXPECT_GT(launch.bracket1->transform.Position().x, -1.95f);
    // The lookup by path has to find an object that is switched off: the exhaust must exist here
    // and still be inactive.
    SceneObject* exhaust = Active().FindByPath("Earth/Landing Pad/LaunchExhaust");
    ASSERT_NE(exhaust, nullptr);
    EXPECT_FALSE(exhaust->IsActive());
    // These objects are found by name or tag and not through a field, so renaming or retagging
    // them in the scene breaks these checks.
    EXPECT_NE(Active().FindByName("LaunchReload"), nullptr);
    EXPECT_NE(Active().FindByTag("Track"), nullptr);
    EXPECT_NE(Active().FindByTag("Sea"), nullptr);

    EXPECT_TRUE(The<DashBoardScript>().commandmodprefab);
    EXPECT_TRUE(The<StandardGameManager>().commandmod);
}

TEST_F(GameSceneTest, TheCameraAndTheSceneryAreWired) {
    CameraScript& camera = The<CameraScript>();
    EXPECT_TRUE(camera.maingamecamera && camera.nearfar && camera.offsetsliderx);
    EXPECT_TRUE(camera.offsetslidery && camera.beep && camera.staticsnvariables);
    // The script must hold the very camera the scene treats as its main one, or it would move one
    // camera while the view came from another.
    EXPECT_EQ(Camera::Main(Active()), camera.maingamecamera.Get());
    EXPECT_TRUE(The<StandardSkyBackground>().cameramain1);
    StandardSkyClouds& clouds = The<StandardSkyClouds>();
    EXPECT_TRUE(clouds.clouds && clouds.cameramain1);
    EXPECT_TRUE(The<Waves>().waves);
    // The calls stand alone because the check is inside The<T>(): it fails the test if the script
    // is not in the scene.
    The<StandardStaticSea>();
    The<StandardScrollingTexture>();
}

// The rocket the pad creates carries everything its flight and separation scripts move.
TEST_F(GameSceneTest, TheRocketTemplateCarriesEveryPartItsScriptsUse) {
    // Builds the rocket from the launch script's own template, so the parts checked below are
    // those a launch would get.
    SceneObject& rocket = Active().Create(The<DashboardLaunch>().rocketprefab, {-0.08f, 0, 0});
    // Gives the new object's scripts a frame to run before their fields and the static telemetry
    // are read.
    Frames(1);
    // The name is part of the path looked up next, so the created object must be called exactly
    // "Rocket".
    EXPECT_EQ(rocket.Name(), "Rocket");
    EXPECT_NE(Active().FindByPath("Rocket/RedesignedRocket"), nullptr);
    StandardRocketMovement& flight = *rocket.Get<StandardRocketMovement>();
    EXPECT_TRUE(flight.stage1engines1 && flight.stage1engines2 && flight.stage1engines3);
    EXPECT_TRUE(flight.stage1embers1 && flight.stage1embers2 && flight.stage1embers3);
    EXPECT_TRUE(flight.stage1smoke1 && flight.stage1audio && flight.rb2d);
    EXPECT_TRUE(flight.commandmodsprite && flight.rocketsprite);
    StandardSeperationScript& separation = *rocket.Get<StandardSeperationScript>();
    EXPECT_TRUE(separation.rocketbase && separation.splitmodleft && separation.splitmodright);
    EXPECT_TRUE(separation.peak && separation.commandmod && separation.dockingbox);
    EXPECT_TRUE(separation.stage2engines1 && separation.stage2engines2 &&
                separation.stage2engines3);
    EXPECT_TRUE(separation.stage2embers1 && separation.stage2embers2 && separation.stage2embers3);
    EXPECT_TRUE(separation.stage2smoke1 && separation.stage2audio && separation.stage1audio);
    EXPECT_TRUE(separation.atmosphere && separation.seperation && separation.flecks);
    // The payload's docking box waits switched off, tagged for the drone's docking.
    EXPECT_EQ(separation.dockingbox->Tag(), "PayloadDockBox");
    EXPECT_FALSE(separation.dockingbox->IsActive());
    // The telemetry is the drone's seat on the rocket.
    EXPECT_NEAR(S::rockety, world::game::pad::kDroneSeatY, 0.05f);
}

TEST_F(GameSceneTest, EveryFieldOfTheDashboardScriptsIsFilled) {
    DashBoardScript& panel = The<DashBoardScript>();
    EXPECT_TRUE(panel.rocketrotationslider);
    EXPECT_TRUE(panel.rocketcontrolpanel && panel.landercontrolpanel);
    EXPECT_TRUE(panel.rocketfuelpanel && panel.landerfuelpanel);
    EXPECT_TRUE(panel.left && panel.right && panel.up && panel.down && panel.tright && panel.tleft);
    EXPECT_TRUE(panel.mainup && panel.maindown && panel.geardown);
    EXPECT_TRUE(panel.stage1btneject && panel.stage2btneject && panel.stage3btneject);
    EXPECT_TRUE(panel.stage1audio && panel.seperationnoise && panel.undock);
    EXPECT_TRUE(panel.staticsnvariables && panel.syslog);

    StandardLogControl& log = The<StandardLogControl>();
    EXPECT_TRUE(log.logmain && log.syslogtext);
    DashboardAlerts& alerts = The<DashboardAlerts>();
    EXPECT_TRUE(alerts.alertstext && alerts.proximityaudio && alerts.alertaudio);

    InGameMenu& menu = The<InGameMenu>();
    EXPECT_TRUE(menu.panel && menu.beep);
}

TEST_F(GameSceneTest, EveryButtonIsAtLeastATouchTargetOnTheSmallestCanvas) {
    // All panels shown, so the walk sees every control.
    for (const char* path : {kLanderPanel, "Canvas/Dashboard/LanderFuelPanel", "InGameMenu"}) {
        // The lander panels and the menu start hidden, while the rocket panels are already
        // showing, so only these three need switching on.
        Active().FindByPath(path)->SetActive(true);
    }
    std::vector<std::string> seen;
    // Lays the scene out on a 1280 x 720 canvas and visits its widgets, keeping only the buttons.
    // Each must measure at least 56 by 56 and lie wholly on the canvas: one 56 wide at x 1224 ends
    // at exactly 1280 and passes, at x 1225 it fails.
    UiLayout::Walk(Active(), {1280, 720},
                   [&](Widget& widget, const Rect& rect, const WidgetState&) {
                       if (!dynamic_cast<Button*>(&widget)) return;
                       seen.push_back(widget.Owner().Name());
                       EXPECT_GE(rect.w, 56) << widget.Owner().Path();
                       EXPECT_GE(rect.h, 56) << widget.Owner().Path();
                       EXPECT_GE(rect.x, 0) << widget.Owner().Path();
                       EXPECT_LE(rect.Right(), 1280) << widget.Owner().Path();
                       EXPECT_GE(rect.y, 0) << widget.Owner().Path();
                       EXPECT_LE(rect.Bottom(), 720) << widget.Owner().Path();
                   });
    // The size checks would pass if the walk met no buttons at all. These names, drawn from the
    // top bar, the eject, thruster and engine groups and the menu card, prove that it reached each
    // of them.
    for (const char* name :
         {"Menu", "Log", "Stage1", "Panel", "TopLeft", "MainDown", "Gear", "RestartMission"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
    }
}

TEST_F(GameSceneTest, TheRocketPanelsShowFirstAndTheSwitchShowsTheDronePanels) {
    Frames(1);
    EXPECT_TRUE(Shown(kRocketPanel));
    EXPECT_TRUE(Shown("Canvas/Dashboard/RocketFuelPanel"));
    EXPECT_FALSE(Shown(kLanderPanel));
    EXPECT_FALSE(Shown("Canvas/Dashboard/LanderFuelPanel"));

    // The flag is set before the call, which then shows the panels that match it: false leads to
    // the lander panels, and the eject test sets true to return to the rocket panels.
    The<StaticsnVariables>().dashtoggle = false;
    The<DashBoardScript>().DashToggleManual();
    EXPECT_FALSE(Shown(kRocketPanel));
    EXPECT_FALSE(Shown("Canvas/Dashboard/RocketFuelPanel"));
    EXPECT_TRUE(Shown(kLanderPanel));
    EXPECT_TRUE(Shown("Canvas/Dashboard/LanderFuelPanel"));
}

// Pairs a button's object name with a pointer to the board member it should hold, so that one loop
// can read any of the flags from an instance and compare which flag is which.
struct HoldCase {
    const char* button;
    bool StaticsnVariables::*flag;
};

TEST_F(GameSceneTest, EachThrusterButtonHoldsItsOwnFlag) {
    const HoldCase cases[] = {
        {"Up", &S::navthrustup},           {"Down", &S::navthrustdown},
        {"Left", &S::navthrustleft},       {"Right", &S::navthrustright},
        {"TopLeft", &S::navthrusttopleft}, {"TopRight", &S::navthrusttopright}};
    Frames(1);
    S& board = The<StaticsnVariables>();
    // The thrusters sit on the lander panel, which is hidden at first, so the panels are switched
    // before any button is pressed.
    board.dashtoggle = false;
    The<DashBoardScript>().DashToggleManual();
    for (const HoldCase& c : cases) {
        const std::string path = std::string(kLanderPanel) + "/Thrusters/" + c.button;
        ASSERT_TRUE(input.PressControl(Active(), path)) << path;
        for (const HoldCase& other : cases) {
            // The right side is true only for the held button's own entry, so this checks both
            // that its flag is set and that the other five are clear. With Up held, navthrustup
            // must be true and navthrustdown false.
            EXPECT_EQ(board.*other.flag, other.flag == c.flag) << c.button << " held";
        }
        // Letting go before the next case matters: a flag left set would fail the next button's
        // check that only its own is on.
        ASSERT_TRUE(input.ReleaseControl(Active(), path));
        EXPECT_FALSE(board.*c.flag) << c.button << " let go";
    }
}

TEST_F(GameSceneTest, TheEngineGearAndEjectButtonsCallTheirOperations) {
    Frames(1);
    S& board = The<StaticsnVariables>();
    board.dashtoggle = false;
    The<DashBoardScript>().DashToggleManual();
    const std::string engine = std::string(kLanderPanel) + "/Engine/";
    ASSERT_TRUE(input.ClickControl(Active(), engine + "MainUp"));
    ASSERT_TRUE(input.ClickControl(Active(), engine + "MainUp"));
    // Two clicks reach level 2 and a thrust of 0.4, which is 0.2 a level. The thrust is compared
    // with a tolerance because it is a float, the level exactly because it is a whole number.
    EXPECT_NEAR(S::mainenginethrustlevel, 0.4f, 1e-5f);
    EXPECT_EQ(S::mainenginelevelindicator, 2);
    ASSERT_TRUE(input.ClickControl(Active(), engine + "MainDown"));
    EXPECT_EQ(S::mainenginelevelindicator, 1);
    ASSERT_TRUE(input.ClickControl(Active(), engine + "Gear"));
    EXPECT_TRUE(board.reentry);

    // The ejects are locked until the flight unlocks them; unlocked, each does its separation.
    board.dashtoggle = true;
    The<DashBoardScript>().DashToggleManual();
    // The button names do not follow the flag numbers: Peak must set stage2sep and Panel
    // stage3sep.
    const struct {
        const char* button;
        bool StaticsnVariables::*flag;
    } ejects[] = {{"Stage1", &S::stage1sep}, {"Peak", &S::stage2sep}, {"Panel", &S::stage3sep}};
    const auto pathOf = [](const char* button) {
        return std::string(kRocketPanel) + "/Eject/" + button;
    };
    // All three are tried while locked before any is unlocked, so a flag found set here can only
    // come from a locked button.
    for (const auto& eject : ejects) {
        EXPECT_FALSE(ButtonAt(pathOf(eject.button)).IsInteractable()) << eject.button;
        // The click itself reports success even on a locked button, so the flag, not the return
        // value, shows that nothing happened.
        ASSERT_TRUE(input.ClickControl(Active(), pathOf(eject.button)));
        EXPECT_FALSE(board.*eject.flag) << eject.button << " acted while locked";
    }
    for (const auto& eject : ejects) {
        // Unlocks the button by hand in place of the flight, so the test needs no launch.
        ButtonAt(pathOf(eject.button)).SetInteractable(true);
        ASSERT_TRUE(input.ClickControl(Active(), pathOf(eject.button)));
        EXPECT_TRUE(board.*eject.flag) << eject.button;
    }
}

TEST_F(GameSceneTest, TheSteeringSliderTurnsTheRocketBothWays) {
    Frames(1);
    Slider& rotation = *The<DashBoardScript>().rocketrotationslider;
    EXPECT_EQ(rotation.Value(), 0.0f);
    EXPECT_LT(rotation.Minimum(), 0.0f);
    EXPECT_GT(rotation.Maximum(), 2.0f);  // the autopilot steers with 2
    // Equal and opposite ends put the resting value of 0 in the middle of the slider, with the
    // same reach to either side.
    EXPECT_EQ(rotation.Minimum(), -rotation.Maximum());
}

TEST_F(GameSceneTest, TheLogButtonShowsAndHidesTheChannelKey) {
    Frames(1);
    StandardLogControl& log = The<StandardLogControl>();
    // The key is shown and hidden through its text's alpha, 0 or 1, so the test reads the colour
    // and not whether the object is active.
    EXPECT_EQ(log.syslogtext->GetColor().a, 0.0f);
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/TopBar/Log"));
    EXPECT_EQ(log.syslogtext->GetColor().a, 1.0f);
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/TopBar/Log"));
    EXPECT_EQ(log.syslogtext->GetColor().a, 0.0f);
    // The log itself is on screen: its first line arrives at the start.
    EXPECT_NE(log.logmain->Text().find("Initialised"), std::string::npos);
}

TEST_F(GameSceneTest, TheMenuButtonAndTheEscapeKeyOpenAndCloseTheInGameMenu) {
    Frames(1);
    EXPECT_FALSE(Shown("InGameMenu"));
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/TopBar/Menu"));
    EXPECT_TRUE(Shown("InGameMenu"));
    // The pause is checked by its reason after opening, but after Resume no reason at all may
    // remain.
    EXPECT_TRUE(loop.IsPausedFor(PauseReason::Menu));
    ASSERT_TRUE(input.ClickControl(Active(), "InGameMenu/Card/Resume"));
    EXPECT_FALSE(Shown("InGameMenu"));
    EXPECT_FALSE(loop.IsPaused());

    // Escape toggles when it goes down; holding it does not flicker the menu.
    Keyboard::SetHeld(Key::Escape, true);
    Frames(5);
    EXPECT_TRUE(Shown("InGameMenu"));
    Keyboard::SetHeld(Key::Escape, false);
    // A frame must pass with the key up, or the loop would never see it released and the next
    // press would not count as a new one. Letting go must not itself close the menu.
    Frames(1);
    EXPECT_TRUE(Shown("InGameMenu"));
    Keyboard::SetHeld(Key::Escape, true);
    Frames(1);
    EXPECT_FALSE(Shown("InGameMenu"));
}

// The menu's pause holds the fade from black, so a menu opened during the fade-in must be
// drawn above the cover, in both flight scenes.
TEST_F(GameSceneTest, TheInGameMenuIsDrawnAboveTheFadeCover) {
    for (const char* name : {"Game", "Training"}) {
        ASSERT_TRUE(director.LoadNow(name));
        // The value -1 means not found; otherwise each holds the object's position in the scene's
        // list.
        int cover = -1, menu = -1, index = 0;
        for (const auto& object : Active().Objects()) {
            // Only root objects count, since it is their order that decides which is drawn on top;
            // a child with the same name is passed over.
            if (!object->transform.Parent() && object->Name() == "FadeCover") cover = index;
            if (!object->transform.Parent() && object->Name() == "InGameMenu") menu = index;
            ++index;
        }
        // Without this, a missing cover at -1 would let any menu position pass. A missing menu
        // needs no check of its own, as -1 is never greater than a found cover.
        ASSERT_GE(cover, 0) << name;
        EXPECT_GT(menu, cover) << name << ": root objects draw in scene order";
    }
}

// The flight scenes keep the screen awake; the menus let it sleep again.
TEST_F(GameSceneTest, OnlyTheFlightScenesKeepTheScreenAwake) {
    // The expected values alternate, so each load after the first has to change the setting; one
    // left over from the scene before would fail.
    const std::pair<std::string_view, bool> cases[] = {{scene::kGame, true},
                                                       {scene::kMain, false},
                                                       {scene::kTraining, true},
                                                       {scene::kResetDefaults, false}};
    for (const auto& [name, awake] : cases) {
        ASSERT_TRUE(director.LoadNow(name));
        EXPECT_EQ(loop.KeepsScreenAwake(), awake) << name;
    }
}

struct MenuCase {
    const char* button;
    const char* scene;
};

// One case on a Game scene and class-wide values of its own: the fixture set up, the case run
// and the fixture torn down, as for a test of its own. A failed ASSERT ends this case only.
class InGameMenuChange : public GameSceneTest {
  public:
    // Runs one case by hand instead of through the test runner, which is why the set-up, body and
    // tear-down are called here in order.
    static void Check(const MenuCase& c) {
        InGameMenuChange run(c);
        [&run] {
            // An ASSERT that fails in SetUp returns only from SetUp. This macro notices it and
            // leaves the lambda, so the body never runs on a scene that did not load.
            ASSERT_NO_FATAL_FAILURE(run.SetUp());
            run.TestBody();
        }();
        // Outside the lambda, so it runs whether the case finished or stopped early.
        run.TearDown();
    }

  private:
    explicit InGameMenuChange(const MenuCase& c) : c_(c) {}

    void TestBody() override {
        Frames(1);
        ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/TopBar/Menu"));
        // Taken after the menu is open, so only a load caused by the chosen button is counted.
        const int loads = director.LoadCount();
        ASSERT_TRUE(input.ClickControl(Active(), std::string("InGameMenu/Card/") + c_.button));
        Frames(1);
        // The name alone cannot prove a restart, because RestartMission goes from Game to Game.
        // The count rising by exactly one shows that the scene was loaded again, and only once.
        EXPECT_EQ(director.LoadCount(), loads + 1);
        EXPECT_EQ(Active().Name(), c_.scene);
    }

    // A reference, not a copy: the case must outlive the run, as it does while Check is called on
    // the caller's array.
    const MenuCase& c_;
};

// A plain TEST, because each case builds its own fixture object inside Check.
TEST(InGameMenuChanges, LoadTheirScene) {
    const MenuCase cases[] = {
        {"MainMenu", "Main"}, {"RestartMission", "Game"}, {"Training", "Training"}};
    for (const MenuCase& c : cases) {
        // Adds the button's name to any failure reported inside Check, where the line alone would
        // not tell the cases apart.
        SCOPED_TRACE(c.button);
        InGameMenuChange::Check(c);
    }
}

TEST_F(GameSceneTest, TheCoverLiesOverEverythingAndFadesAway) {
    std::string last;
    // Each widget visited overwrites the name, so what remains is the last in the walk, the one
    // lying on top. No frame has run yet, so the cover is still up.
    UiLayout::Walk(Active(), {1280, 720}, [&](Widget& widget, const Rect&, const WidgetState&) {
        last = widget.Owner().Name();
    });
    EXPECT_EQ(last, "FadeCover");
    // Sixty frames must be enough for the fade to finish and for the cover to be switched off, not
    // merely left transparent.
    Frames(60);
    EXPECT_FALSE(Shown("FadeCover"));
}

}  // namespace
}  // namespace oy
