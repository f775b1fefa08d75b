#pragma once
// The rocket's stage separation. On the rising edge of each separation command it drops stage 1
// and lights stage 2, ejects the peak (the fairing opens), or ejects the panel (the drone is
// freed and the dashboard switches to the drone's panels). Every physics tick it moves the parts
// that are flying away, puts out the engines of an empty stage and runs the atmosphere streaks
// of the climb.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class DashBoardScript;
class ParticleEffect;
class StaticsnVariables;

class StandardSeperationScript : public GameScript {
  public:
    // Scene-supplied parts of the rocket.
    ObjectHandle rocketbase;
    ObjectHandle splitmodleft;
    ObjectHandle splitmodright;
    ObjectHandle peak;
    ObjectHandle commandmod;
    ObjectHandle dockingbox;
    Ref<ParticleEffect> stage1engines1;
    Ref<ParticleEffect> stage1engines2;
    Ref<ParticleEffect> stage1engines3;
    Ref<ParticleEffect> stage1embers1;
    Ref<ParticleEffect> stage1embers2;
    Ref<ParticleEffect> stage1embers3;
    Ref<ParticleEffect> stage1smoke1;
    Ref<ParticleEffect> stage2engines1;
    Ref<ParticleEffect> stage2engines2;
    Ref<ParticleEffect> stage2engines3;
    Ref<ParticleEffect> stage2embers1;
    Ref<ParticleEffect> stage2embers2;
    Ref<ParticleEffect> stage2embers3;
    Ref<ParticleEffect> stage2smoke1;
    Ref<AudioSource> stage2audio;
    Ref<AudioSource> stage1audio;

    // Movement flags (flag and partner set together).
    bool stage1bool = false;
    int stage1boolint = 0;
    bool peakejectbool = false;
    int peakejectboolint = 0;
    bool panelejectbool = false;
    int panelejectboolint = 0;

    // Found on creation (and the log, GameScript).
    Ref<DashBoardScript> dashboardscript;
    Ref<StaticsnVariables> staticsnvariables;

    int count = 2;
    // Edge latches of stage1sep (1-2), stage2sep (3-4) and stage3sep (5-6).
    int int1 = 0;
    int int2 = 1;
    int int3 = 0;
    int int4 = 1;
    int int5 = 0;
    int int6 = 1;

    Ref<ParticleEffect> atmosphere;
    Ref<ParticleEffect> seperation;
    Ref<ParticleEffect> flecks;
    float atmossimspeed = 0.22f;
    float emissions = 0;
    int speedincrease = 0;
    int particleincrease = 0;
    int atmosint = 0;

    static constexpr float kStage1Drop = 0.05f;
    static constexpr float kStage1Turn = 0.2f;
    static constexpr float kFairingStep = 0.1f;
    static constexpr float kPeakStep = 0.1f;
    static constexpr float kAtmosphereHeight = 10.0f;
    static constexpr float kSimSpeedStart = 0.22f;
    static constexpr float kSimSpeedStep = 0.0006f;
    static constexpr float kEmissionRise = 20.0f;
    static constexpr float kEmissionPeak = 1000.0f;
    static constexpr float kEmissionFall = 1.0f;
    static constexpr float kEmissionFade = 50.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    void Stage1Eject();
    void PeakEject();
    void PanelEject();

  private:
    void StageOneDisable();
    void StageTwo();
    void Peak();
    void Alignment();
    void DockingEnable();
    void CommandModSprite();

    void Latch(bool command, int& armed, int& released, void (StandardSeperationScript::*run)());
    void Atmosphere();
    void StopStage1();
    void StopStage2();
};

}  // namespace oy
