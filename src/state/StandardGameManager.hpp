#pragma once
// How a game scene begins and how the game ends. 0.1 s after the scene starts the manager starts
// on the launch pad, or, when a start in space was asked for (`startselector` 1) and a drone is
// left, in space at the station: with the station complete the player picks a parked drone,
// before that a fresh drone waits at the construction dock. Once the moon mission is complete
// (`gameover`) the game-over text shows for 10 s and the game-complete reset returns to the
// main menu.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/Template.hpp"

namespace oy {

class ClassValues;
class DashBoardScript;
class DashboardCommandModLaunch;
class DashboardResetScript;
class StaticsnVariables;

class StandardGameManager : public Script {
  public:
    // Scene-supplied.
    Template commandmod;   // the drone created when starting in space
    Template moonvehicle;  // not used here
    Ref<DashBoardScript> dashboardscript;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashboardResetScript> dashboardresetscript;
    Ref<DashboardCommandModLaunch> commandmodlaunchscript;  // the space launch panel
    ObjectHandle radarHighlight;                            // not used here
    ObjectHandle gameovertext;
    int int1 = 0;                    // 1 while the game-over text is shown
    int int2 = 0;                    // 1 while the game-over prompt may still be scheduled
    ObjectHandle moonlanderinplace;  // the finished moonlander drawn before the real one exists
    Template moonlanderprefab;
    static inline int launchfromsaved = 0;
    // launchfromsaved by name, for the tests' reset of everything (StandardGameManager.cpp).
    static const ClassValues classValues;

    // Where a drone started in space appears, and where the finished moonlander is placed.
    static constexpr Vec3 kSpaceDroneSpawn{3004.05f, 5000.05f, 0};
    static constexpr float kSpaceDroneAngle = 270;
    static constexpr Vec3 kMoonlanderSpawn{3020, 4992, 0};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Starts in space at the station (a delayed call of the start decision).
    void StartinSpace();
    // Whether a scene starting now begins in space (0.1 s after the start) rather than on the
    // pad: the game goes on in space and a drone is left.
    static bool StartsInSpace();
    // A fresh drone at the construction dock; also the space launch panel's way out when no
    // parked drone is left.
    void LaunchfromPod();
    // The pad start (a delayed call of the start decision).
    void StartonPad();
    // 10 s after game over: the game-complete reset.
    void GameOverPrompt();

  private:
    void PlaceMoonlander();
    void CreateSpaceDrone();
};

}  // namespace oy
