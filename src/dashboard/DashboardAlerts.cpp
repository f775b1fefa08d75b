#include "dashboard/DashboardAlerts.hpp"

#include "platform/DebugLog.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void DashboardAlerts::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
    // dashboardindicators (DashboardIndicators) and dashboardlaunch (DashboardLaunch) are not
    // built yet, so they are not looked up.
    Nominal();
    abortint = 0;
}

void DashboardAlerts::OnFrame() {
    // The countdown display (DashboardLaunch's countdown and countdowntimercurrent) is not
    // built yet; with no countdown running, only the reset to nominal after it applies.
    if (launchnominal == 0) {
        Nominal();
        launchnominal = 1;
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
    if (!alertstext) {
        if (!reportedNoText_) {
            DebugLog::Write(
                "DashboardAlerts: no alertstext text label in this scene; alert "
                "banners are not shown");
            reportedNoText_ = true;
        }
        return;
    }
    alertstext->SetColor(color);
    alertstext->SetText(text);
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
