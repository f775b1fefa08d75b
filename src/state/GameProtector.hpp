#pragma once
// Repairs an interrupted construction-dock assembly when a game scene starts: at build stage 4
// with the dock not complete, the fuel pod counts as assembled and the station assembly begins.

#include "platform/Script.hpp"

namespace oy {

class GameProtector : public Script {
  public:
    void OnStart() override;
};

}  // namespace oy
