#pragma once
// The moon's surface. It judges every touchdown of a craft tagged "Player" on its trigger (the
// flown moon vehicle, tagged so while docked, or the drone), raises moon dust under a craft
// coming down, and runs the end of the game: after a soft landing of the moon vehicle the
// vehicle's crane turns, the landed vehicle is fixed in place as scenery (`moonvehicle`), the
// lander is launched from it (`landerlive`, at the `lander` marker) and the game ends four
// seconds later with the mission complete.
//
// A touchdown is soft when both speed components lie strictly inside (-1, 1) units a second;
// 1.0 itself is hard. Heights are the blackboard's published `landery` and `cmdmody` against
// the dust heights 9996 (vehicle) and 10001 (drone), just under and over the surface; the dust
// stands at the surface object's own height. Times are seconds.

#include <vector>

#include "platform/Handle.hpp"
#include "platform/Template.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class DashBoardScript;
class ParticleEffect;
class Sprite;
class StaticsnVariables;

class StandardMoonLand : public GameScript {
  public:
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;

    // Scene-supplied: the landed vehicle as scenery and its drawn parts (drawn only while
    // `moonlanded` is set), the lander marker on it (its renderer taken on start), the lander
    // template, the two dust effects and the touchdown sound.
    ObjectHandle moonvehicle;
    std::vector<Ref<Sprite>> moonvehicelsprite;
    ObjectHandle lander;
    Ref<Sprite> landersprite;
    Template landerlive;
    ObjectHandle moondust;
    Ref<ParticleEffect> moondustpart;
    ObjectHandle moondustlander;
    Ref<ParticleEffect> moondustlanderpart;
    Ref<AudioSource> boink;

    // The flying vehicle, found by name at a soft touchdown.
    ObjectHandle livemoonvehicle;
    // The live lander exists: the marker is no longer drawn.
    bool hidelander = false;
    int hidelanderint = 0;
    // A soft landing happened: no more vehicle dust.
    bool cutoffdust = false;
    int cutoffdustint = 0;
    // `moonlanded` has been seen.
    bool align = false;
    int alignint = 0;
    // One-shot latch of the alignment.
    int int1 = 0;
    int int2 = 1;

    // Dust is raised under the vehicle above this height and under the drone above the other.
    static constexpr float kVehicleDustHeight = 9996;
    static constexpr float kDroneDustHeight = 10001;
    // A touchdown slower than this in both components is soft (units/s, bounds excluded).
    static constexpr float kSoftSpeed = 1;
    // The end of the game: touchdown to the crane's turn, the alignment to the lander's launch,
    // the launch to the game over.
    static constexpr double kCraneDelay = 3;
    static constexpr double kLaunchDelay = 0.5;
    static constexpr double kGameOverDelay = 4;
    // Throttle steps down at touchdown (to idle) and up at the lander's launch.
    static constexpr int kThrottleStepsDown = 5;
    static constexpr int kThrottleStepsUp = 4;
    // The live lander leaves the landed vehicle turned half a turn, away from the moon.
    static constexpr float kLanderAngle = 180;
    static constexpr float kBoinkVolume = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

    // The end sequence, run as delayed calls by name.
    void DelayedLaunch();
    void LanderInstantiate();
    void GameOver();

  private:
    void VehicleTouchdown(StaticsnVariables& board);
    void DroneTouchdown(const StaticsnVariables& board);
    void Dust(const StaticsnVariables& board);
    void PlaceDust(const ObjectHandle& dust, float x, std::string_view what);
    void AlignmentLatch(StaticsnVariables& board);
    void AlignSprite(StaticsnVariables& board);
    void DrawLanded(const StaticsnVariables& board);
    void ThrottleSteps(int steps, void (DashBoardScript::*step)());
};

}  // namespace oy
