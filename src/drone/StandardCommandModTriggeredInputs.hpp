#pragma once
// The drone's controls: every physics tick it turns the six navigation commands and the
// throttle on the blackboard (set by the dashboard's buttons, the autopilot and scripted
// sequences), or the desktop keys W X A D Q E S, into calls of the flight model, fuel use and
// the thrusters' flames and sounds.
//
// Six thruster groups are tried in order: top (W, thrust down), bottom (X, up), left (A, moves
// right), right (D, moves left), top-left (Q, turns clockwise), top-right (E, anticlockwise).
// Each thruster pushes away from its side, and a sideways move also lights the matching corner
// thruster and a turn the matching side thruster, without their calls. A group fires only while
// the thruster tank holds more than 1 unit and costs 1 unit a tick, so a sideways move or a turn
// uses 2 units and an up or down move 1. The main engine fires last, with S held or a throttle of
// 0.1 or more, while its tank holds 2 units or more, at 1 unit a tick. A firing thruster's flame
// plays and its looping sound is enabled; an idle one's flame stops and its sound is disabled.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class ParticleEffect;
class StandardCommandModMover;
class StaticsnVariables;

class StandardCommandModTriggeredInputs : public Script {
  public:
    // The thrusters' flames and sounds (template-supplied).
    Ref<ParticleEffect> top1particlesystem;
    Ref<ParticleEffect> top2particlesystem;
    Ref<ParticleEffect> bottom1particlesystem;
    Ref<ParticleEffect> bottom2particlesystem;
    Ref<ParticleEffect> leftparticlesystem;
    Ref<ParticleEffect> rightparticlesystem;
    Ref<ParticleEffect> topleftparticlesystem;
    Ref<ParticleEffect> toprightparticlesystem;
    Ref<ParticleEffect> mainparticlesystem;
    Ref<AudioSource> top1audio;
    Ref<AudioSource> top2audio;
    Ref<AudioSource> bottom1audio;
    Ref<AudioSource> bottom2audio;
    Ref<AudioSource> leftaudio;
    Ref<AudioSource> rightaudio;
    Ref<AudioSource> topleftaudio;
    Ref<AudioSource> toprightaudio;
    Ref<AudioSource> mainaudio;
    // Found on creation: the flight model on the same object, and the blackboard.
    Ref<StandardCommandModMover> standardcommandmodmovement;
    Ref<StaticsnVariables> staticsnvariables;

    // A thruster group fires while its tank holds more than this; the main engine from kMainLeast.
    static constexpr int kThrusterReserve = 1;
    static constexpr int kMainLeast = 2;
    static constexpr float kMainOnThrottle = 0.1f;

    void OnCreate() override;
    void OnPhysics() override;

  private:
    struct Flame {
        Ref<ParticleEffect>* effect;
        Ref<AudioSource>* sound;
        const char* effectName;
        const char* soundName;
    };
    // Plays or stops a flame and enables or disables its sound.
    void SetFiring(const Flame& flame, bool firing);
};

}  // namespace oy
