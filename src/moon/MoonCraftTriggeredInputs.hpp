#pragma once
// The controls the moon vehicle (StandardMoonVehicleTriggeredInputs) and the lander
// (StandardLandardTriggerInputs) share: while the craft is flown (MoonCraftMovement::Flown),
// every physics tick they turn the six navigation commands and the throttle on the blackboard
// (set by the dashboard's buttons, as for the drone), or the desktop keys W X A D Q E S, into
// calls of the craft's flight model (found on the same object), fuel use and the thrusters'
// flames and sounds. The two craft differ only in how many flames a thruster has
// (ThrusterFlames for each navigation thruster, MainFlames for the main engine).
//
// Six thruster rows are tried in order: top 1 and 2 (W, thrust down), bottom 1 and 2 (X, up),
// left (A, moves right), right (D, moves left), top-left (Q, turns clockwise), top-right (E,
// anticlockwise). Each thruster pushes away from its side; a sideways move also lights the
// matching corner thruster and a turn the matching side thruster, without their calls. A row
// fires only while the thruster tank holds more than 1 unit and costs 1 unit a tick. The main
// engine fires last, with S held or a throttle of 0.1 or more, while its tank holds 2 units or
// more, at 1 unit a tick. A firing thruster's flames play and its looping sound is enabled; an
// idle one's flames stop and its sound is disabled. When the craft is not flown nothing fires
// (so whatever burned when it was let go stops).

#include <array>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class MoonCraftMovement;
class ParticleEffect;
class StaticsnVariables;

// One thruster's flames and its sound (template-supplied).
template <int Flames>
struct MoonCraftThruster {
    std::array<Ref<ParticleEffect>, Flames> particlesystems;
    Ref<AudioSource> audio;
};

template <int ThrusterFlames, int MainFlames>
class MoonCraftTriggeredInputs : public Script {
  public:
    static constexpr int kThrusterFlames = ThrusterFlames;
    static constexpr int kMainEngineFlames = MainFlames;
    template <int Flames>
    using Thruster = MoonCraftThruster<Flames>;
    using NavThruster = Thruster<ThrusterFlames>;
    using MainThruster = Thruster<MainFlames>;

    NavThruster top1;
    NavThruster top2;
    NavThruster bottom1;
    NavThruster bottom2;
    NavThruster left;
    NavThruster right;
    NavThruster topleft;
    NavThruster topright;
    MainThruster mainengine;
    // Found on creation: the flight model on the same object, and the blackboard.
    Ref<MoonCraftMovement> movement;
    Ref<StaticsnVariables> staticsnvariables;

    // A row fires while its tank holds more than this; the main engine from kMainLeast.
    static constexpr int kThrusterReserve = 1;
    static constexpr int kMainLeast = 2;
    static constexpr float kMainOnThrottle = 0.1f;

    void OnCreate() override;
    void OnPhysics() override;

  private:
    // Plays or stops a thruster's flames and enables or disables its sound.
    template <int Flames>
    void SetFiring(Thruster<Flames>& thruster, bool firing);
};

// The two craft's controls are built in MoonCraftTriggeredInputs.cpp.
extern template class MoonCraftTriggeredInputs<3, 5>;
extern template class MoonCraftTriggeredInputs<1, 1>;

}  // namespace oy
