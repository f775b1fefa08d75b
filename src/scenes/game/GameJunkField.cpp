#include "scenes/game/GameJunkField.hpp"

#include <string>

#include "autopilot/AutoPilotMinistation.hpp"
#include "junk/MiniStationMaster.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "junk/StandardSatelliteScript.hpp"
#include "junk/StandardSatelliteScript2.hpp"
#include "junk/StandardSatelliteScript3.hpp"
#include "junk/StandardTelescopeScript.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/junk/JunkArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

// The pictures at six tenths of their art size: a satellite then spans about 1.9 units across its
// wings, a little more than the drone (1.4), the telescope 1.8 units along its tube.
constexpr float kPieceScale = 0.6f;
// The docking box on the piece's body (about 0.5 across at that scale), which the drone's nose
// box meets.
constexpr Vec2 kDockBoxSize{0.5f, 0.5f};

// A drifting piece: a body without gravity, its picture behind the drone, the docking box
// tagged `tagName`, and its drift script.
template <class Drift>
void BuildPiece(SceneObject& root, ArtRef picture, std::string_view tagName) {
    Scene& scene = root.GetScene();
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetGravityScale(0);
    body.SetFixedRotation(true);  // it turns only by its drift script's spin
    world::SpriteObject(scene, "Picture", &root, {0, 0}, std::move(picture),
                        draw::game::kSiteModules, kPieceScale);
    SceneObject& dock = scene.CreateObject("DockingBox", &root);
    dock.SetTag(tagName);
    dock.Add<TriggerShape>(ShapeKind::Box, kDockBoxSize);
    root.Add<Drift>();
}

template <class Drift>
Template SatelliteTemplate(std::string name, int kind, std::string_view tagName) {
    return {std::move(name), [kind, tagName](SceneObject& root) {
                BuildPiece<Drift>(root, JunkArt::Satellite(kind), tagName);
            }};
}

// The parking places, where the autopilot's pickups lead the drone: each pickup puts the drone
// nose right (heading 270) at x = 2998, moving right, and the contact must come before the
// drone is moved on to the construction dock.
// - Satellite N: the drone starts at (2998, 4950 - 5 N) at 0.9 units/s for 30 s. 3.5 units
//   ahead, the wings clear the drone's picture and the boxes meet after about 3 s.
// - Telescopes: the drone starts at (2998, 4955) and (2998, 4950) at 0.2 units/s for 10 s. 2
//   units ahead, clear of the drone, the boxes meet after about 6 s.
// - Ministation: the module pickups put the drone between (2944.6, 4963.0) and (2949.9, 4965.6)
//   at 0.2 units/s for 5 s, in different directions; the ministation's root stands beside them,
//   and the next module waits at its own place kModuleAhead ahead of its pickup's drone, in the
//   pickup's direction: the drone's nose box is 0.4 ahead of its centre, so the boxes meet
//   within 3 s (at once for a module whose box reaches back past the nose).
constexpr float kSatelliteParkX = 3001.5f;
constexpr float kTelescopeParkX = 3000;
constexpr Vec2 kTelescope1Park{kTelescopeParkX, 4955};
constexpr Vec2 kTelescope2Park{kTelescopeParkX, 4950};
constexpr Vec2 kMinistationPark{2947.2f, 4964.3f};
constexpr float kModuleAhead = 1.0f;

void BuildParkingPlaces(Scene& scene) {
    std::string folder(name::kTestingPositions);
    folder.pop_back();  // the path's folder, without its slash
    SceneObject& places = world::MarkerObject(scene, folder, nullptr, {0, 0});
    for (int n = 1; n <= target::kSatellites; ++n) {
        world::MarkerObject(scene, name::SatelliteParking(n), &places,
                            {kSatelliteParkX, 4950.0f - 5.0f * static_cast<float>(n)});
    }
    world::MarkerObject(scene, "Telescope1", &places, kTelescope1Park);
    world::MarkerObject(scene, "Telescope2", &places, kTelescope2Park);
    SceneObject& station = world::MarkerObject(scene, "Ministation", &places, kMinistationPark);
    const Placement* pickups = AutoPilotMinistation::Pickups();
    for (int n = 1; n <= MiniStationMaster::kModules; ++n) {
        const Placement& pickup = pickups[n - 1];
        const Vec2 nose = NoseDirection(pickup.heading);
        world::MarkerObject(scene, name::ModuleParking(n), &station,
                            {pickup.position.x + nose.x * kModuleAhead - kMinistationPark.x,
                             pickup.position.y + nose.y * kModuleAhead - kMinistationPark.y});
    }
}

// The target grid's buttons (GameDashboardReadouts), by name. A junk button's background is a
// mid grey, so the colour set it is given shows as a dark red, green or blue under its white
// label and kind mark.
constexpr Color kJunkButtonBase{0.5f, 0.5f, 0.5f, 1};

Ref<Button> TargetButton(SceneObject& grid, std::string_view name, bool junk) {
    SceneObject* object = grid.transform.Find(name);
    Button* button = object ? object->Get<Button>() : nullptr;
    if (button && junk) button->SetColor(kJunkButtonBase);
    return button;
}

}  // namespace

StandardSatelliteControl& BuildJunkField(Scene& scene, const GameDashboard& dashboard) {
    StandardSatelliteControl& control =
        scene.CreateObject("SatelliteControl").Add<StandardSatelliteControl>();
    control.satellite = SatelliteTemplate<StandardSatelliteScript>("Satellite", 1, tag::kSatellite);
    control.satellite2 =
        SatelliteTemplate<StandardSatelliteScript2>("Satellite2", 2, tag::kSatellite2);
    control.satellite3 =
        SatelliteTemplate<StandardSatelliteScript3>("Satellite3", 3, tag::kSatellite3);
    control.telescope = {"Telescope", [](SceneObject& root) {
                             BuildPiece<StandardTelescopeScript>(root, JunkArt::Telescope(),
                                                                 tag::kTelescope);
                         }};
    if (SceneObject* grid = dashboard.targets.Get()) {
        for (int n = 1; n <= target::kSatellites; ++n) {
            control.satellitebtn[static_cast<std::size_t>(n - 1)] =
                TargetButton(*grid, "Sat" + std::to_string(n), true);
        }
        control.t1 = TargetButton(*grid, "Tel1", true);
        control.t2 = TargetButton(*grid, "Tel2", true);
        control.x = TargetButton(*grid, "Mini", true);
        control.moon = TargetButton(*grid, "Moon", false);
        control.earth = TargetButton(*grid, "Earth", false);
    }
    BuildParkingPlaces(scene);
    return control;
}

}  // namespace oy
