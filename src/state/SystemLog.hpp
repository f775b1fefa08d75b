#pragma once
// The system log as its writers see it: the seven channels on which every crew, vehicle and
// ground team reports to the player. Each operation appends one line made of the channel's
// prefix, the message unchanged and "\n\r". The dashboard's StandardLogControl is the one log
// of a game scene; a writer reaches it through this interface (see GameScript), so that the
// drone, the station, the moon, the junk and the autopilot do not depend on the dashboard.

#include <string_view>

#include "platform/Script.hpp"

namespace oy {

class SystemLog : public Script {
  public:
    virtual void LanderUpdate(std::string_view message) = 0;
    virtual void CommandModUpdate(std::string_view message) = 0;
    virtual void RocketUpdate(std::string_view message) = 0;
    virtual void StationDroneUpdate(std::string_view message) = 0;
    virtual void RecoveryUpdate(std::string_view message) = 0;
    virtual void LaunchPadUpdate(std::string_view message) = 0;
    virtual void MissionControlUpdate(std::string_view message) = 0;
};

}  // namespace oy
