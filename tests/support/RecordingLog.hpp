/*
 * Both classes append to a public list in the order the calls arrive, so a test can compare a
 * whole sequence at once. The log and the banner keep separate lists, so the order between a log
 * line and a banner is not recorded. Nothing here empties a list: it grows for as long as its
 * object lives.
 */
#pragma once
// A system log and an alert banner for test scenes that write down what reaches them: log lines
// as "Channel# message", banners by name.

#include <string>
#include <string_view>
#include <vector>

#include "state/AlertBanner.hpp"
#include "state/SystemLog.hpp"

namespace oy::test {

using Said = std::vector<std::string>;

class RecordingLog : public SystemLog {
  public:
    void LanderUpdate(std::string_view m) override { Add("Lander", m); }
    void CommandModUpdate(std::string_view m) override { Add("CommandMod", m); }
    void RocketUpdate(std::string_view m) override { Add("Rocket", m); }
    void StationDroneUpdate(std::string_view m) override { Add("StationDrone", m); }
    void RecoveryUpdate(std::string_view m) override { Add("Recovery", m); }
    void LaunchPadUpdate(std::string_view m) override { Add("LaunchPad", m); }
    void MissionControlUpdate(std::string_view m) override { Add("MissionControl", m); }
    Said said;

  private:
    // Copies the message into a string of its own, so an entry outlives the caller's view:
    // RocketUpdate("Main engine start") stores "Rocket# Main engine start".
    void Add(const char* channel, std::string_view message) {
        said.push_back(std::string(channel) + "# " + std::string(message));
    }
};

class RecordingBanner : public AlertBanner {
  public:
    void Nominal() override { shown.push_back("Nominal"); }
    // Stored without the method's "Alert" ending; a repeated call adds a repeated entry.
    void ProximityAlert() override { shown.push_back("Proximity"); }
    void AbortAlert() override { shown.push_back("Abort"); }
    void SignalAlert() override { shown.push_back("Signal"); }
    void RefuelAlert() override { shown.push_back("Refuel"); }
    void StressAlert() override { shown.push_back("Stress"); }
    void DamageAlert() override { shown.push_back("Damage"); }
    Said shown;
};

}  // namespace oy::test
