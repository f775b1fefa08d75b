#pragma once
// Erases the whole stored progress: the build stage and animations, the build drones, the junk
// field, fuel pod, stores and components, vehicles used, telescopes, ministation and the station's
// drone bays. The class-wide copies on the blackboard and the animation controller are then read
// back from the erased store, so none of them keeps a value of the erased game. Both full resets
// do this: the main menu's reset (the game-complete marker stored as 0) and the reset after the
// moon mission is complete (stored as 1).

#include <cstdint>

namespace oy {

class ProgressEraser {
  public:
    static void EraseAll(std::int32_t missionOne);
};

}  // namespace oy
