/*
 * Turns button flags and held keys into thrust, fuel use and effects on each physics tick.
 * OnPhysics reads the commands once, walks a table that ties each command to its thrusters and its
 * flight model call, and then handles the main engine from its own tank. SetFiring runs for every
 * thruster whether it fires or not, which is how flames and sounds go out when a command ends, the
 * fuel runs low or the craft is let go.
 */
#include "moon/MoonCraftTriggeredInputs.hpp"

#include "moon/MoonCraftMovement.hpp"
#include "platform/Keyboard.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

template <int T, int M>
void MoonCraftTriggeredInputs<T, M>::OnCreate() {
    movement = Object().template Get<MoonCraftMovement>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

template <int T, int M>
template <int Flames>
void MoonCraftTriggeredInputs<T, M>::SetFiring(Thruster<Flames>& thruster, bool firing) {
    for (const Ref<ParticleEffect>& flame : thruster.particlesystems) {
        if (!firing) {
            Stop(flame, "thruster flame");
        } else if (ParticleEffect* effect = Need(flame, "thruster flame");
                   effect && !effect->IsPlaying()) {
            effect->Play();
        }
    }
    if (AudioSource* sound = Need(thruster.audio, "thruster sound")) sound->SetEnabled(firing);
}

template <int T, int M>
void MoonCraftTriggeredInputs<T, M>::OnPhysics() {
    using S = StaticsnVariables;
    MoonCraftMovement* mover = Need(movement, "flight model");
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!mover || !board) return;

    // Not flown, nothing fires: the jets and sounds of the last flown tick go out too.
    const bool flown = mover->Flown();
    // The flown test sits inside the helper, so an unflown craft gets false for every command,
    // whatever is pressed.
    const auto on = [flown](bool flag, Key key) {
        return flown && (flag || Keyboard::IsHeld(key));
    };
    const bool up = on(board->navthrustup, Key::X);
    const bool down = on(board->navthrustdown, Key::W);
    const bool leftOn = on(board->navthrustleft, Key::A);
    const bool rightOn = on(board->navthrustright, Key::D);
    const bool topLeft = on(board->navthrusttopleft, Key::Q);
    const bool topRight = on(board->navthrusttopright, Key::E);
    using Move = void (MoonCraftMovement::*)();
    struct Row {
        NavThruster* thrusters[2];
        bool command;    // fires with its call
        bool alongside;  // otherwise fires for the flames (and the fuel) only
        Move call;
    };
    using C = MoonCraftMovement;
    // The order decides who gets the last fuel, since the tank is checked again for each row. With
    // 3 units left, the first two firing rows bring it to 1 and later rows stay dark.
    const Row rows[] = {
        {{&top1, &top2}, down, false, &C::Backward},
        {{&bottom1, &bottom2}, up, false, &C::Forward},
        {{&left, nullptr}, leftOn, topRight, &C::MoveRight},
        {{&right, nullptr}, rightOn, topLeft, &C::MoveLeft},
        {{&topleft, nullptr}, topLeft, leftOn, &C::RotateRight},
        {{&topright, nullptr}, topRight, rightOn, &C::RotateLeft},
    };
    for (const Row& row : rows) {
        const bool firing =
            (row.command || row.alongside) && S::navigationalThrustersfuel > kThrusterReserve;
        for (NavThruster* thruster : row.thrusters) {
            if (thruster) SetFiring(*thruster, firing);
        }
        if (!firing) continue;
        // A row lit only as a companion makes no call but still pays below. Holding Q alone fires
        // the top-left row with its turn and the right row for show, 2 units a tick.
        if (row.command) (mover->*row.call)();
        --S::navigationalThrustersfuel;
    }

    const bool mainOn =
        flown && (Keyboard::IsHeld(Key::S) || S::mainenginethrustlevel >= kMainOnThrottle);
    // At 2 units the engine fires once more and leaves 1, the same remainder at which the thruster
    // rows stop.
    const bool mainFiring = mainOn && S::multilandermainenginefuel >= kMainLeast;
    SetFiring(mainengine, mainFiring);
    if (mainFiring) {
        mover->MainEngine();
        --S::multilandermainenginefuel;
    }
}

// The moon vehicle's (three flames a thruster, five for the main engine) and the lander's (one
// each).
template class MoonCraftTriggeredInputs<3, 5>;
// The member bodies live in this source file and the header declares both forms extern, so a craft
// with other flame counts needs its own line here and in the header.
template class MoonCraftTriggeredInputs<1, 1>;

}  // namespace oy
