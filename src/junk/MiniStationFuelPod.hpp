#pragma once
// The free fuel pod left after the ministation breaks up. Its physics body lets it fall; this
// script removes it once it has fallen low, below height 100 (world units), long before the sea.

#include "platform/Script.hpp"

namespace oy {

class MiniStationFuelPod : public Script {
  public:
    static constexpr float kGoneBelowY = 100;

    void OnFrame() override;
};

}  // namespace oy
