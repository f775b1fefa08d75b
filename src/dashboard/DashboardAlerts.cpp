#include "dashboard/DashboardAlerts.hpp"

#include <cmath>
#include <string>

#include "dashboard/DashboardIndicators.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/DebugLog.hpp"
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
    const DashboardLaunch* launch = dashboardlaunch.Get();
    if (!launch && !reportedNoLaunch_) {
        DebugLog::Write(
            "DashboardAlerts: no DashboardLaunch in this scene; the launch countdown is not "
            "shown");
        reportedNoLaunch_ = true;
    }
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
        if (TextLabel* banner = Banner()) banner->SetText(WholeSeconds(left));
    } else if (left <= 0.2) {
        if (TextLabel* banner = Banner()) banner->SetText("L a u n c h !");
        launchnominal = 0;
    }
}

void DashboardAlerts::Nominal() {
    if (alertaudio) alertaudio->Stop();
    if (StaticsnVariables::damageindicator != 10) {
        DamageAlert();
        return;
    }
    Show("N O M I N A L", kGreen);
}

void DashboardAlerts::ProximityAlert() {
    PlayUnlessPlaying(proximityaudio, "proximityaudio", reportedNoProximityAudio_);
    Show("P R O X I M I T Y", kYellow);
}

void DashboardAlerts::AbortAlert() {
    // The abort alarm sounds once per scene.
    if (abortint == 0 && PlayUnlessPlaying(alertaudio, "alertaudio", reportedNoAlertAudio_)) {
        abortint = 1;
    }
    Show("A B O R T", kRed);
}

void DashboardAlerts::SignalAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio", reportedNoAlertAudio_);
    Show("S I G N A L", kRed);
}

void DashboardAlerts::RefuelAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio", reportedNoAlertAudio_);
    Show("R E F U E L", kRed);
}

void DashboardAlerts::StressAlert() {
    PlayUnlessPlaying(alertaudio, "alertaudio", reportedNoAlertAudio_);
    Show("S T R E S S", kRed);
}

void DashboardAlerts::DamageAlert() {
    const int d = StaticsnVariables::damageindicator;
    if (d > 9) return;
    if (!staticsnvariables) {
        if (!reportedNoBoard_) {
            DebugLog::Write(
                "DashboardAlerts: no StaticsnVariables in this scene; the damage "
                "banner cannot tell the camera height and is not shown");
            reportedNoBoard_ = true;
        }
        return;
    }
    // On or near the ground the damage banner stays off.
    if (staticsnvariables->cameramain1ypos <= 20) return;
    Show("D A M A G E", DamageColor(d));
}

Color DashboardAlerts::DamageColor(int d) {
    if (d >= 8) return kGreen;
    if (d >= 5) return kCyan;
    if (d >= 3) return kYellow;
    return kRed;
}

void DashboardAlerts::Show(const char* text, Color color) {
    if (TextLabel* banner = Banner()) {
        banner->SetColor(color);
        banner->SetText(text);
    }
}

TextLabel* DashboardAlerts::Banner() {
    if (TextLabel* banner = alertstext.Get()) return banner;
    if (!reportedNoText_) {
        DebugLog::Write(
            "DashboardAlerts: no alertstext text label in this scene; alert "
            "banners are not shown");
        reportedNoText_ = true;
    }
    return nullptr;
}

bool DashboardAlerts::PlayUnlessPlaying(const Ref<AudioSource>& source, const char* what,
                                        bool& reported) {
    if (!source) {
        if (!reported) {
            DebugLog::Write(std::string("DashboardAlerts: no ") + what +
                            " sound in this scene; the alert stays silent");
            reported = true;
        }
        return false;
    }
    if (source->IsPlaying()) return false;
    source->Play();
    return true;
}

}  // namespace oy
