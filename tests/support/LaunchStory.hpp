#pragma once
// The system log's lines of a launch flown to the freed drone, in the order they are written.

#include <string>
#include <vector>

namespace oy::test {

inline const std::vector<std::string>& LaunchStory() {
    static const std::vector<std::string> lines{
        "LaunchControl# Launch reload initiated",
        "LaunchControl# Fuel-up initiated",
        "LaunchControl# Retract gangways initiated",
        "LaunchControl# We are GO for Launch!",
        "MissionControl# Launch sequence initiated",
        "Rocket# Main engine start",
        "LaunchControl# Vehicle free",
        "Rocket# Stage 1 seperation initiated",
        "Rocket# Stage 2 engines ignition",
        "Rocket# Panel eject initiated",
        "Rocket# Command Mod undock initiated",
        "CommandMod# Seperation complete, navigate to payload",
    };
    return lines;
}

}  // namespace oy::test
