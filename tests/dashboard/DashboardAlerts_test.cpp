/*
 * Checks the alert banner: the text, colour and sound each alert method sets, and what the
 * per-tick work does to the banner by itself. The first tick resets it to nominal once and records
 * that in launchnominal. While DashboardLaunch counts down, the ticks write the remaining seconds
 * to the label, and showing the launch text clears launchnominal, so the first tick after the
 * countdown resets the banner again. A test that needs an alert to survive a frame therefore has
 * to run one tick before raising it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dashboard/DashboardAlerts.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Alerts = DashboardAlerts;

// A game scene with the blackboard and the banner with its label and two looping sounds.
class DashboardAlertsTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            SceneObject& banner = scene.CreateObject("Alerts");
            Alerts& alerts = banner.Add<Alerts>();
            alerts.alertstext = &scene.CreateObject("AlertsText", &banner).Add<TextLabel>();
            // A looping sound goes on until something stops it, so IsPlaying later tells whether
            // Nominal silenced the alarm and not merely whether the clip ran out.
            alerts.alertaudio =
                &scene.CreateObject("AlertAudio", &banner).Add<AudioSource>("Alarm", 1.0f, true);
            alerts.proximityaudio =
                &scene.CreateObject("ProximityAudio", &banner).Add<AudioSource>("Beep", 1.0f, true);
        });
        // The banner with a launch panel: idle (its object inactive, so a test sets the
        // countdown it shows) or live (it runs its own countdown from GO).
        for (const bool live : {false, true}) {
            // live is captured by value because the builder runs at load time, long after this
            // loop variable is gone.
            director.Register(live ? "LiveCountdown" : "IdleCountdown", [live](Scene& scene) {
                scene.CreateObject("StaticsnVariables").Add<S>();
                SceneObject& panel = scene.CreateObject("LaunchControl");
                panel.Add<DashboardLaunch>();
                // An inactive panel does not run its own countdown, but its script can still be
                // found, both by Launch() and by the banner.
                panel.SetActive(live);
                SceneObject& banner = scene.CreateObject("Alerts");
                banner.Add<Alerts>().alertstext =
                    &scene.CreateObject("AlertsText", &banner).Add<TextLabel>();
            });
        }
        // The label and both sounds stay null in this scene.
        director.Register("Bare", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("Alerts").Add<Alerts>();
        });
    }
    void TearDown() override {
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    Alerts& Load(const char* name = "Game") {
        EXPECT_TRUE(director.LoadNow(name));
        return *director.Active()->FindScript<Alerts>();
    }
    S& Board() { return *director.Active()->FindScript<S>(); }
    DashboardLaunch& Launch() { return *director.Active()->FindScript<DashboardLaunch>(); }
    // Reads the active scene's clock, which moves as frames run, so the waiting loops below depend
    // on frames and not on real time.
    double Now() { return director.Active()->GetClock().Time(); }

    AudioMixer mixer;  // outlives the director, whose scene's sources registered with it
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(DashboardAlertsTest, SceneStartShowsNominalInGreen) {
    Alerts& alerts = Load();
    EXPECT_EQ(alerts.alertstext->Text(), "N O M I N A L");
    EXPECT_EQ(alerts.alertstext->GetColor(), Alerts::kGreen);
    EXPECT_EQ(alerts.abortint, 0);
    EXPECT_EQ(alerts.launchnominal, 0);
}

TEST_F(DashboardAlertsTest, FirstTickResetsToNominalOnceWhichShowsDamageWhenDamagedAloft) {
    struct Case {
        float cameraHeight;
        const char* text;
        Color color;
    };
    const std::vector<Case> cases = {
        {500, "D A M A G E", Alerts::kCyan},
        // On the ground the damage banner stays off and the start's banner is kept.
        {10, "N O M I N A L", Alerts::kGreen},
    };
    for (const Case& c : cases) {
        Alerts& alerts = Load();
        // Written after Load because the blackboard's start sets the damage value itself and would
        // overwrite an earlier one.
        S::damageindicator = 7;
        Board().cameramain1ypos = c.cameraHeight;
        loop.RunFrame();
        EXPECT_EQ(alerts.alertstext->Text(), c.text) << c.cameraHeight;
        EXPECT_EQ(alerts.alertstext->GetColor(), c.color) << c.cameraHeight;
        EXPECT_EQ(alerts.launchnominal, 1);

        // Only the first tick resets the banner: what is set later stays.
        alerts.StressAlert();
        loop.RunFrame();
        EXPECT_EQ(alerts.alertstext->Text(), "S T R E S S");
    }
}

TEST_F(DashboardAlertsTest, DamageColoursFollowTheCondition) {
    struct Case {
        // The bounds the rows pin down: 8 and up is green, 5 to 7 cyan, 3 and 4 yellow, and 2 or
        // less red, negative values included.
        int d;
        Color color;
    };
    const std::vector<Case> cases = {
        {9, Alerts::kGreen}, {8, Alerts::kGreen},  {7, Alerts::kCyan},
        {5, Alerts::kCyan},  {4, Alerts::kYellow}, {3, Alerts::kYellow},
        {2, Alerts::kRed},   {0, Alerts::kRed},    {-4, Alerts::kRed},
    };
    Alerts& alerts = Load();
    Board().cameramain1ypos = 21;
    for (const Case& c : cases) {
        // Puts another text and colour up first, so each row shows that DamageAlert wrote the
        // banner and that nothing was left from the row before.
        alerts.SignalAlert();
        S::damageindicator = c.d;
        alerts.DamageAlert();
        EXPECT_EQ(alerts.alertstext->Text(), "D A M A G E") << c.d;
        EXPECT_EQ(alerts.alertstext->GetColor(), c.color) << c.d;
    }
}

TEST_F(DashboardAlertsTest, DamageBannerNeedsDamageAndACameraAboveTwenty) {
    struct Case {
        int d;
        float cameraHeight;
    };
    // Two rows fail on damage and two on height: 10 counts as intact, and a camera at exactly 20
    // is not above 20. In all four the refuel banner must keep both its text and its colour.
    for (const Case& c : {Case{10, 500}, Case{11, 500}, Case{5, 20}, Case{5, -3}}) {
        Alerts& alerts = Load();
        alerts.RefuelAlert();
        S::damageindicator = c.d;
        Board().cameramain1ypos = c.cameraHeight;
        alerts.DamageAlert();
        EXPECT_EQ(alerts.alertstext->Text(), "R E F U E L") << c.d << " at " << c.cameraHeight;
        EXPECT_EQ(alerts.alertstext->GetColor(), Alerts::kRed);
    }
}

TEST_F(DashboardAlertsTest, EachAlertShowsItsTextColourAndSound) {
    struct Case {
        // A pointer to the alert method lets one loop run all five alerts. Proximity is the odd
        // one out, with its own sound and no alarm.
        void (Alerts::*raise)();
        const char* text;
        Color color;
        bool alarm, proximity;
    };
    const std::vector<Case> cases = {
        {&Alerts::ProximityAlert, "P R O X I M I T Y", Alerts::kYellow, false, true},
        {&Alerts::AbortAlert, "A B O R T", Alerts::kRed, true, false},
        {&Alerts::SignalAlert, "S I G N A L", Alerts::kRed, true, false},
        {&Alerts::RefuelAlert, "R E F U E L", Alerts::kRed, true, false},
        {&Alerts::StressAlert, "S T R E S S", Alerts::kRed, true, false},
    };
    for (const Case& c : cases) {
        // Each alert gets a new scene, so both sounds are silent beforehand and a playing one must
        // have been started by this alert.
        Alerts& alerts = Load();
        (alerts.*c.raise)();
        EXPECT_EQ(alerts.alertstext->Text(), c.text);
        EXPECT_EQ(alerts.alertstext->GetColor(), c.color) << c.text;
        EXPECT_EQ(alerts.alertaudio->IsPlaying(), c.alarm) << c.text;
        EXPECT_EQ(alerts.proximityaudio->IsPlaying(), c.proximity) << c.text;

        // Nominal silences the alarm (not the proximity tone) and turns the banner green.
        alerts.Nominal();
        EXPECT_EQ(alerts.alertstext->Text(), "N O M I N A L");
        EXPECT_EQ(alerts.alertstext->GetColor(), Alerts::kGreen);
        EXPECT_FALSE(alerts.alertaudio->IsPlaying()) << c.text;
    }
}

TEST_F(DashboardAlertsTest, AnAlarmAlreadySoundingIsNotRestarted) {
    Alerts& alerts = Load();
    loop.RunFrame();  // past the first tick's reset to nominal
    alerts.SignalAlert();
    for (int i = 0; i < 10; ++i) loop.RunFrame();
    // Ten frames have moved the playback position above 0. A restart would put it back to the
    // beginning, so an unchanged position after the second alert shows the sound simply went on.
    const double playedFor = alerts.alertaudio->PlaybackTime();
    ASSERT_GT(playedFor, 0.0);
    alerts.StressAlert();
    EXPECT_EQ(alerts.alertaudio->PlaybackTime(), playedFor);
    EXPECT_EQ(alerts.alertstext->Text(), "S T R E S S");
}

TEST_F(DashboardAlertsTest, AbortAlarmSoundsOncePerScene) {
    Alerts& alerts = Load();
    alerts.AbortAlert();
    EXPECT_TRUE(alerts.alertaudio->IsPlaying());
    EXPECT_EQ(alerts.abortint, 1);

    // Nominal stops the alarm first; otherwise the sound of the first abort would still be playing
    // and the silence of the second could not be seen.
    alerts.Nominal();
    alerts.AbortAlert();
    EXPECT_EQ(alerts.alertstext->Text(), "A B O R T");
    EXPECT_EQ(alerts.alertstext->GetColor(), Alerts::kRed);
    EXPECT_FALSE(alerts.alertaudio->IsPlaying()) << "the second abort is silent";

    // A new scene has its alarm again.
    Alerts& fresh = Load();
    fresh.AbortAlert();
    EXPECT_TRUE(fresh.alertaudio->IsPlaying());
}

TEST_F(DashboardAlertsTest, AbortDuringAnotherAlarmKeepsItsOwnAlarmForLater) {
    // The abort alarm counts as sounded only when the abort started it.
    Alerts& alerts = Load();
    // The stress alarm is already playing when the abort comes, so the abort starts nothing and
    // abortint stays 0. After Nominal has stopped the sound, the next abort does start it and the
    // count becomes 1.
    alerts.StressAlert();
    alerts.AbortAlert();
    EXPECT_EQ(alerts.abortint, 0);
    alerts.Nominal();
    alerts.AbortAlert();
    EXPECT_TRUE(alerts.alertaudio->IsPlaying());
    EXPECT_EQ(alerts.abortint, 1);
}

TEST_F(DashboardAlertsTest, WithoutLabelOrSoundsTheBannerGoesOnAndTheAlarmStaysArmed) {
    Alerts& alerts = Load("Bare");
    // Each round takes the alert methods and a tick past the null label and the null sounds.
    // Several rounds cover both the first tick, which resets the banner, and later ones.
    for (int i = 0; i < 3; ++i) {
        alerts.AbortAlert();
        alerts.ProximityAlert();
        alerts.Nominal();
        loop.RunFrame();
    }
    EXPECT_EQ(alerts.abortint, 0) << "no alarm sounded, so none is used up";
}

TEST_F(DashboardAlertsTest, CountdownShowsWholeSecondsThenLaunchInTheColourLastSet) {
    Alerts& alerts = Load("IdleCountdown");
    DashboardLaunch& launch = Launch();
    // The scene builder never assigns this field, so the banner must have found the launch script
    // by itself, although its object is inactive.
    ASSERT_EQ(alerts.dashboardlaunch.Get(), &launch);
    loop.RunFrame();  // the first tick's reset to nominal
    // Turns the label red. The countdown writes only the text, so every step below still expects
    // red.
    alerts.StressAlert();
    launch.countdown = true;
    struct Step {
        float left;
        const char* shown;
        int launchnominal;
    };
    const std::vector<Step> steps = {
        {9.6f, "10", 1},
        {2.5f, "3", 1},  // halves round away from zero
        {1.5f, "2", 1},
        {1.01f, "1", 1},
        {1.0f, "1", 1},  // from 1 down to 0.2 the last number stays
        {0.5f, "1", 1},
        {0.2f, "1", 1},                      // 0.2f is a little above 0.2 in double precision
        {10.0f - 9.8f, "L a u n c h !", 0},  // what the countdown leaves 9.8 s after GO
        {-0.03f, "L a u n c h !", 0},
    };
    // The steps around 0.2 depend on float rounding: 10.0f - 9.8f is about 0.1999998 and shows the
    // launch text, while 0.2f is about 0.200000003 and keeps the "1".
    for (const Step& step : steps) {
        launch.countdowntimercurrent = step.left;
        loop.RunFrame();
        EXPECT_EQ(alerts.alertstext->Text(), step.shown) << step.left;
        EXPECT_EQ(alerts.alertstext->GetColor(), Alerts::kRed) << step.left;
        EXPECT_EQ(alerts.launchnominal, step.launchnominal) << step.left;
    }

    // The first tick after the countdown resets the banner once; later banners stay.
    launch.countdown = false;
    // The last step left launchnominal at 0, which is what lets this tick reset the banner. It
    // sets the value to 1, so the signal alert raised next survives its frame.
    loop.RunFrame();
    EXPECT_EQ(alerts.alertstext->Text(), "N O M I N A L");
    EXPECT_EQ(alerts.launchnominal, 1);
    alerts.SignalAlert();
    loop.RunFrame();
    EXPECT_EQ(alerts.alertstext->Text(), "S I G N A L");
}

TEST_F(DashboardAlertsTest, CountdownFromGoEndsInLaunchAndNominalAfterLiftOff) {
    Alerts& alerts = Load("LiveCountdown");
    DashboardLaunch& launch = Launch();
    // Uses up the first tick's reset, so the texts checked after GO come from the countdown.
    loop.RunFrame();
    launch.LaunchButtonGo();
    const double go = Now();
    while (Now() < go + 0.4) loop.RunFrame();
    // About 9.6 seconds remain at this point, which rounds to 10.
    EXPECT_EQ(alerts.alertstext->Text(), "10");
    while (Now() < go + 5.0) loop.RunFrame();
    EXPECT_EQ(alerts.alertstext->Text(), "5");
    while (Now() < go + 9.5) loop.RunFrame();
    // About half a second remains. That is below 1, where the label is no longer rewritten, so the
    // "1" stays instead of a rounded smaller number.
    EXPECT_EQ(alerts.alertstext->Text(), "1");
    while (Now() < go + 9.8 + 1.0 / 30) loop.RunFrame();
    // The loop ran one frame of 1/30 s past 9.8 s, so the remaining time is clearly below 0.2 and
    // rounding of the clock cannot decide the result.
    EXPECT_EQ(alerts.alertstext->Text(), "L a u n c h !");
    EXPECT_EQ(alerts.launchnominal, 0);

    // The banner keeps "L a u n c h !" until the climb stops the countdown.
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_EQ(alerts.alertstext->Text(), "L a u n c h !");
    // This height, together with the slight tilt set next, makes the launch script end its
    // countdown.
    S::rockety = 40;
    S::rocketrotationz = 359.7f;
    // One frame clears the countdown flag and one resets the banner; with two, the result does not
    // depend on which of the scripts ticks first.
    for (int i = 0; i < 2; ++i) loop.RunFrame();
    EXPECT_FALSE(launch.countdown);
    EXPECT_EQ(alerts.alertstext->Text(), "N O M I N A L");
    EXPECT_EQ(alerts.launchnominal, 1);
}

TEST_F(DashboardAlertsTest, WithoutALaunchPanelTheBannerStillResets) {
    Alerts& alerts = Load();
    // Raised before the first tick, so the reset overwrites it. The "Game" scene has no launch
    // script, and the reset must not depend on one.
    alerts.StressAlert();
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    EXPECT_EQ(alerts.alertstext->Text(), "N O M I N A L");  // the first tick's reset
}

}  // namespace
}  // namespace oy
