#pragma once
// The moon's terrain switch: the terrain (`moonterrain`, scene-supplied) is shown exactly while
// the main camera stands above height 9000 (the blackboard's `cameramain1ypos`), so the moon's
// pictures cost nothing while the game is played at the Earth and the station.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class StandardMoonPrefab : public Script {
  public:
    ObjectHandle moonterrain;
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    // The camera height above which the terrain shows.
    static constexpr float kShowAbove = 9000;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace oy
