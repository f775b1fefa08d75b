#pragma once
// A system log for the dashboard tests that writes down the mission-control lines it is given.

#include <string>
#include <string_view>
#include <vector>

#include "state/SystemLog.hpp"

namespace oy::test {

class MissionControlLog : public SystemLog {
  public:
    void LanderUpdate(std::string_view) override {}
    void CommandModUpdate(std::string_view) override {}
    void RocketUpdate(std::string_view) override {}
    void StationDroneUpdate(std::string_view) override {}
    void RecoveryUpdate(std::string_view) override {}
    void LaunchPadUpdate(std::string_view) override {}
    void MissionControlUpdate(std::string_view message) override { said.emplace_back(message); }
    std::vector<std::string> said;
};

}  // namespace oy::test
