/*
 * Turns the button flags on the shared board and the held keys into thrust, flames, sound and fuel
 * use. OnCreate looks up the movement script and the board that OnPhysics depends on. Each
 * OnPhysics call then settles the commands once, walks a table of navigation thrusters and handles
 * the main engine last. The flags come from the board instance, but both fuel counts are
 * class-wide values, so a unit spent here is seen by everything that reads them.
 */
#include "moon/StandardMoonVehicleTriggeredInputs.hpp"

#include "moon/StandardMoonVehicleMovement.hpp"
#include "platform/Keyboard.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardMoonVehicleTriggeredInputs::OnCreate() {
    standardmoonvehiclemovement = Object().Get<StandardMoonVehicleMovement>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

// A flame is started only if it is not already playing, so a held command does not call Play on
// every tick. The sound follows `firing` through its enabled state instead.
template <int Flames>
void StandardMoonVehicleTriggeredInputs::SetFiring(Thruster<Flames>& thruster, bool firing) {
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

void StandardMoonVehicleTriggeredInputs::OnPhysics() {
    using S = StaticsnVariables;
    StandardMoonVehicleMovement* mover =
        Need(standardmoonvehiclemovement, "StandardMoonVehicleMovement");
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // Leaving here keeps flames, sounds and fuel as they were.
    if (!mover || !board) return;

    // Undocked, nothing fires: the jets and sounds of the last docked tick go out too.
    const bool docked = board->landerdocked;
    const auto on = [docked](bool flag, Key key) {
        return docked && (flag || Keyboard::IsHeld(key));
    };
    const bool up = on(board->navthrustup, Key::X);
    const bool down = on(board->navthrustdown, Key::W);
    const bool leftOn = on(board->navthrustleft, Key::A);
    const bool rightOn = on(board->navthrustright, Key::D);
    const bool topLeft = on(board->navthrusttopleft, Key::Q);
    const bool topRight = on(board->navthrusttopright, Key::E);
    using Move = void (StandardMoonVehicleMovement::*)();
    struct Row {
        NavThruster* thrusters[2];
        bool command;    // fires with its call
        bool alongside;  // otherwise fires for the flames (and the fuel) only
        Move call;
    };
    using M = StandardMoonVehicleMovement;
    // Holding only Q fires two rows: `right` burns for its flames without moving the craft, then
    // `topleft` calls RotateRight. That costs two units in one call.
    const Row rows[] = {
        {{&top1, &top2}, down, false, &M::Backward},
        {{&bottom1, &bottom2}, up, false, &M::Forward},
        {{&left, nullptr}, leftOn, topRight, &M::MoveRight},
        {{&right, nullptr}, rightOn, topLeft, &M::MoveLeft},
        {{&topleft, nullptr}, topLeft, leftOn, &M::RotateRight},
        {{&topright, nullptr}, topRight, rightOn, &M::RotateLeft},
    };
    for (const Row& row : rows) {
        // The fuel is read again for each row, so table order decides who gets the last of it: one
        // unit above the reserve lets only the first commanded row fire.
        const bool firing =
            (row.command || row.alongside) && S::navigationalThrustersfuel > kThrusterReserve;
        for (NavThruster* thruster : row.thrusters) {
            if (thruster) SetFiring(*thruster, firing);
        }
        if (!firing) continue;
        if (row.command) (mover->*row.call)();
        --S::navigationalThrustersfuel;
    }

    const bool mainOn =
        docked && (Keyboard::IsHeld(Key::S) || S::mainenginethrustlevel >= kMainOnThrottle);
    // Exactly kMainLeast still fires, whereas the navigation thrusters need more than their
    // reserve.
    const bool mainFiring = mainOn && S::multilandermainenginefuel >= kMainLeast;
    SetFiring(mainengine, mainFiring);
    if (mainFiring) {
        mover->MainEngine();
        --S::multilandermainenginefuel;
    }
}

}  // namespace oy
