/*
 * Builds the ministation, its free fuel pod and the object that runs the breakup. The two
 * templates pair a name with a builder that fills in a root object handed to it, while the breakup
 * object is created in the scene directly and given the pod's template. One table of modules
 * drives the station: its index sets the place along the spine and the slot in the master's two
 * handle arrays, so picture, docking box and salvage order stay in step.
 */
#include "scenes/game/GameMinistation.hpp"

#include <string>
#include <string_view>

#include "junk/MiniStationFuelPod.hpp"
#include "junk/MiniStationMaster.hpp"
#include "junk/StandardCMDMiniStationScript.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/junk/MinistationArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {

namespace {

namespace order = draw::game;
using Kind = MinistationArt::Module;

// The modules in salvage order, by the tag the drone's docking box knows each one by.
struct ModuleEntry {
    std::string_view tag;
    Kind kind;
};
// The position in this list is the module's index everywhere below, so reordering it changes both
// the layout and the salvage order. More entries than MiniStationMaster::kModules would not
// compile; fewer would leave entries with an empty tag at the end.
constexpr ModuleEntry kModules[MiniStationMaster::kModules] = {{tag::kAirlock1, Kind::Airlock},
                                                               {tag::kLab2, Kind::Lab},
                                                               {tag::kHab1, Kind::Hab},
                                                               {tag::kLab4, Kind::Lab},
                                                               {tag::kHab2, Kind::Hab},
                                                               {tag::kLab3, Kind::Lab},
                                                               {tag::kCmdModPod, Kind::CommandPod},
                                                               {tag::kCommPod, Kind::CommPod},
                                                               {tag::kLab5, Kind::Lab},
                                                               {tag::kStorePod, Kind::StorePod},
                                                               {tag::kAirlock2, Kind::Airlock}};

// The gap between two modules along the spine, where the collars meet.
constexpr float kModuleGap = 0.08f;
// The spine reaches this far past the outermost module, so the end of the truss shows.
constexpr float kSpineOverhang = 0.9f;

void BuildMinistation(SceneObject& root) {
    Scene& scene = root.GetScene();
    // Kinematic, so gravity and collisions do not push the station about, unlike the free fuel
    // pod's body.
    PhysicsBody& body = root.Add<PhysicsBody>(BodyType::Kinematic);
    MiniStationMaster& master = root.Add<MiniStationMaster>();
    master.rb2d = &body;
    // From the core outwards: the last module to go sits beside the core.
    float x = MinistationArt::kSpineStart;
    float at[MiniStationMaster::kModules];
    // Runs backwards because x grows outwards from the core while the table starts with the
    // outermost module. For example, with x at 2 a module of length 3 is centred at 3.5 and moves
    // x to 5.08; a next one of length 1 is centred at 5.58.
    for (int i = MiniStationMaster::kModules - 1; i >= 0; --i) {
        const float length = MinistationArt::SizeOf(kModules[i].kind).length;
        at[i] = x + length * 0.5f;
        x += length + kModuleGap;
    }
    // The core is created after the layout loop because its picture needs the final x. That x
    // still includes the gap added after the outermost module, so the value passed is 0.08 + 0.9 =
    // 0.98 beyond that module's outer edge.
    world::SpriteObject(scene, "Core", &root, {0, 0}, MinistationArt::Core(x + kSpineOverhang),
                        order::kMinistationFrame);
    world::SpriteObject(scene, name::kFuelPod, &root, {MinistationArt::kFuelPodX, 0},
                        MinistationArt::FuelPod(), order::kMinistationModules);
    for (int i = 0; i < MiniStationMaster::kModules; ++i) {
        const ModuleEntry& entry = kModules[i];
        const MinistationArt::Size size = MinistationArt::SizeOf(entry.kind);
        SceneObject& part = world::SpriteObject(scene, std::string(entry.tag), &root, {at[i], 0},
                                                MinistationArt::ModulePicture(entry.kind),
                                                order::kMinistationModules);
        SceneObject& box = scene.CreateObject("DockingBox", &part);
        // The tag goes on the box, not on the module, which carries the same text as its name.
        box.SetTag(entry.tag);
        box.Add<TriggerShape>(ShapeKind::Box, Vec2{size.length, size.radius * 2});
        // Only the box is switched off; the module's picture stays visible.
        box.SetActive(false);
        // Both arrays use the table's index, so ob[i] and db[i] belong to the same module.
        master.ob[static_cast<std::size_t>(i)] = part.Handle();
        master.db[static_cast<std::size_t>(i)] = box.Handle();
    }
}

void BuildFreeFuelPod(SceneObject& root) {
    Scene& scene = root.GetScene();
    PhysicsBody& body = root.Add<PhysicsBody>();
    body.SetGravityScale(ministation::kFuelPodGravityScale);
    body.SetLinearDrag(0);
    // Without angular drag the spin is not damped: at 12 degrees a second a full turn takes 30 s,
    // about one and a half turns during the fall.
    body.SetAngularDrag(0);
    body.SetAngularVelocity(ministation::kFuelPodSpin);
    root.Add<MiniStationFuelPod>();
    world::SpriteObject(scene, "Picture", &root, {0, 0}, MinistationArt::FuelPod(),
                        order::kMinistationModules);
}

}  // namespace

// Nothing is built here; BuildMinistation runs on the root of an object created from the template.
Template MinistationTemplate() {
    return {"Ministation", BuildMinistation};
}

Template FreeFuelPodTemplate() {
    return {"MiniStationFuelPod", BuildFreeFuelPod};
}

void BuildMinistationBreakup(Scene& scene) {
    // The script receives the template rather than a finished pod, so no free pod exists in the
    // scene at this point.
    scene.CreateObject("MiniStationBreakup").Add<StandardCMDMiniStationScript>().minifuelprefab =
        FreeFuelPodTemplate();
}

}  // namespace oy
