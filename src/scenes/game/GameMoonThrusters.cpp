/*
 * Puts sounds and flame effects on a craft's nozzles and records pointers to them in the craft's
 * controls. BuildMoonThrusters walks a table of navigation thrusters alongside the layout's
 * positions, then adds the main engine. Both go through BuildThruster, which picks the sound,
 * volume, flame and spacing by its main flag.
 */
#include "scenes/game/GameMoonThrusters.hpp"

#include <string>

#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "scenes/WorldKit.hpp"

namespace oy {
namespace {

// One thruster: a nozzle object with its looping sound (off until it fires) and its flames
// spread along `across` (a unit vector in the craft's space) around the nozzle.
template <int Flames>
void BuildThruster(SceneObject& root, const char* name, Vec2 nozzle, Vec2 across, float direction,
                   bool main, const MoonThrusterLayout& layout,
                   MoonCraftThruster<Flames>& thruster) {
    Scene& scene = root.GetScene();
    SceneObject& place = world::MarkerObject(scene, name, &root, nozzle);
    AudioSource& sound =
        place.Add<AudioSource>(main ? "EngineRumble" : "ThrusterHiss",
                               main ? layout.mainVolume : layout.thrusterVolume, true);
    // The source starts disabled with play-on-enable set, so enabling it is enough to start the
    // loop.
    sound.SetEnabled(false);
    sound.SetPlayOnEnable(true);
    thruster.audio = &sound;
    ParticleSettings settings = main ? ParticlePresets::Flame(layout.mainFlameScale)
                                     : ParticlePresets::Thruster(layout.thrusterFlameScale);
    settings.direction = direction;
    settings.sortingOrder = layout.sortingOrder;
    const float spacing = main ? layout.mainJetSpacing : layout.jetSpacing;
    for (int i = 0; i < Flames; ++i) {
        // Centres the row on the nozzle: three flames 0.22 apart sit at -0.22, 0 and 0.22, five
        // flames 1.5 apart run from -3 to 3, and a lone flame sits at 0. The division is in
        // floats, so an even count would be centred too.
        const float offset = (static_cast<float>(i) - static_cast<float>(Flames - 1) / 2) * spacing;
        thruster.particlesystems[static_cast<std::size_t>(i)] = &world::EffectObject(
            scene, "Jet" + std::to_string(i + 1), place, across * offset, settings);
    }
}

}  // namespace

// The body is here and not in the header, so each pair of flame counts needs an explicit
// instantiation below; a call with another pair would not link.
template <int ThrusterFlames, int MainFlames>
void BuildMoonThrusters(SceneObject& root,
                        MoonCraftTriggeredInputs<ThrusterFlames, MainFlames>& inputs,
                        const MoonThrusterLayout& layout) {
    using I = MoonCraftTriggeredInputs<ThrusterFlames, MainFlames>;
    struct Nozzle {
        const char* name;
        float direction;  // the flames', in the craft's own space
        // A pointer to member, so that one constant table can pick the field in whichever inputs
        // object is passed.
        typename I::NavThruster I::*thruster;
    };
    // The rows follow the order of layout.nozzles, which is read by position: moving a row without
    // its nozzle would put thrusters in the wrong places.
    constexpr Nozzle kNozzles[] = {
        {"Top1Thruster", 90, &I::top1},        {"Top2Thruster", 90, &I::top2},
        {"Bottom1Thruster", 270, &I::bottom1}, {"Bottom2Thruster", 270, &I::bottom2},
        {"LeftThruster", 180, &I::left},       {"RightThruster", 0, &I::right},
        {"TopLeftThruster", 180, &I::topleft}, {"TopRightThruster", 0, &I::topright},
    };
    constexpr Vec2 kAlongX{1, 0};
    constexpr Vec2 kAlongY{0, 1};
    std::size_t i = 0;
    for (const Nozzle& n : kNozzles) {
        // Flames spread across the direction they blow in: along x for up and down, along y for
        // left and right.
        const bool vertical = n.direction == 90 || n.direction == 270;
        BuildThruster(root, n.name, layout.nozzles[i++], vertical ? kAlongX : kAlongY, n.direction,
                      false, layout, inputs.*n.thruster);
    }
    // Kept out of the table because its flame count can differ from the navigation thrusters',
    // which makes it a different type.
    BuildThruster(root, "MainEngine", layout.mainNozzle, kAlongX, 270, true, layout,
                  inputs.mainengine);
}

// The moon vehicle's thrusters and the lander's.
template void BuildMoonThrusters(SceneObject&, MoonCraftTriggeredInputs<3, 5>&,
                                 const MoonThrusterLayout&);
template void BuildMoonThrusters(SceneObject&, MoonCraftTriggeredInputs<1, 1>&,
                                 const MoonThrusterLayout&);

}  // namespace oy
