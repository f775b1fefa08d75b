#include "scenes/game/GameBuildSite.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "animations/ConstructionPod1Anime.hpp"
#include "animations/ConstructionPod2Anime.hpp"
#include "animations/ConstructionPod3Anime.hpp"
#include "animations/ConstructionPodFuelPodAnime.hpp"
#include "animations/PayloadBuildMover.hpp"
#include "animations/PayloadRestDoorMover.hpp"
#include "animations/Payloaddropoffanime.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/ui/Image.hpp"
#include "scenery/BuildDroneThrusters.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/station/BuildSiteArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GamePodParts.hpp"
#include "state/TargetNumbers.hpp"
#include "station/StandardBuildCollider.hpp"
#include "station/StandardConstructionDockCollider.hpp"
#include "station/StandardSpaceStationBuilder.hpp"
#include "station/StandardVehicleFixedCollider.hpp"

namespace oy {
namespace {

namespace site = world::game::buildsite;
namespace flight = world::game::flight;
using Carried = DroneArt::Carried;

using world::MarkerObject;

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// ---- Payloads -------------------------------------------------------------------------------

// The door's local x when it stands open at the end of a drop-off.
constexpr float kDoorOpen = Payloaddropoffanime::kDoorOpenX;

// The canister's picture under `payload`.
void PayloadBody(Scene& scene, SceneObject& payload) {
    world::SpriteObject(scene, "Body", &payload, {}, BuildSiteArt::PayloadBody(),
                        draw::game::kSitePayloads);
}

// The canister and its cargo door (at local x `doorX`) under `payload`; returns the door.
SceneObject& PayloadPicture(Scene& scene, SceneObject& payload, float doorX) {
    PayloadBody(scene, payload);
    return world::SpriteObject(scene, "CargoDoor", &payload, {doorX, 0},
                               BuildSiteArt::PayloadDoor(), draw::game::kSitePayloads);
}

SceneObject& PlaceholderPayload(Scene& scene, std::string_view name, Vec2 at) {
    SceneObject& payload = Hidden(MarkerObject(scene, name, nullptr, at));
    PayloadPicture(scene, payload, kDoorOpen);
    return payload;
}

// A resting payload by the pod: its door closes each time it is shown.
SceneObject& RestingPayload(Scene& scene, int index) {
    const Vec2 at{site::kFirstRest.x + site::kRestGap * static_cast<float>(index),
                  site::kFirstRest.y};
    SceneObject& payload = Hidden(
        MarkerObject(scene, "DummyPayload" + std::to_string(index + 1) + "Rest", nullptr, at));
    SceneObject& door = PayloadPicture(scene, payload, 0);
    payload.Add<PayloadRestDoorMover>().cargodoor = door.Handle();
    return payload;
}

// The delivered payload: the drop-off's object. The payload itself moves; its door and the
// drones' markers are its children, turned so that their own up axes point along the payload's
// -x, which is how the drop-off slides them (the door's picture is turned back upright).
Payloaddropoffanime& DeliveredPayload(Scene& scene) {
    SceneObject& root = Hidden(scene.CreateObject("SpaceStationPayload"));
    Payloaddropoffanime& dropoff = root.Add<Payloaddropoffanime>();
    SceneObject& payload = MarkerObject(scene, "Payload", &root, flight::kBuildLocation);
    PayloadBody(scene, payload);
    SceneObject& door = MarkerObject(scene, "PayloadDoor", &payload, {}, 90);
    SceneObject& panel = world::SpriteObject(scene, "Panel", &door, {}, BuildSiteArt::PayloadDoor(),
                                             draw::game::kSitePayloads);
    panel.transform.SetLocalEulerAngles({0, 0, -90});
    dropoff.payload = payload.Handle();
    dropoff.payloaddoor = door.Handle();
    dropoff.drone1pos =
        MarkerObject(scene, "Drone1Pos", &payload, {0, site::kDronesOnPayload}, 90).Handle();
    dropoff.drone2pos =
        MarkerObject(scene, "Drone2Pos", &payload, {0, -site::kDronesOnPayload}, 90).Handle();
    dropoff.buildsource = MarkerObject(scene, "BuildSource", nullptr, site::kBuildSource).Handle();
    return dropoff;
}

// ---- Build drones ---------------------------------------------------------------------------

// A build drone, hidden until the first drop-off or a restarted stage shows it.
SceneObject& BuildDrone(Scene& scene, std::string_view name) {
    SceneObject& drone = Hidden(scene.CreateObject(name));
    world::SpriteObject(scene, "Body", &drone, {}, BuildSiteArt::BuildDrone(),
                        draw::game::kBuildDrones);
    BuildDroneThrusters& thrusters = drone.Add<BuildDroneThrusters>();
    ParticleSettings flame = ParticlePresets::Thruster(0.35f);
    flame.sortingOrder = draw::game::kBuildDroneFlames;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 nozzle{side * BuildSiteArt::kBuildDroneNozzle.x,
                          BuildSiteArt::kBuildDroneNozzle.y};
        flame.direction = side < 0 ? 235 : 305;  // out and down from the corners
        thrusters.flames.push_back(&world::EffectObject(
            scene, side < 0 ? "FlameLeft" : "FlameRight", drone, nozzle, flame));
    }
    thrusters.sound = &drone.Add<AudioSource>("ThrusterHiss", 0.05f, true);
    return drone;
}

// ---- The construction pod -------------------------------------------------------------------

struct Drones {
    ObjectHandle drone1, drone2;
};

struct Payloads {
    std::array<ObjectHandle, 4> placeholders, rests;
    ObjectHandle screen;
};

// The box a part's picture fills, unturned, scaled by `scale`.
Vec2 Extent(const PodPart& part, Vec2 scale) {
    const Vec2 size = PodPartSize(part.kind);
    return {size.x * scale.x, size.y * scale.y};
}

// The stage's parts waiting in the stock and their markers at the parts' final poses, all under
// the pod under construction, and the drones' homes at the feet of their stock columns.
std::array<ObjectHandle, 2> StockAndMarkers(Scene& scene, SceneObject& root, SceneObject& podmover,
                                            const ConstructionPodAnime& anime, int stage) {
    const Vec2 pod = site::kPodAssembly;
    float right = -1e9f, top = -1e9f;
    for (const PodPart& part : PodStageParts(stage)) {
        right = std::max(right, part.at.x);
        top = std::max(top, part.at.y);
    }
    float x = pod.x + right + site::kStockMargin;
    std::array<ObjectHandle, 2> homes;
    const auto column = [&](const std::vector<std::string_view>& names, std::size_t drone) {
        float y = pod.y + top + site::kStockAbove, widest = 0;
        for (std::string_view name : names) {
            const PodPart* part = FindPodPart(stage, name);
            if (!part) continue;
            const Vec2 scale = part->scale * site::kStockScale;
            const Vec2 extent = Extent(*part, scale);
            SceneObject& picture = BuildPodPartPicture(scene, podmover, *part);
            picture.transform.SetLocalEulerAngles({});
            picture.transform.SetLocalPosition(
                {x + extent.x / 2 - pod.x, y + extent.y / 2 - pod.y, 0});
            picture.transform.SetLocalScale({scale.x, scale.y, 1});
            y += extent.y + site::kStockGap;
            widest = std::max(widest, extent.x);
            SceneObject& marker = MarkerObject(scene, ConstructionPodAnime::MarkerName(name),
                                               &podmover, part->at, part->angle);
            marker.transform.SetLocalScale({part->scale.x, part->scale.y, 1});
        }
        const Vec2 home{x + widest / 2, pod.y + top + site::kHomeAbove};
        homes[drone] =
            MarkerObject(scene, drone == 0 ? "DronePos1" : "DronePos2", &root, home).Handle();
        x += widest + site::kStockMargin;
    };
    column(anime.Stage().drone1parts, 0);
    column(anime.Stage().drone2parts, 1);
    return homes;
}

// One stage: its script on an object of its own, the pod under construction with the stock and
// markers, and the finished stage as scenery. The first three wait hidden until a hand-over (or
// the builder's restart) shows them; the fuel pod's runs from the start, as no hand-over shows
// it and its start resumes an interrupted intake.
template <class Anime>
Anime& PodStageScript(Scene& scene, std::string_view name, std::string_view inPlaceName, int stage,
                      const Drones& drones, const Payloads& payloads) {
    SceneObject& root = scene.CreateObject(name);
    if (stage < kPodStages) root.SetActive(false);
    Anime& anime = root.Add<Anime>();
    SceneObject& podmover = MarkerObject(scene, "PodMover", &root, site::kPodAssembly);
    const std::array<ObjectHandle, 2> homes = StockAndMarkers(scene, root, podmover, anime, stage);
    anime.BindParts(podmover);
    anime.podmover = podmover.Handle();
    anime.podinplace =
        Hidden(BuildPodStageScenery(scene, inPlaceName, nullptr, site::kPodAssembly, stage))
            .Handle();
    anime.drone1 = drones.drone1;
    anime.drone2 = drones.drone2;
    anime.dronepos1 = homes[0];
    anime.dronepos2 = homes[1];
    anime.dummypayload = payloads.placeholders[static_cast<std::size_t>(stage - 1)];
    anime.dummypayloadrest = payloads.rests[static_cast<std::size_t>(stage - 1)];
    anime.screenpayload = payloads.screen;
    return anime;
}

// The whole pod: every stage laid out at its final place.
SceneObject& WholePod(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at) {
    SceneObject& pod = Hidden(MarkerObject(scene, name, parent, at));
    for (int stage = 1; stage <= kPodStages; ++stage) {
        BuildPodStageScenery(scene, "Stage" + std::to_string(stage), &pod, {}, stage);
    }
    return pod;
}

// The fuel pod's own parts: the moving pod (under the site object, so that its end position is
// in the site's space), the drones' places on it, the finished pod and the intake's waypoints.
void FuelPodFinish(Scene& scene, ConstructionPodFuelPodAnime& fuel, const Payloads& payloads,
                   SceneObject& master) {
    using F = ConstructionPodFuelPodAnime;
    const Vec2 origin{site::kFinishedPod.x - F::kPodEndX, site::kFinishedPod.y - F::kPodEndY};
    SceneObject& siteRoot = MarkerObject(scene, "ConstructionSite", nullptr, origin);
    SceneObject& mover = WholePod(scene, "FinalPodMover", &siteRoot, site::kPodAssembly - origin);
    fuel.finalpodmover = mover.Handle();
    fuel.dronepos1mover =
        MarkerObject(scene, "DronePos1Mover", &mover, site::kDroneOnPod1).Handle();
    fuel.dronepos2mover =
        MarkerObject(scene, "DronePos2Mover", &mover, site::kDroneOnPod2).Handle();
    fuel.finalconstructionpod = master.Handle();
    fuel.payloadtinyanimepos =
        MarkerObject(scene, "PayloadTinyAnimePos", nullptr, site::kIntake).Handle();
    fuel.payloadtinyanimepos2 =
        MarkerObject(scene, "PayloadTinyAnimePos2", nullptr, site::kIntakeInside).Handle();
    fuel.dummypayloadrests = payloads.rests;
}

// ---- Station-side displays ------------------------------------------------------------------

ObjectHandle Display(Scene& scene, std::string_view name, Carried kind, Vec2 at) {
    return Hidden(world::SpriteObject(scene, name, nullptr, at, DroneArt::CarriedPicture(kind),
                                      draw::game::kSiteModules, site::kDisplayScale))
        .Handle();
}

void StationDisplays(Scene& scene, StandardSpaceStationBuilder& builder) {
    const Vec2 pod = site::kFinishedPod;
    const float above = pod.y + site::kDisplaysAbove, below = pod.y + site::kDisplaysBelow;
    builder.satellite = Display(scene, "Satellite", Carried::Satellite1, {pod.x - 5, above});
    builder.satellite2 = Display(scene, "Satellite2", Carried::Satellite2, {pod.x - 1, above});
    builder.satellite3 = Display(scene, "Satellite3", Carried::Satellite3, {pod.x + 3, above});
    builder.telescope = Display(scene, "Telescope", Carried::Telescope, {pod.x + 7, above});
    struct Module {
        const char* name;
        Carried kind;
        ObjectHandle StandardSpaceStationBuilder::*field;
    };
    using B = StandardSpaceStationBuilder;
    const Module modules[] = {{"Airlock1", Carried::Airlock, &B::airlock1},
                              {"Airlock2", Carried::Airlock, &B::airlock2},
                              {"Hab1", Carried::Hab, &B::hab1},
                              {"Hab2", Carried::Hab, &B::hab2},
                              {"Lab2", Carried::Lab, &B::lab2},
                              {"Lab3", Carried::Lab, &B::lab3},
                              {"Lab4", Carried::Lab, &B::lab4},
                              {"Lab5", Carried::Lab, &B::lab5},
                              {"StorePod", Carried::StorePod, &B::stoprepod},
                              {"CmdPod", Carried::CommandPod, &B::cmdpod},
                              {"ComPod", Carried::CommPod, &B::compod}};
    float x = pod.x - 7;
    for (const Module& module : modules) {
        builder.*module.field = Display(scene, module.name, module.kind, {x, below});
        x += 2;
    }
    // The junk mission's resupply payload slides into the repair zone once it has been shown.
    SceneObject& resupply = Hidden(world::SpriteObject(
        scene, "ConstructionPodPayload", nullptr, site::kResupplyDisplay,
        DroneArt::CarriedPicture(Carried::Payload), draw::game::kSiteModules, site::kDisplayScale));
    resupply.SetTag("DummyPayload");
    PhysicsBody& body = resupply.Add<PhysicsBody>();
    body.SetGravityScale(0);
    resupply.Add<TriggerShape>(ShapeKind::Box, Vec2{1, 1});
    resupply.Add<PayloadBuildMover>();
    builder.constructionpodpayload = resupply.Handle();
}

// ---- The construction dock ------------------------------------------------------------------

// The dock at the finished pod's docking box: the rear trigger carrying the dock, part of the
// finished pod (only a built dock takes anything in, or harms a drone passing too fast), and the
// exit trigger carrying the restoration's end, which stands on its own: a drone held by the
// dock is let go whatever the pod shows, and outside a restoration the exit does nothing.
void ConstructionDock(Scene& scene, SceneObject& finishedPod) {
    SceneObject& rear = MarkerObject(scene, "ConstructionDock", &finishedPod, site::kDockInPod);
    rear.Add<TriggerShape>(ShapeKind::Box, site::kDockRearSize);
    StandardConstructionDockCollider& dock = rear.Add<StandardConstructionDockCollider>();
    SceneObject& exit = MarkerObject(scene, "DockExit", nullptr, site::kDockExit);
    exit.Add<TriggerShape>(ShapeKind::Box, site::kDockExitSize);
    exit.Add<StandardVehicleFixedCollider>();
    dock.rearcollider = rear.Handle();
    dock.vehiclefixcollider = exit.Handle();
}

// ---- The dashboard's part ---------------------------------------------------------------------

Button& BuildButtonOnDashboard(Scene& scene, SceneObject& dashboard) {
    const dash::Region& r = dash::kBuildButton;
    Button& button = ui::TextButton(scene, "Build", &dashboard, "BUILD", ui::kPrimary, r.anchor,
                                    r.offset, r.size, 26);
    button.Owner().SetActive(false);
    return button;
}

// A ring round the station's dot on the large radar.
ObjectHandle RadarHighlight(Scene& scene) {
    SceneObject* dot = scene.FindByPath("Canvas/Dashboard/RadarPanel/LargeRadar/Indicator" +
                                        std::to_string(target::kStation));
    if (!dot) return {};
    Image& ring = ui::Node(scene, "Highlight", dot).Add<Image>(Color::Clear());
    ring.Place(Anchor::Center, {}, {30, 30});
    ring.SetCornerRadius(15);
    ring.SetBorder(2.5f, Color::Hex(0xffd36b));
    return Hidden(ring.Owner()).Handle();
}

}  // namespace

void BuildBuildSite(Scene& scene, SceneObject& dashboard) {
    StandardSpaceStationBuilder& builder =
        scene.CreateObject("SpaceStationBuilder").Add<StandardSpaceStationBuilder>();
    Button& buildButton = BuildButtonOnDashboard(scene, dashboard);
    builder.buildbutton = buildButton.Owner().Handle();
    ui::OnClick(buildButton, Ref<StandardSpaceStationBuilder>(&builder),
                &StandardSpaceStationBuilder::BuildButton);
    builder.radarhighlight = RadarHighlight(scene);

    SceneObject& location = MarkerObject(scene, "BuildLocation", nullptr, flight::kBuildLocation);
    location.Add<TriggerShape>(ShapeKind::Box, site::kBuildLocationSize);
    location.Add<StandardBuildCollider>().buildbutton = builder.buildbutton;

    Drones drones;
    drones.drone1 = BuildDrone(scene, "StationDrone1").Handle();
    drones.drone2 = BuildDrone(scene, "StationDrone2").Handle();
    builder.drone1 = drones.drone1;
    builder.drone2 = drones.drone2;

    Payloaddropoffanime& dropoff = DeliveredPayload(scene);
    builder.spacestationpayload = dropoff.Owner().Handle();
    dropoff.drone1 = drones.drone1;
    dropoff.drone2 = drones.drone2;
    Payloads payloads;
    for (std::size_t i = 0; i < payloads.rests.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        payloads.placeholders[i] =
            PlaceholderPayload(scene, "DummyPayload" + number, site::kBuildSource).Handle();
        payloads.rests[i] = RestingPayload(scene, static_cast<int>(i)).Handle();
    }
    dropoff.dummypayload1 = payloads.placeholders[0];
    dropoff.dummypayload2 = payloads.placeholders[1];
    dropoff.dummypayload3 = payloads.placeholders[2];
    dropoff.dummypayload4 = payloads.placeholders[3];
    // The builder's placeholders are the payloads resting round the pod, which the pod's
    // intake takes in one by one.
    builder.dummypayload1 = payloads.rests[0];
    builder.dummypayload2 = payloads.rests[1];
    builder.dummypayload3 = payloads.rests[2];
    builder.dummypayload4 = payloads.rests[3];
    payloads.screen = PlaceholderPayload(scene, "ScreenPayload", site::kBuildSource).Handle();
    builder.payloaddummyscreen = payloads.screen;

    // Stage 1 starts the script named after the third pod (the log's texts count the pods in
    // delivery order).
    auto& pod3 = PodStageScript<ConstructionPod3Anime>(scene, "ConstructionPod3Anime",
                                                       "Pod3InPlace", 1, drones, payloads);
    auto& pod2 = PodStageScript<ConstructionPod2Anime>(scene, "ConstructionPod2Anime",
                                                       "Pod2InPlace", 2, drones, payloads);
    auto& pod1 = PodStageScript<ConstructionPod1Anime>(scene, "ConstructionPod1Anime",
                                                       "Pod1InPlace", 3, drones, payloads);
    auto& fuel = PodStageScript<ConstructionPodFuelPodAnime>(scene, "ConstructionPodFuelPodAnime",
                                                             "FuelPodInPlace", 4, drones, payloads);
    builder.constructionpod3anime = pod3.Owner().Handle();
    builder.constructionpod2anime = pod2.Owner().Handle();
    builder.constructionpod1anime = pod1.Owner().Handle();
    builder.fuelpodanime = fuel.Owner().Handle();
    // The drones wait at their homes for the first stage.
    drones.drone1->transform.SetPosition(pod3.dronepos1->transform.Position());
    drones.drone2->transform.SetPosition(pod3.dronepos2->transform.Position());
    builder.pod3inplace = fuel.pod3inplace = pod3.podinplace;
    builder.pod2inplace = fuel.pod2inplace = pod2.podinplace;
    builder.pod1inplace = fuel.pod1inplace = pod1.podinplace;
    fuel.fuelpodinplace = fuel.podinplace;

    SceneObject& master = WholePod(scene, "ConstructionPodMaster", nullptr, site::kFinishedPod);
    builder.constructionpodmaster = master.Handle();
    FuelPodFinish(scene, fuel, payloads, master);
    StationDisplays(scene, builder);
    ConstructionDock(scene, master);
}

}  // namespace oy
