#include "dashboard/DashboardAlerts.hpp"

#include <cmath>
#include <string>

#include "dashboard/DashboardIndicators.hpp"
#include "launch/DashboardLaunch.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

// Seconds as a whole number, halves rounded away from zero.
std::string WholeSeconds(double seconds) {
    return std::to_string(std::llround(seconds));
}

}  // namespace

void DashboardAlerts::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardindicators = FindScript<DashboardIndicators>();
    dashboardlaunch = FindScript<DashboardLaunch>();
    Nominal();
    abortint = 0;
}

void DashboardAlerts::OnFrame() {
    // The launch panel is optional: a scene without one (the training scene) has no countdown.
    const DashboardLaunch* launch = dashboardlaunch.Get();
    if (launch && launch->countdown) {
        ShowCountdown(*launch);
    } else if (launchnominal == 0) {
        // Once at the first tick of the scene, and once after each countdown.
        Nominal();
        launchnominal = 1;
    }
}

void DashboardAlerts::ShowCountdown(const DashboardLaunch& launch) {
    // The float is compared in double precision, so 0.2f (a little above 0.2) is not yet
    // "0.2 or less"; between 0.2 and 1 second the last whole number stays up.
    const double left = launch.countdowntimercurrent;
    if (left > 1) {
        if (TextLabel* banner = Need(alertstext, "alertstext")) banner->SetText(WholeSeconds(left));
    } else if (left <= 0.2) {
        if (TextLabel* banner = Need(alertstext, "alertstext")) banner->SetText("L a u n c h !");
        launchnominal = 0;
    }
}

void DashboardAlerts::Nominal() {
    Stop(alertaudio, "alertaudio");
    if (StaticsnVariables::damageindicator != 10) {
        DamageAlert();
        return;
    }
    ShowBanner("N O M I N A L", kGreen);
}

void DashboardAlerts::ProximityAlert() {
    PlayUnlessPlaying(proximityaudio, "proximityaudio");
    ShowBanner("P R O X I M I T Y", kYellow);
}

void DashboardAlerts::AbortAlert() {
    // The abort alarm sounds once per scene.
    if (abortint == 0 && PlayUnlessPlaying(alertaudio, "alertaudio")) {
        abortint = 1;
    }
    ShowBanner("A B O R T", kRed);
}

void DashboardAlerts::SignalAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio");
    ShowBanner("S I G N A L", kRed);
}

void DashboardAlerts::RefuelAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio");
    ShowBanner("R E F U E L", kRed);
}

void DashboardAlerts::StressAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio");
    ShowBanner("S T R E S S", kRed);
}

void DashboardAlerts::DamageAlert() {
    const int d = StaticsnVariables::damageindicator;
    if (d > 9) return;
    // Without the blackboard the banner cannot tell the camera height and is not shown; on or
    // near the ground it stays off.
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board || board->cameramain1ypos <= 20) return;
    ShowBanner("D A M A G E", DamageColor(d));
}

Color DashboardAlerts::DamageColor(int d) {
    if (d >= 8) return kGreen;
    if (d >= 5) return kCyan;
    if (d >= 3) return kYellow;
    return kRed;
}

void DashboardAlerts::ShowBanner(const char* text, Color color) {
    if (TextLabel* banner = Need(alertstext, "alertstext")) {
        banner->SetColor(color);
        banner->SetText(text);
    }
}

}  // namespace oy
