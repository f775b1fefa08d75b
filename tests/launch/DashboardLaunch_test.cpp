/*
 * Plays the launch panel through its whole life: transporter arrival, fuelling, gangway
 * retraction, GO, countdown, ascent stress and abort. BuildGame assembles a scene with the panel
 * and its neighbours, and tests drive it through button clicks or direct calls, then step frames.
 * Progress shows in Launch::triggerlaunch, which runs from 0 to 4, while the rocket's height,
 * speed and tilt are fed in through static fields of StaticsnVariables. Those values are set after
 * Load, whereas saved lives and station build are set before it, because the panel reads them at
 * scene start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Launch = DashboardLaunch;

// Where the scene puts the pad machinery: the transporter right of the pad, the arms and
// walkways swung out, the clamps closed.
constexpr float kTransporterStartX = 10;
constexpr float kArm1OutX = -2.06f;
constexpr float kArm2OutX = -2.12f;
constexpr float kArm3OutX = -2.06f;
constexpr float kWalkwayOutX = -1.88f;
constexpr float kTopWalkwayStartX = -2.5f;
constexpr float kBracketStartX = -1.5f;
// The length of one loop step; per-second rates are multiplied by it.
constexpr float kFrame = 1.0f / 30.0f;

// The listeners passed in refer to the launch script by reference; it belongs to the same scene as
// the buttons that hold them.
Button& AddButton(Scene& scene, SceneObject& parent, const char* name,
                  std::function<void()> onClick) {
    Button& button = scene.CreateObject(name, &parent).Add<Button>(name);
    button.AddClickListener(std::move(onClick));
    return button;
}
// The text starts as "?", so a label that the panel does not write shows up in the checks.
TextLabel& AddText(Scene& scene, SceneObject& parent, const char* name) {
    return scene.CreateObject(name, &parent).Add<TextLabel>("?");
}
ObjectHandle AddPart(Scene& scene, const char* name, Vec3 at, SceneObject* parent = nullptr) {
    SceneObject& part = scene.CreateObject(name, parent);
    part.transform.SetPosition(at);
    return part.Handle();
}
AudioSource& AddSound(Scene& scene, SceneObject& parent, const char* name, const char* clip,
                      bool loop) {
    return scene.CreateObject(name, &parent).Add<AudioSource>(clip, 1.0f, loop);
}

// The game scene around the launch panel: blackboard, system log (kept inactive so its start-up
// self-test stays out of the text), dashboard, indicators, the panel with its buttons bound as
// the scene binds them, the pad machinery, and the alert banner.
void BuildGame(Scene& scene) {
    scene.CreateObject("StaticsnVariables").Add<S>();
    SceneObject& log = scene.CreateObject("SystemLog");
    log.Add<StandardLogControl>();
    log.SetActive(false);
    SceneObject& dashboard = scene.CreateObject("Dashboard");
    DashBoardScript& dash = dashboard.Add<DashBoardScript>();
    // An empty prefab is enough, because the abort test only counts objects with this name.
    dash.commandmodprefab = {"CommandMod", [](SceneObject&) {}};
    scene.CreateObject("Indicators").Add<DashboardIndicators>();

    SceneObject& control = scene.CreateObject("LaunchControl");
    Launch& launch = control.Add<Launch>();
    SceneObject& panel = scene.CreateObject("LaunchPanel");
    launch.launchpanel = panel.Handle();
    launch.one = &AddButton(scene, panel, "InPlaceButton", [&launch] { launch.LaunchButton1(); });
    launch.onetext = &AddText(scene, panel, "OneText");
    launch.twotext = &AddText(scene, panel, "TwoText");
    launch.threetext = &AddText(scene, panel, "ThreeText");
    launch.go = &AddButton(scene, panel, "GoButton", [&launch] { launch.LaunchButtonGo(); });
    launch.spacelaunch =
        &AddButton(scene, panel, "SpaceLaunchButton", [&launch] { launch.SpaceLaunch(); });
    launch.abort = &AddButton(scene, panel, "AbortButton", [&launch] { launch.AbortLaunch(); });
    // The lower end is far below any stress reached here (-340 is the lowest), so the slider shows
    // the same number as the script instead of a clipped one.
    launch.launchstress = &scene.CreateObject("StressBar", &panel).Add<Slider>(-1000.0f, 10.0f);

    SceneObject& transporter = scene.CreateObject("Transporter");
    transporter.transform.SetPosition({kTransporterStartX, 0, 0});
    launch.platform = transporter.Handle();
    // The wheels and the carried rocket are children of the transporter, so they travel with it
    // and the wheels only need turning.
    launch.wheel1 = AddPart(scene, "Wheel1", {kTransporterStartX - 1, -0.5f, 0}, &transporter);
    launch.wheel2 = AddPart(scene, "Wheel2", {kTransporterStartX, -0.5f, 0}, &transporter);
    launch.wheel3 = AddPart(scene, "Wheel3", {kTransporterStartX + 1, -0.5f, 0}, &transporter);
    launch.rocket = AddPart(scene, "CarriedRocket", {kTransporterStartX, 3, 0}, &transporter);
    SceneObject& withTransporter = scene.CreateObject("PlatformBase");
    // Off at the start; the transporter's arrival turns it on and the reload base off.
    withTransporter.SetActive(false);
    launch.platformbase = withTransporter.Handle();
    launch.reloadbase = AddPart(scene, "ReloadBase", {0, -1, 0});
    launch.fuelarm1 = AddPart(scene, "FuelArm1", {kArm1OutX, 5, 0});
    launch.fuelarm2 = AddPart(scene, "FuelArm2", {kArm2OutX, 8, 0});
    launch.fuelarm3 = AddPart(scene, "FuelArm3", {kArm3OutX, 11, 0});
    launch.astronautwalkway = AddPart(scene, "AstronautWalkway", {kWalkwayOutX, 3, 0});
    launch.topwalkway = AddPart(scene, "TopWalkway", {kTopWalkwayStartX, 14, 0});
    launch.bracket1 = AddPart(scene, "Bracket1", {kBracketStartX, 1, 0});
    launch.bracket2 = AddPart(scene, "Bracket2", {kBracketStartX, 2, 0});
    launch.bracket3 = AddPart(scene, "Bracket3", {kBracketStartX, 3, 0});
    // The flying rocket is an empty object too; its name, position and number are what the tests
    // look at.
    launch.rocketprefab = {"FlyingRocket", [](SceneObject&) {}};
    launch.pressedbeep = &AddSound(scene, control, "Beep", "Beep", false);
    launch.fuelaudio = &AddSound(scene, control, "FuelAudio", "ThrusterHiss", true);
    launch.reloadtractoraudio = &AddSound(scene, control, "TractorAudio", "EngineRumble", true);
    launch.gangwayaudio = &AddSound(scene, control, "GangwayAudio", "GearMotor", true);
    launch.countdownaudio = &AddSound(scene, control, "CountdownAudio", "Countdown", false);
    launch.seperation = &AddSound(scene, control, "SeperationAudio", "Separation", false);

    SceneObject& banner = scene.CreateObject("Alerts");
    DashboardAlerts& alerts = banner.Add<DashboardAlerts>();
    alerts.alertstext = &AddText(scene, banner, "AlertsText");
    alerts.alertaudio = &AddSound(scene, banner, "AlertAudio", "Alarm", true);
}

class DashboardLaunchTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The shared mixer has to be in place before a scene is loaded, since the audio sources
        // register with it.
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", BuildGame);
        // A panel with nothing but the blackboard, for the test that runs it without its buttons
        // and pad parts.
        director.Register("Bare", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("LaunchControl").Add<Launch>();
        });
    }
    void TearDown() override {
        // The shared pointer is cleared while the mixer member still exists, so it does not
        // outlive the object it points to.
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    // Loading replaces the active scene, so references taken from an earlier Load must not be used
    // afterwards. Tests that loop over rows fetch the panel again in each one.
    Launch& Load(const char* name = "Game") {
        EXPECT_TRUE(director.LoadNow(name));
        return Panel();
    }
    Scene& Active() { return *director.Active(); }
    Launch& Panel() { return *Active().FindScript<Launch>(); }
    S& Board() { return *Active().FindScript<S>(); }
    DashboardAlerts& Alerts() { return *Active().FindScript<DashboardAlerts>(); }
    DashboardIndicators& Indicators() { return *Active().FindScript<DashboardIndicators>(); }
    std::string Banner() { return Alerts().alertstext->Text(); }
    float X(const ObjectHandle& part) { return part->transform.Position().x; }
    double Now() { return Active().GetClock().Time(); }

    // The log's lines, without their "\n\r" ends.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        const std::string& text = Active().FindScript<StandardLogControl>()->logstring;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\n\r", at);
            lines.push_back(text.substr(at, end - at));
            // The step of 2 skips both characters of the line end; text after the last line end is
            // kept as a final line.
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    }
    long LogCount(const std::string& line) {
        const std::vector<std::string> lines = LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // Objects already marked for destruction are left out, though they may still be in the scene's
    // list.
    int Count(const std::string& name) {
        const auto& objects = Active().Objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const auto& o) {
            return !o->IsDestroyPending() && o->Name() == name;
        }));
    }

    // A press and release over the button, as a finger does it.
    static void Click(Button& button) {
        button.Press(1);
        button.Release(1, true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void RunUntilTime(double time) {
        while (Now() < time) loop.RunFrame();
    }
    // Frames until the condition holds (checked after each frame); how many were needed, or -1.
    int FramesUntil(const std::function<bool()>& condition, int limit = 2000) {
        // A frame runs before the first check, so the result is at least 1 even if the condition
        // already held.
        for (int frames = 1; frames <= limit; ++frames) {
            loop.RunFrame();
            if (condition()) return frames;
        }
        return -1;
    }
    // Starts the countdown and leaves the camera where the abort button works.
    void PressGo(Launch& launch) {
        // Height 500 lies inside the range of 100 to 1200 in which the abort button can be used.
        Board().cameramain1ypos = 500;
        launch.LaunchButtonGo();
    }

    AudioMixer mixer;  // outlives the director, whose scene's sources registered with it
    SceneDirector director;
    // The loop refers to the director, so it is declared after it and destroyed before it.
    GameLoop loop{director};
};

void ExpectText(const Ref<TextLabel>& label, const char* text, Color color) {
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(label->GetColor(), color) << text;
}

TEST_F(DashboardLaunchTest, SceneStartPutsThePanelInItsIdleState) {
    Launch::triggerlaunch = 4;  // class-wide: left over from the last scene
    Launch::launchaborted = true;
    // The saved build has to be set before Load, because scene start copies it into gamestate.
    PlayerPrefsManager::SetStationBuild(3);
    Launch& launch = Load();
    EXPECT_EQ(Launch::triggerlaunch, 0);
    EXPECT_FALSE(Launch::launchaborted);
    EXPECT_EQ(launch.gamestate, 3);
    EXPECT_TRUE(launch.dashboardscript && launch.dashboardindicators && launch.staticsnvariables &&
                launch.syslog && launch.dashboardalerts);
    ExpectText(launch.onetext, "InPlace", Launch::kPendingColor);
    ExpectText(launch.twotext, "Fueled", Launch::kPendingColor);
    ExpectText(launch.threetext, "Retract", Launch::kPendingColor);
    EXPECT_EQ(Launch::kPendingColor, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(launch.one->IsInteractable());
    EXPECT_FALSE(launch.go->IsInteractable());
    EXPECT_FALSE(launch.abort->IsInteractable());
    // Stress counts downwards: 10 is the best value, and the panel aborts when it is used up.
    EXPECT_EQ(launch.launchstressvalue, 10.0f);
    EXPECT_EQ(launch.launchstress->Value(), 10.0f);
    EXPECT_EQ(launch.countdowntimercurrent, 10.0f);
    EXPECT_FALSE(launch.countdown);
    EXPECT_FALSE(Board().earthlaunched);
    EXPECT_TRUE(launch.launchpanel->IsActiveSelf());
    EXPECT_FALSE(Indicators().aborttext);
}

TEST_F(DashboardLaunchTest, SpaceLaunchNeedsADroneLeftAndTheFuelPodPlaced) {
    struct Case {
        int lives, build;
        bool offered;
    };
    // The offer needs lives below 3 and a build of at least 4. The rows with 3 lives or build 3
    // miss one condition by a single step, and the last row misses only the build.
    const Case cases[] = {
        {2, 4, true}, {-3, 13, true}, {3, 4, false}, {2, 3, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, build " + std::to_string(c.build));
        PlayerPrefsManager::SetLives(c.lives);
        PlayerPrefsManager::SetStationBuild(c.build);
        // A new scene for each row, since the saved values set above are read at its start.
        Launch& launch = Load();
        EXPECT_EQ(launch.spacelaunch->IsInteractable(), c.offered);
    }

    // Pressing it loads a game scene that starts in space, where the panel stays hidden.
    PlayerPrefsManager::SetLives(2);
    PlayerPrefsManager::SetStationBuild(4);
    Launch& launch = Load();
    // The click only requests the load; the next frame carries it out, so the count is compared
    // after that frame.
    const int loads = director.LoadCount();
    Click(*launch.spacelaunch);
    EXPECT_EQ(S::startselector, 1);
    loop.RunFrame();
    EXPECT_EQ(director.LoadCount(), loads + 1);
    EXPECT_FALSE(Panel().launchpanel->IsActiveSelf());
}

TEST_F(DashboardLaunchTest, PadSequenceRunsFromInPlaceToGo) {
    Launch& launch = Load();
    S& board = Board();
    loop.RunFrame();

    Click(*launch.one);
    EXPECT_EQ(Launch::triggerlaunch, 1);
    EXPECT_EQ(board.camerafocus, 2);
    EXPECT_EQ(S::dashindicatortarget, 3);
    EXPECT_FALSE(launch.one->IsInteractable());
    EXPECT_FALSE(launch.spacelaunch->IsInteractable());
    EXPECT_TRUE(launch.pressedbeep->IsPlaying());

    // The transporter drives in, 0.2 a frame with its wheels turning 250 degrees a second.
    loop.RunFrame();
    EXPECT_NEAR(X(launch.platform), kTransporterStartX - 0.2f, 1e-4f);
    for (const ObjectHandle* wheel : {&launch.wheel1, &launch.wheel2, &launch.wheel3}) {
        EXPECT_NEAR((*wheel)->transform.LocalEulerAngles().z, 250.0f * kFrame, 1e-3f);
    }
    EXPECT_TRUE(launch.reloadtractoraudio->IsPlaying());
    EXPECT_EQ(Count("FlyingRocket"), 0);

    // 10 to -0.08 is 51 steps; the first of them was the frame above.
    EXPECT_EQ(FramesUntil([] { return Launch::triggerlaunch == 2; }), 50);
    // The one-second delay checked below is measured from the frame in which the transporter
    // arrived.
    const double arrived = Now();
    ExpectText(launch.onetext, "InPlace", Launch::kDoneColor);
    EXPECT_FALSE(launch.rocket->IsActiveSelf());
    EXPECT_FALSE(launch.reloadbase->IsActiveSelf());
    EXPECT_TRUE(launch.platformbase->IsActiveSelf());
    EXPECT_EQ(launch.fuelstatus, 1);
    ASSERT_EQ(Count("FlyingRocket"), 1);
    const Vec3 spawn = Active().FindByName("FlyingRocket")->transform.Position();
    // The rocket is made at exactly -0.08, although the transporter has gone past it: 51 steps of
    // 0.2 from 10 end at -0.2.
    EXPECT_NEAR(spawn.x, -0.08f, 1e-6f);
    EXPECT_EQ(spawn.y, 0.0f);

    // One second later the camera turns to the rocket and the empty transporter leaves.
    RunUntilTime(arrived + 0.95);
    EXPECT_EQ(board.camerafocus, 2);
    EXPECT_LE(X(launch.platform), -0.08f);
    RunUntilTime(arrived + 1.05);
    EXPECT_EQ(board.camerafocus, 3);
    EXPECT_TRUE(launch.retractplatform);
    const float leaving = X(launch.platform);
    // The transporter leaves to the right, so its wheels turn the other way and the angle falls by
    // 250 / 30 degrees a frame.
    const float wheelAngle = launch.wheel1->transform.LocalEulerAngles().z;
    loop.RunFrame();
    EXPECT_NEAR(X(launch.platform), leaving + 0.2f, 1e-4f);
    EXPECT_NEAR(launch.wheel1->transform.LocalEulerAngles().z, wheelAngle - 250.0f * kFrame, 1e-3f);

    // Fuelled: the tanks full, the autopilot told, the gangways retracting.
    ASSERT_GT(FramesUntil([] { return Launch::triggerlaunch == 3; }), 0);
    ExpectText(launch.twotext, "Fueled", Launch::kDoneColor);
    EXPECT_TRUE(board.autopilotlaunch);
    // These are the exact tank levels on which fuelling ends: 1400 for both stages, 10000 for the
    // main engine and 15000 for the thrusters.
    EXPECT_EQ(S::rocketstage1fuel, 1400);
    EXPECT_EQ(S::rocketstage2fuel, 1400);
    EXPECT_EQ(S::multilandermainenginefuel, 10000);
    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
    EXPECT_EQ(launch.fuelstatus, 0);
    EXPECT_FALSE(launch.fuelaudio->IsPlaying());
    // The arm and the walkway have swung in from -2.06 and -1.88 and are only now about to go back
    // out; the tolerance allows for about one frame of movement.
    EXPECT_NEAR(X(launch.fuelarm1), -1.22f, 0.021f);
    EXPECT_NEAR(X(launch.astronautwalkway), -1.07f, 0.021f);

    // GO only once the top walkway is out.
    int retracting = 0;
    while (Launch::triggerlaunch == 3 && retracting < 500) {
        // Checked before each frame, so GO cannot become usable early; the cap of 500 frames ends
        // the loop if the walkway gets stuck.
        EXPECT_FALSE(launch.go->IsInteractable());
        EXPECT_FALSE(board.gobool);
        ExpectText(launch.threetext, "Retract", Launch::kPendingColor);
        loop.RunFrame();
        ++retracting;
    }
    EXPECT_EQ(Launch::triggerlaunch, 4);
    // A handful of frames would mean that the retraction was skipped instead of played.
    EXPECT_GT(retracting, 10);
    EXPECT_TRUE(launch.go->IsInteractable());
    EXPECT_TRUE(board.gobool);
    ExpectText(launch.threetext, "Retract", Launch::kDoneColor);
    EXPECT_LE(X(launch.topwalkway), -2.89f);
    EXPECT_FALSE(launch.gangwayaudio->IsPlaying());
    EXPECT_EQ(Launch::kDoneColor, Color::Hex(0x1f9d3a));

    // The transporter parks at 29 and stays there; the rocket was made once.
    ASSERT_GT(FramesUntil([&] { return !launch.retractplatform; }), 0);
    const float parked = X(launch.platform);
    // The transporter moves in steps of 0.2, so it can pass 29 by at most one step.
    EXPECT_GE(parked, 29.0f);
    EXPECT_LT(parked, 29.21f);
    Frames(10);
    EXPECT_EQ(X(launch.platform), parked);
    EXPECT_EQ(Count("FlyingRocket"), 1);
    // The counter agrees with the number of rockets found: the arrival made just one.
    EXPECT_EQ(launch.intreload1, 1);

    Click(*launch.go);
    EXPECT_TRUE(board.earthlaunched);
    EXPECT_TRUE(board.payloadbool);
    EXPECT_TRUE(board.dashtoggle);
    EXPECT_TRUE(launch.countdown);
    EXPECT_FALSE(launch.go->IsInteractable());
    EXPECT_TRUE(launch.countdownaudio->IsPlaying());

    // The whole log is compared, so an extra, repeated or misplaced message fails too.
    const std::vector<std::string> expected = {
        "LaunchControl# Launch reload initiated",    "LaunchControl# Fuel-up initiated",
        "LaunchControl# Retract gangways initiated", "LaunchControl# We are GO for Launch!",
        "MissionControl# Launch sequence initiated",
    };
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(DashboardLaunchTest, FuellingCompletesOnlyOnTheExactTankTargets) {
    struct Case {
        // The same start level goes into all four tanks, although they fill at different rates and
        // to different targets.
        int startFuel;
        int fueledAfter;  // fuelling frames; -1 never
    };
    for (const Case c : {Case{0, 70}, Case{500, -1}}) {
        SCOPED_TRACE("tanks at " + std::to_string(c.startFuel));
        Launch& launch = Load();
        // Set after Load and before the sequence starts, so fuelling begins from these levels.
        S::rocketstage1fuel = S::rocketstage2fuel = c.startFuel;
        S::multilandermainenginefuel = S::navigationalThrustersfuel = c.startFuel;
        launch.LaunchButton1();
        // The arms swing in first, with their sound; no fuel flows until they are in place.
        ASSERT_GT(FramesUntil([&] { return launch.fuelstatus == 1; }), 0);
        loop.RunFrame();
        EXPECT_TRUE(launch.gangwayaudio->IsPlaying());
        EXPECT_EQ(S::rocketstage1fuel, c.startFuel);
        ASSERT_GT(FramesUntil([&] { return S::rocketstage1fuel != c.startFuel; }), 0);
        EXPECT_FALSE(launch.gangwayaudio->IsPlaying());
        EXPECT_TRUE(launch.fuelaudio->IsPlaying());

        // The wait above ended on the first frame in which fuel flowed, so the count begins at 1.
        int frames = 1;
        if (c.startFuel == 0) {
            while (launch.fuelstatus == 1 && frames < 200) {
                // After 25 frames at 400 and 600 a frame, the two drone tanks are exactly full,
                // while the stages, at 20 a frame, hold 500. The stages decide the length: 1400 /
                // 20 = 70 frames.
                if (frames == 25) {
                    EXPECT_EQ(S::multilandermainenginefuel, 10000);
                    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
                    EXPECT_EQ(S::rocketstage1fuel, 500);
                }
                loop.RunFrame();
                ++frames;
            }
            EXPECT_EQ(frames, c.fueledAfter);
            ExpectText(launch.twotext, "Fueled", Launch::kDoneColor);
            EXPECT_EQ(Launch::triggerlaunch, 3);
        } else {
            // The stages need only 45 frames from 500 to 1400, so after 300 nothing more can be
            // expected to change. The drone tanks stop at the first step past their targets, 500 +
            // 24 * 400 = 10100 and 500 + 25 * 600 = 15500, and fuelling stays open.
            Frames(300);
            // 500 + 400 and 600 steps pass 10000 and 15000 without landing on them.
            EXPECT_EQ(S::multilandermainenginefuel, 10100);
            EXPECT_EQ(S::navigationalThrustersfuel, 15500);
            EXPECT_EQ(S::rocketstage1fuel, 1400);
            // Status 1 means that fuelling is still running, so the steps after it, gangways and
            // GO, do not start.
            EXPECT_EQ(launch.fuelstatus, 1);
            ExpectText(launch.twotext, "Fueled", Launch::kPendingColor);
            EXPECT_FALSE(Board().autopilotlaunch);
            EXPECT_EQ(Launch::triggerlaunch, 2);
            EXPECT_FALSE(launch.go->IsInteractable());
        }
    }
}

TEST_F(DashboardLaunchTest, StressScoresTheTiltAgainstTheIdealForTheHeight) {
    // At height 380 the ideal tilt is 10 degrees to the right (rotation 350).
    struct Case {
        const char* what;
        std::vector<float> rotations;  // one frame each
        float r, stress;
    };
    // Rotations from 0 to 90 become 360 less the rotation, and those from 180 upwards are used as
    // they are. Others keep the last r, which is 0 at first. Stress is then 10 less the distance
    // from 350: 45 gives r 315, and 10 - 35 = -25. With no usable rotation yet, 10 - 350 = -340.
    const Case cases[] = {
        {"ideal tilt", {350}, 350, 10},
        {"upright", {0}, 360, 0},
        {"45 left scored as 45 right", {45}, 315, -25},
        {"90 left", {90}, 270, -70},
        {"lying over to 180", {180}, 180, -160},
        {"90..180 keeps r", {350, 100}, 350, 10},
        {"just under 180 keeps r", {350, 179.9f}, 350, 10},
        {"negative keeps r", {350, -5}, 350, 10},
        {"nothing usable seen yet", {100}, 0, -340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch& launch = Load();
        // Set by hand, to show that being up in the air clears it.
        launch.countdown = true;
        S::rockety = 380;
        for (float rotation : c.rotations) {
            S::rocketrotationz = rotation;
            loop.RunFrame();
        }
        EXPECT_FLOAT_EQ(launch.rotationreal, c.r);
        EXPECT_NEAR(launch.launchstressvalue, c.stress, 1e-3f);
        EXPECT_NEAR(launch.launchstress->Value(), c.stress, 1e-3f);
        EXPECT_FALSE(launch.countdown) << "the climb stops the countdown";
        // Stress used up: the next frame aborts.
        loop.RunFrame();
        // The upright row has a stress of exactly 0 and aborts as well, so 0 counts as used up.
        EXPECT_EQ(Launch::launchaborted, c.stress <= 0);
        EXPECT_EQ(Banner() == "A B O R T", c.stress <= 0);
    }
}

TEST_F(DashboardLaunchTest, StressIsKeptBelowTheBandAndRecoversInSpace) {
    struct Case {
        float height, before, after1, after2;
    };
    // Heights 30 and below leave the stress alone, and from 1530 it recovers. In between, the
    // expected tilt fits (height - 30) / 35 degrees: at 1529 that is 42.83, so an upright rocket
    // gets 10 - 42.83 = -32.83.
    const Case cases[] = {
        {30, 5, 5, 5},  // on the tower: unchanged, even upright
        {-1, 5, 5, 5},
        {1530, 9.9f, 10.1f, 10},  // in space: +0.2 a frame, then set to 10
        {2000, 4, 4.2f, 4.4f},
        {1529, 5, -32.828571f, -32.828571f},  // last height of the band, upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Launch& launch = Load();
        S::rockety = c.height;
        S::rocketrotationz = 0;
        // Written after Load, because scene start sets the stress to 10.
        launch.launchstressvalue = c.before;
        loop.RunFrame();
        EXPECT_NEAR(launch.launchstressvalue, c.after1, 1e-4f);
        // The row that falls below 0 stops after one frame, since the next would abort; its after2
        // value is not read.
        if (c.after1 > 0) {
            loop.RunFrame();
            EXPECT_NEAR(launch.launchstressvalue, c.after2, 1e-4f);
        }
    }
}

TEST_F(DashboardLaunchTest, StressAlertIsRaisedOnceAndClearedWhenSteeredBack) {
    Launch& launch = Load();
    // One frame in the idle state first, before the height puts the rocket into the stress band.
    loop.RunFrame();
    S::rockety = 380;
    S::rocketrotationz = 342;  // 8 degrees off: stress 2
    // The first frame computes the stress, and the second sees the low value and raises the alert.
    Frames(2);
    EXPECT_NEAR(launch.launchstressvalue, 2.0f, 1e-4f);
    EXPECT_EQ(Banner(), "S T R E S S");
    EXPECT_EQ(launch.stressint, 1);

    // Raised once: another banner set meanwhile stays.
    Alerts().RefuelAlert();
    Frames(3);
    EXPECT_EQ(Banner(), "R E F U E L");

    // Back at the ideal tilt the stress returns to 10; again two frames pass before the banner
    // follows.
    S::rocketrotationz = 350;
    Frames(2);
    EXPECT_EQ(Banner(), "N O M I N A L");
    EXPECT_EQ(launch.stressint, 0);
    EXPECT_FALSE(Launch::launchaborted);
}

TEST_F(DashboardLaunchTest, AFallBetweenTwentyAndFifteenHundredAborts) {
    struct Case {
        float height, vy;
        bool aborts;
    };
    // Both height limits and the speed limit are exclusive: 20, 1500 and a speed of 0 do not
    // abort, while 21 and 1499 do when the rocket is falling.
    const Case cases[] = {
        {21, -1, true},    {1499, -0.5f, true}, {20, -1, false},
        {1500, -1, false}, {21, 0, false},      {500, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " at " + std::to_string(c.vy));
        Load();
        S::rockety = c.height;
        S::rocketyvelocity = c.vy;
        S::rocketrotationz = 350;
        loop.RunFrame();  // the stress is still 10 in this frame's abort check
        EXPECT_EQ(Launch::launchaborted, c.aborts);
        EXPECT_EQ(Indicators().aborttext, c.aborts);
    }
}

TEST_F(DashboardLaunchTest, AbortRunsTheThreeSeparationsAndFliesTheDroneHome) {
    struct Case {
        bool stage1Gone;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.stage1Gone ? "stage 1 already gone" : "stage 1 attached");
        Launch& launch = Load();
        S& board = Board();
        // Some fuel is left in both stages, so that the abort can be seen to empty them.
        S::rocketstage1fuel = S::rocketstage2fuel = 900;
        // The stage2 flag set before the abort stands for a first stage that has already
        // separated.
        board.stage2 = c.stage1Gone;
        loop.RunFrame();
        PressGo(launch);
        // The button becomes usable in a frame after GO, not in the GO call itself.
        loop.RunFrame();
        ASSERT_TRUE(launch.abort->IsInteractable());

        Click(*launch.abort);
        const double t0 = Now();
        EXPECT_TRUE(Launch::launchaborted);
        EXPECT_EQ(launch.abortlaunchtrigger, 1);
        EXPECT_FALSE(launch.abort->IsInteractable());
        EXPECT_EQ(S::rocketstage1fuel, 0);
        EXPECT_EQ(S::rocketstage2fuel, 0);
        EXPECT_FALSE(board.payloadbool);
        EXPECT_FALSE(launch.countdown);
        EXPECT_TRUE(Indicators().aborttext);
        EXPECT_EQ(Banner(), "A B O R T");
        EXPECT_EQ(Alerts().alertstext->GetColor(), DashboardAlerts::kRed);
        EXPECT_TRUE(launch.pressedbeep->IsPlaying());

        // When each step is first seen, after the abort.
        double stage1At = -1, peakAt = -1, panelAt = -1;
        while (Now() < t0 + 2) {
            loop.RunFrame();
            const double since = Now() - t0;
            // The time is noted only once, even though the flag may stay set in later frames.
            if (board.stage1sep && stage1At < 0) stage1At = since;
            if (board.stage2sep && peakAt < 0) peakAt = since;
            if (board.stage3sep && panelAt < 0) panelAt = since;
            // A second abort changes nothing.
            launch.AbortLaunch();
        }
        if (c.stage1Gone) {
            EXPECT_LT(stage1At, 0) << "stage 1 is not ejected twice";
        } else {
            // The steps follow at 1.0, 1.1 and 1.2 s. Each can fall up to one frame (0.033 s) late
            // and delays the next, so the tolerances grow from 0.04 to 0.07 to 0.1.
            EXPECT_NEAR(stage1At, 1.0, 0.04);
        }
        EXPECT_NEAR(peakAt, 1.1, 0.07);
        EXPECT_NEAR(panelAt, 1.2, 0.1);
        // The tolerances of the last two steps overlap, so their order is checked separately.
        EXPECT_GT(panelAt, peakAt);
        EXPECT_EQ(Count("CommandMod"), 1) << "the peak eject makes the drone";
        EXPECT_EQ(S::dashindicatortarget, 1);
        EXPECT_EQ(S::mainenginelevelindicator, 5);
        EXPECT_NEAR(S::mainenginethrustlevel, 1.0f, 1e-5f);
        EXPECT_EQ(Banner(), "A B O R T");

        // Both rows give the same five lines, even when stage 1 is not ejected, and the repeated
        // abort calls add none.
        const std::vector<std::string> expected = {
            "MissionControl# Launch sequence initiated",
            "Rocket# Abort initiated",
            "Rocket# Rocket seperation initiated",
            "Rocket# Abort eject peak",
            "Rocket# Abort eject panels",
        };
        EXPECT_EQ(LogLines(), expected);
    }
}

TEST_F(DashboardLaunchTest, AbortButtonWorksOnlyAfterGoWithTheCameraBetweenHundredAnd1200) {
    struct Case {
        float camera;
        bool go;
        bool interactable;
    };
    // The button needs GO and a camera height strictly between 100 and 1200: 100 and 1200
    // themselves are refused, 100.5 and 1199 accepted.
    const Case cases[] = {
        {500, false, false}, {500, true, true},   {100, true, false}, {100.5f, true, true},
        {1199, true, true},  {1200, true, false}, {50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.camera) + (c.go ? " after GO" : " before GO"));
        Launch& launch = Load();
        if (c.go) launch.LaunchButtonGo();
        Board().cameramain1ypos = c.camera;
        loop.RunFrame();
        EXPECT_EQ(launch.abort->IsInteractable(), c.interactable);
        // The click goes through the button instead of calling AbortLaunch, so that a disabled
        // button can hold it back.
        Click(*launch.abort);
        EXPECT_EQ(Launch::launchaborted, c.interactable) << "a disabled button cannot abort";
    }

    // Once interactable, clearing payloadbool leaves it so; an abort locks it for the scene.
    Launch& launch = Load();
    PressGo(launch);
    loop.RunFrame();
    Board().payloadbool = false;
    loop.RunFrame();
    EXPECT_TRUE(launch.abort->IsInteractable());
    // All the other conditions are met again, so only the abort flag can turn the button off.
    Board().payloadbool = true;
    Launch::launchaborted = true;
    loop.RunFrame();
    EXPECT_FALSE(launch.abort->IsInteractable());
}

TEST_F(DashboardLaunchTest, PanelIsHiddenWhileTheCameraIsAbove1200) {
    Launch& launch = Load();
    // The heights run in one scene, so the panel has to hide and then come back at 800. Exactly
    // 1200 still shows it.
    for (const float camera : {0.0f, 1200.0f, 1200.5f, 5000.0f, 800.0f}) {
        SCOPED_TRACE(camera);
        Board().cameramain1ypos = camera;
        loop.RunFrame();
        EXPECT_EQ(launch.launchpanel->IsActiveSelf(), camera <= 1200);
    }
}

TEST_F(DashboardLaunchTest, FlyingTheDroneLocksThePanel) {
    Launch& launch = Load();
    PressGo(launch);
    loop.RunFrame();
    for (Button* button : {launch.go.Get(), launch.one.Get(), launch.spacelaunch.Get()}) {
        // Everything is switched on by hand, so the checks below cannot pass merely because a
        // button was already off.
        button->SetInteractable(true);
    }
    for (const Ref<TextLabel>* text : {&launch.onetext, &launch.twotext, &launch.threetext}) {
        (*text)->SetColor(Launch::kDoneColor);
    }
    ASSERT_TRUE(launch.abort->IsInteractable());

    // Focus 4 is the view that follows the drone, and it makes the panel fall back to its locked,
    // pending look.
    Board().camerafocus = 4;
    loop.RunFrame();
    for (Button* button :
         {launch.go.Get(), launch.one.Get(), launch.spacelaunch.Get(), launch.abort.Get()}) {
        EXPECT_FALSE(button->IsInteractable()) << button->Text();
    }
    ExpectText(launch.onetext, "InPlace", Launch::kPendingColor);
    ExpectText(launch.twotext, "Fueled", Launch::kPendingColor);
    ExpectText(launch.threetext, "Retract", Launch::kPendingColor);
}

TEST_F(DashboardLaunchTest, CountdownRunsTenSecondsThenTheClampsOpen) {
    Launch& launch = Load();
    loop.RunFrame();
    launch.LaunchButtonGo();
    const double go = Now();
    // 30 frames are one second, so the timer goes from 10 to 9 while the elapsed time reaches 1.
    Frames(30);
    EXPECT_NEAR(launch.countdowntimercurrent, 9.0f, 1e-4f);
    EXPECT_NEAR(launch.elapsedseconds, 1.0f, 1e-4f);

    // Just before the end, the clamps must not have moved at all.
    RunUntilTime(go + 9.9);
    EXPECT_GT(launch.countdowntimercurrent, 0.0f);
    EXPECT_EQ(X(launch.bracket1), kBracketStartX);

    ASSERT_GT(FramesUntil([&] { return launch.countdowntimercurrent <= 0; }, 10), 0);
    // The timer can pass 0 by less than one frame and then keeps that value, which is why it is
    // compared with itself and not with 0.
    const float reached = launch.countdowntimercurrent;
    EXPECT_GT(reached, -kFrame - 1e-4f);
    // The longest clamp travel, from -1.5 to -2.06, takes 28 frames at 0.02, so 40 are enough for
    // all three.
    Frames(40);
    EXPECT_EQ(launch.countdowntimercurrent, reached) << "the countdown stops at 0";
    EXPECT_TRUE(launch.countdown);
    const float open[] = {-1.95f, -1.95f, -2.06f};
    const ObjectHandle* clamps[] = {&launch.bracket1, &launch.bracket2, &launch.bracket3};
    for (int n = 0; n < 3; ++n) {
        EXPECT_LE(X(*clamps[n]), open[n]);
        // A clamp stops at the first step at or past its limit, so it overshoots by at most 0.02.
        EXPECT_GT(X(*clamps[n]), open[n] - 0.021f);
    }
    // After 22 steps the first clamp is at -1.94, short of -1.95; the 23rd takes it to -1.96,
    // where it stops.
    EXPECT_NEAR(X(launch.bracket1), kBracketStartX - 0.02f * 23, 1e-3f) << "0.02 a frame";

    // Without the launch flag the clamps stay shut.
    Launch& second = Load();
    second.LaunchButtonGo();
    // Cleared after GO, because the GO button sets it; the countdown itself runs on without it.
    Board().earthlaunched = false;
    // 330 frames are 11 s, one second more than the countdown needs.
    Frames(330);
    EXPECT_LE(second.countdowntimercurrent, 0.0f);
    EXPECT_EQ(X(second.bracket1), kBracketStartX);
}

TEST_F(DashboardLaunchTest, WithoutItsScenePartsThePanelStillCountsDownAndAborts) {
    Launch& launch = Load("Bare");
    launch.LaunchButton1();
    Frames(5);
    // With no transporter to arrive, the sequence stays at its first step.
    EXPECT_EQ(Launch::triggerlaunch, 1);
    launch.LaunchButtonGo();
    EXPECT_TRUE(Board().earthlaunched);
    Board().cameramain1ypos = 500;
    launch.AbortLaunch();
    // Two seconds cover all three separations, the last of which comes about 1.2 s after the
    // abort.
    Frames(60);
    EXPECT_TRUE(Launch::launchaborted);
    EXPECT_EQ(S::dashindicatortarget, 1) << "the abort turns the drone towards Earth";
}

}  // namespace
}  // namespace oy
