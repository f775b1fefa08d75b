#include "state/GameScript.hpp"

#include "state/AlertBanner.hpp"
#include "state/SystemLog.hpp"

namespace oy {

namespace {

// The stand-ins of a scene without a log or a banner: they drop what they are given.
class SilentLog final : public SystemLog {
  public:
    void LanderUpdate(std::string_view) override {}
    void CommandModUpdate(std::string_view) override {}
    void RocketUpdate(std::string_view) override {}
    void StationDroneUpdate(std::string_view) override {}
    void RecoveryUpdate(std::string_view) override {}
    void LaunchPadUpdate(std::string_view) override {}
    void MissionControlUpdate(std::string_view) override {}
};

class SilentBanner final : public AlertBanner {
  public:
    void Nominal() override {}
    void ProximityAlert() override {}
    void AbortAlert() override {}
    void SignalAlert() override {}
    void RefuelAlert() override {}
    void StressAlert() override {}
    void DamageAlert() override {}
};

}  // namespace

void GameScript::OnCreate() {
    FindLogAndBanner();
}

void GameScript::FindLogAndBanner() {
    // Set whatever the lookup finds, so a scene without a log or banner is not searched again at
    // every message.
    searched_ = true;
    syslog = FindScript<SystemLog>();
    dashboardalerts = FindScript<AlertBanner>();
}

SystemLog& GameScript::Log() {
    if (!searched_) FindLogAndBanner();
    if (SystemLog* log = Need(syslog, "system log")) return *log;
    static SilentLog silent;
    return silent;
}

AlertBanner& GameScript::Alert() {
    if (!searched_) FindLogAndBanner();
    if (AlertBanner* banner = Need(dashboardalerts, "alert banner")) return *banner;
    static SilentBanner silent;
    return silent;
}

}  // namespace oy
