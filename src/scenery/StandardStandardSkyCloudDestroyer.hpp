#pragma once
// On every cloud: removes the cloud once the main camera has left it, that is flown up to 1100,
// or 100 above or below the cloud's height, or 200 to either side of it.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class StandardStandardSkyCloudDestroyer : public Script {
  public:
    float xdistance = 0;  // the cloud's own position at its start
    float ydistance = 0;
    Ref<StaticsnVariables> staticsnvariables;

    static constexpr float kClearHeight = 1100;
    static constexpr float kVerticalReach = 100;
    static constexpr float kHorizontalReach = 200;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace oy
