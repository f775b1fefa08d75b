#pragma once
// The rocket on the pad and in flight. 5 seconds after the launch command it ignites the first
// stage, 5 seconds later it is released: the engine burns one unit of fuel per physics tick and
// pushes the rocket along its own axis with a capped speed, the dashboard's slider turns it, and
// gravity lightens band by band as it climbs; in space it coasts without drag while the
// autopilot is on. Telemetry goes to the blackboard every tick.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class ParticleEffect;
class PhysicsBody;
class StaticsnVariables;

class StandardRocketMovement : public GameScript {
  public:
    // Scene-supplied: first-stage flames, embers, smoke and sound.
    Ref<ParticleEffect> stage1engines1;
    Ref<ParticleEffect> stage1engines2;
    Ref<ParticleEffect> stage1engines3;
    Ref<ParticleEffect> stage1embers1;
    Ref<ParticleEffect> stage1embers2;
    Ref<ParticleEffect> stage1embers3;
    Ref<ParticleEffect> stage1smoke1;
    Ref<AudioSource> stage1audio;
    ObjectHandle commandmodsprite;  // scene-supplied: the drone sitting on top
    Ref<PhysicsBody> rb2d;          // taken at start
    float rotatethrust = 0;
    float rocketthrust = 20;
    bool islaunched = false;
    bool mainenginetofull = false;
    ObjectHandle launchpadexhaust;  // found at ignition
    int int1 = 0;
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (and the log, GameScript)
    ObjectHandle rocketsprite;                 // scene-supplied: the picture, a child of the body
    float diff = 360;

    static constexpr float kThrust = 20;
    static constexpr float kSpeedCap = 30;
    static constexpr float kDestroyX = 4000;
    static constexpr float kPayloadLostX = 3200;
    static constexpr float kSpaceHeight = 1500;
    static constexpr int kStage1Reserve = 100;
    static constexpr double kIgnitionDelay = 5;
    static constexpr double kReleaseDelay = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // Delayed calls of the rocket itself.
    void Ignition();
    void Launched();

  private:
    void PublishTelemetry();
    void LeanPicture(const StaticsnVariables& board);
    void SteerAndGravity(float y);
    // In space: no drag while the autopilot is on, the template's drag otherwise.
    void CoastUnderAutopilot(const StaticsnVariables& board, float y);
    void Engine(const StaticsnVariables& board);

    float templatedrag_ = 0;  // the body's linear drag as the template gave it
};

}  // namespace oy
