#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dashboard/DashboardAlerts.hpp"
#include "platform/DebugLog.hpp"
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
            alerts.alertaudio =
                &scene.CreateObject("AlertAudio", &banner).Add<AudioSource>("Alarm", 1.0f, true);
            alerts.proximityaudio =
                &scene.CreateObject("ProximityAudio", &banner).Add<AudioSource>("Beep", 1.0f, true);
        });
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
    alerts.StressAlert();
    alerts.AbortAlert();
    EXPECT_EQ(alerts.abortint, 0);
    alerts.Nominal();
    alerts.AbortAlert();
    EXPECT_TRUE(alerts.alertaudio->IsPlaying());
    EXPECT_EQ(alerts.abortint, 1);
}

TEST_F(DashboardAlertsTest, WithoutLabelOrSoundsTheBannerGoesOnAndSaysSoOnce) {
    Alerts& alerts = Load("Bare");
    for (int i = 0; i < 3; ++i) {
        alerts.AbortAlert();
        alerts.ProximityAlert();
        alerts.Nominal();
        loop.RunFrame();
    }
    const auto& lines = DebugLog::Lines();
    const auto mentions = [&](const char* field) {
        return std::count_if(lines.begin(), lines.end(), [field](const std::string& line) {
            return line.find(field) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("alertstext"), 1);
    EXPECT_EQ(mentions("alertaudio"), 1);
    EXPECT_EQ(mentions("proximityaudio"), 1);
    EXPECT_EQ(alerts.abortint, 0);
}

}  // namespace
}  // namespace oy
