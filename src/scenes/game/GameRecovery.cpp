#include "scenes/game/GameRecovery.hpp"

#include <string>

#include "drone/StandardRecoverCollider2.hpp"
#include "drone/StandardRecoveryCollider.hpp"
#include "drone/StandardRecoveryScript.hpp"
#include "drone/StandardRecoveryScript2.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/recovery/RecoveryArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace rec = world::game::recovery;
namespace order = draw::game;
using Heli = StandardRecoveryHelicopter;
using world::MarkerObject;
using world::SpriteObject;

// The helicopter parks nose up by this much on its skids, degrees: its flight begins by levelling
// out (a tilt value above 0 on the pad).
constexpr float kParkedNoseUp = 1;
// The rotor's sound: loud enough over the wind, under the drone's engines.
constexpr float kRotorVolume = 0.45f;

// A still box shape of `size` centred on `centre`: solid, or a trigger.
SceneObject& BoxObject(Scene& scene, std::string_view name, Vec2 centre, Vec2 size, bool trigger) {
    SceneObject& object = MarkerObject(scene, name, nullptr, centre);
    if (trigger) {
        object.Add<TriggerShape>(ShapeKind::Box, size);
    } else {
        object.Add<SolidShape>(ShapeKind::Box, size);
    }
    return object;
}

// A zone's trigger: a thin slab on the surface at `surface`, centred on x.
template <class Zone>
Zone& BuildZone(Scene& scene, std::string_view name, float x, float surface, float width) {
    SceneObject& object = BoxObject(scene, name, {x, surface + rec::kZoneTriggerHeight * 0.5f},
                                    {width, rec::kZoneTriggerHeight}, true);
    return object.Add<Zone>();
}

// What a helicopter is made of, for its script's fields.
struct HelicopterParts {
    ObjectHandle helicopter, rotor, audio, hook;
};

// A helicopter under its frame at `frame`, standing on its pad at local x `padX`: body, tail
// rotor, hook (hidden) and the rotor's sound (off).
HelicopterParts BuildHelicopter(Scene& scene, std::string_view name, Vec2 frame, float padX) {
    SceneObject& base = MarkerObject(scene, std::string(name) + "Frame", nullptr, frame);
    SceneObject& heli = SpriteObject(scene, name, &base, {padX, Heli::kOnPad},
                                     RecoveryArt::Helicopter(), order::kHelicopter);
    heli.transform.SetLocalEulerAngles({0, 0, kParkedNoseUp});
    SceneObject& rotor = SpriteObject(scene, "TailRotor", &heli,
                                      {RecoveryArt::kTailRotorX, RecoveryArt::kTailRotorY},
                                      RecoveryArt::TailRotor(), order::kTailRotor);
    // The hook hangs ahead of the cabin's middle: facing back (scale -1) it is kHookBehind to
    // the helicopter's left, where the hook point is.
    const float cable = Heli::kHookBelow - RecoveryArt::kBelly;
    SceneObject& hook = SpriteObject(scene, "Hook", &heli, {Heli::kHookBehind, -Heli::kHookBelow},
                                     RecoveryArt::Hook(cable), order::kHook);
    hook.SetActive(false);
    SceneObject& audio = scene.CreateObject("Rotor", &heli);
    audio.Add<AudioSource>("Rotor", kRotorVolume, true).SetPlayOnEnable(true);
    audio.SetActive(false);
    return {heli.Handle(), rotor.Handle(), audio.Handle(), hook.Handle()};
}

// A skip button: hidden until its zone shows it; sends the helicopter home at once.
ObjectHandle BuildSkipButton(Scene& scene, SceneObject& dashboard, std::string_view name,
                             Ref<StandardRecoveryHelicopter> helicopter) {
    const dash::Region& r = dash::kSkipRecovery;
    Button& button = ui::TextButton(scene, name, &dashboard, "SKIP RECOVERY", ui::kSecondary,
                                    r.anchor, r.offset, r.size, 22);
    button.AddClickListener([helicopter] {
        if (StandardRecoveryHelicopter* heli = helicopter.Get()) heli->launchcycle = true;
    });
    button.Owner().SetActive(false);
    return button.Owner().Handle();
}

void BuildZone1(Scene& scene, SceneObject& dashboard) {
    const Vec2 mark = world::game::flight::kEarthTarget;
    SpriteObject(scene, "RecoveryPad1", nullptr, {mark.x, rec::kApronY},
                 RecoveryArt::LandingPad(rec::kZone1Width), order::kLandingPad);
    auto& zone = BuildZone<StandardRecoveryCollider>(scene, "RecoveryZone1", mark.x, rec::kApronY,
                                                     rec::kZone1Width);

    SpriteObject(scene, "RecoveryHangar", nullptr, {rec::kHangarX, rec::kApronY},
                 RecoveryArt::Hangar(rec::kHangarWidth, rec::kHangarHeight), order::kRecoveryBase);
    SceneObject& hangar = BoxObject(scene, "HangarCollider",
                                    {rec::kHangarX, rec::kApronY + rec::kHangarHeight * 0.5f},
                                    {rec::kHangarWidth, rec::kHangarHeight}, false);

    const HelicopterParts parts =
        BuildHelicopter(scene, "Helicopter1", rec::kHeli1Frame, rec::kHangarX - rec::kHeli1Frame.x);
    auto& script = scene.CreateObject("RecoveryTeam1").Add<StandardRecoveryScript>();
    script.helicopter = parts.helicopter;
    script.heliroter = parts.rotor;
    script.heliaudio = parts.audio;
    script.hook = parts.hook;
    script.hangarcollider = hangar.Handle();
    zone.skipbutton = BuildSkipButton(scene, dashboard, "SkipRecovery1", &script);
}

void BuildZone2(Scene& scene, SceneObject& dashboard) {
    const Vec2 deck = rec::kZone2;
    const float roof = rec::kBridgeRoof;
    // The hull reaches below the sea's front, which hides it under the water.
    constexpr float kDraught = 4.6f;
    SpriteObject(scene, "RecoveryShip", nullptr, deck,
                 RecoveryArt::Ship(rec::kBridgeFrom, rec::kBridgeTo, roof, rec::kDeckTo, kDraught),
                 order::kShip);
    // Thick enough that a drone falling at the speed cap (0.8 a tick) cannot pass through it.
    constexpr float kDeckThickness = 0.5f;
    BoxObject(scene, "ShipDeck",
              {deck.x + (rec::kDeckFrom + rec::kDeckTo) * 0.5f, deck.y - kDeckThickness * 0.5f},
              {rec::kDeckTo - rec::kDeckFrom, kDeckThickness}, false);
    SceneObject& bridge =
        BoxObject(scene, "ShipCollider",
                  {deck.x + (rec::kBridgeFrom + rec::kBridgeTo) * 0.5f, deck.y + roof * 0.5f},
                  {rec::kBridgeTo - rec::kBridgeFrom, roof}, false);
    auto& zone = BuildZone<StandardRecoverCollider2>(scene, "RecoveryZone2", deck.x, deck.y,
                                                     rec::kZone2Width);

    // The well leaves almost two units round the lowered drone (1.3 wide); the walls reach under
    // the helicopter's skids on both sides of it.
    constexpr float kWell = 5.2f;
    constexpr float kWall = 2;
    SpriteObject(scene, "RecoveryDock", nullptr, {rec::kDockWellX, rec::kDockWallTop},
                 RecoveryArt::DryDock(kWell, kWall, rec::kDockWallTop - rec::kDockFloor),
                 order::kDryDock);

    const HelicopterParts parts = BuildHelicopter(scene, "Helicopter2", rec::kHeli2Frame, 0);
    auto& script = scene.CreateObject("RecoveryTeam2").Add<StandardRecoveryScript2>();
    script.helicopter2 = parts.helicopter;
    script.heliroter2 = parts.rotor;
    script.heliaudio2 = parts.audio;
    script.hook = parts.hook;
    script.shipcollider = bridge.Handle();
    zone.skipbutton = BuildSkipButton(scene, dashboard, "SkipRecovery2", &script);
}

}  // namespace

void BuildRecovery(Scene& scene, SceneObject& dashboard) {
    BuildZone1(scene, dashboard);
    BuildZone2(scene, dashboard);
}

}  // namespace oy
