#pragma once
// The in-game menu's scene changes: restart the mission (reload), go to training, go back to the
// main menu, and the game-complete reset that wipes all stored progress before returning to the
// main menu. Only the last one saves anything.

#include "platform/Script.hpp"

namespace oy {

class DashboardResetScript : public Script {
  public:
    void RestartMission();
    void ReturnToTraining();
    void ReturntoMainMenu();
    // Resets every progress key (and marks the game completed) and loads "Main".
    void GameCompleteReturntoMainMenu();
};

}  // namespace oy
