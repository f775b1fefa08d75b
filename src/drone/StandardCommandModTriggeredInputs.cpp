/*
 * Each physics tick merges the blackboard's commands with the held keys and works through a table
 * of six thruster groups. A group that may fire lights its flames, calls the flight model on the
 * same object if it was commanded itself, and burns one unit of a shared static fuel count. Table
 * order therefore decides who gets the last units. The main engine follows, with a tank of its
 * own.
 */
#include "drone/StandardCommandModTriggeredInputs.hpp"

#include "drone/StandardCommandModMover.hpp"
#include "platform/Keyboard.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardCommandModTriggeredInputs::OnCreate() {
    standardcommandmodmovement = Object().Get<StandardCommandModMover>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

// Runs every tick for each flame, so Play is called only on an effect that is not already playing.
// A missing flame does not stop its sound from being switched.
void StandardCommandModTriggeredInputs::SetFiring(const Flame& flame, bool firing) {
    if (firing) {
        ParticleEffect* effect = Need(*flame.effect, flame.effectName);
        if (effect && !effect->IsPlaying()) effect->Play();
    } else {
        Stop(*flame.effect, flame.effectName);
    }
    if (AudioSource* sound = Need(*flame.sound, flame.soundName)) sound->SetEnabled(firing);
}

void StandardCommandModTriggeredInputs::OnPhysics() {
    using S = StaticsnVariables;
    StandardCommandModMover* mover = Need(standardcommandmodmovement, "StandardCommandModMover");
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!mover || !board) return;

    using Move = void (StandardCommandModMover::*)();
    struct Group {
        Flame flames[2];
        int flameCount;
        bool command;    // fires with its call
        bool alongside;  // otherwise fires for the effect (and the fuel) only
        Move call;
    };
    const bool up = board->navthrustup || Keyboard::IsHeld(Key::X);
    const bool down = board->navthrustdown || Keyboard::IsHeld(Key::W);
    const bool left = board->navthrustleft || Keyboard::IsHeld(Key::A);
    const bool right = board->navthrustright || Keyboard::IsHeld(Key::D);
    const bool topLeft = board->navthrusttopleft || Keyboard::IsHeld(Key::Q);
    const bool topRight = board->navthrusttopright || Keyboard::IsHeld(Key::E);
    // `up` and `down` name the motion, so `up` fires the bottom pair; the other four name the
    // thruster, so `left` fires the left one and calls MoveRight.
    const Group groups[] = {
        {{{&top1particlesystem, &top1audio, "top1particlesystem", "top1audio"},
          {&top2particlesystem, &top2audio, "top2particlesystem", "top2audio"}},
         2,
         down,
         false,
         &StandardCommandModMover::Backward},
        {{{&bottom1particlesystem, &bottom1audio, "bottom1particlesystem", "bottom1audio"},
          {&bottom2particlesystem, &bottom2audio, "bottom2particlesystem", "bottom2audio"}},
         2,
         up,
         false,
         &StandardCommandModMover::Forward},
        {{{&leftparticlesystem, &leftaudio, "leftparticlesystem", "leftaudio"}},
         1,
         left,
         topRight,
         &StandardCommandModMover::MoveRight},
        {{{&rightparticlesystem, &rightaudio, "rightparticlesystem", "rightaudio"}},
         1,
         right,
         topLeft,
         &StandardCommandModMover::MoveLeft},
        {{{&topleftparticlesystem, &topleftaudio, "topleftparticlesystem", "topleftaudio"}},
         1,
         topLeft,
         left,
         &StandardCommandModMover::RotateRight},
        {{{&toprightparticlesystem, &toprightaudio, "toprightparticlesystem", "toprightaudio"}},
         1,
         topRight,
         right,
         &StandardCommandModMover::RotateLeft},
    };
    for (const Group& group : groups) {
        // Fuel is read afresh for each group: with 2 units left and only `left` set, the left
        // thruster fires and leaves 1, so the top-left one stays dark.
        const bool firing =
            (group.command || group.alongside) && S::navigationalThrustersfuel > kThrusterReserve;
        for (int i = 0; i < group.flameCount; ++i) SetFiring(group.flames[i], firing);
        if (!firing) continue;
        // A group both commanded and alongside still costs one unit: `left` with `topRight` lights
        // three thrusters and burns 3, not 4.
        if (group.command) (mover->*group.call)();
        --S::navigationalThrustersfuel;
    }

    const bool mainOn = Keyboard::IsHeld(Key::S) || S::mainenginethrustlevel >= kMainOnThrottle;
    // A tank of 2 still fires and drops to 1; that last unit is not burnt here.
    const bool mainFiring = mainOn && S::multilandermainenginefuel >= kMainLeast;
    SetFiring({&mainparticlesystem, &mainaudio, "mainparticlesystem", "mainaudio"}, mainFiring);
    if (mainFiring) {
        mover->MainEngine();
        --S::multilandermainenginefuel;
    }
}

}  // namespace oy
