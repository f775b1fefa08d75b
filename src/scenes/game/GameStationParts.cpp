#include "scenes/game/GameStationParts.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/station/StationArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"

namespace oy {
namespace {

using K = StationPartKind;
using SA = StationArt;
namespace station = world::game::station;

// The main truss: 24 segments end to end along x, 2 deep round the station's axis.
constexpr int kTrussSegments = 24;
static_assert(kTrussSegments * SA::kTrussLength == station::kTrussHalfLength * 2);
constexpr float kTrussTop = SA::kTrussDepth / 2;
// The module row on top of the truss: nodes and modules end to end, out from the middle.
constexpr float kModuleRow = kTrussTop + SA::kModuleSize.y / 2 + 0.05f;
// The solar wings' masts at both ends of the truss, six segments up and six down, with two
// columns of array sections either side of each half, eight a column.
constexpr float kWingX = 19;
constexpr int kWingMastSegments = 6;
constexpr int kPanelRows = 8;
constexpr float kPanelColumn = SA::kMastDepth / 2 + SA::kPanelSize.x / 2 + 0.05f;
constexpr float kPanelPitch = SA::kPanelSize.y + 0.1f;
// The radiator masts rise from the labs, four radiator panels either side of each.
constexpr float kRadiatorX = 8.1f;
constexpr int kRadiatorMastSegments = 3;
constexpr int kRadiatorRows = 4;
constexpr float kRadiatorPitch = SA::kRadiatorSize.y + 0.4f;
// The fuel pod hangs on two mast segments under the middle of the truss, round flight::kFuelPod.
constexpr float kFuelPodY = -6.2f;

void Add(std::vector<StationPart>& parts, const std::string& name, K kind, Vec2 at,
         float angle = 0) {
    parts.push_back({name + std::to_string(parts.size()), kind, at, angle});
}

std::vector<StationPart> LayOut() {
    std::vector<StationPart> parts;
    // The truss, from the middle out, alternately right and left.
    for (int i = 0; i < kTrussSegments / 2; ++i) {
        const float x = SA::kTrussLength * (static_cast<float>(i) + 0.5f);
        Add(parts, "Truss", K::Truss, {x, 0});
        Add(parts, "Truss", K::Truss, {-x, 0});
    }
    // The bays' docking ports: each frame's mouth on its bay's trigger, its pylon up to the
    // truss's underside.
    for (int n = 1; n <= station::kBays; ++n) {
        const Vec2 bay = station::Bay(n) - station::kCentre;
        Add(parts, "Port", K::Port, {bay.x, bay.y + SA::kPortSize.y / 2});
    }
    // The fuel pod on its mast.
    for (int i = 0; i < 2; ++i) {
        Add(parts, "FuelMast", K::Mast,
            {0, -kTrussTop - SA::kMastLength * (static_cast<float>(i) + 0.5f)}, 90);
    }
    Add(parts, "FuelPod", K::FuelPod, {0, kFuelPodY});
    // The module row: the central node, then out each way a habitation module, a node, a lab,
    // a node and at the ends a habitation module (left) and a lab (right).
    Add(parts, "Node", K::Node, {0, kModuleRow});
    float x = SA::kNodeSize / 2;
    const K row[] = {K::Hab, K::Node, K::Lab, K::Node, K::Hab};
    for (std::size_t i = 0; i < std::size(row); ++i) {
        const float length = row[i] == K::Node ? SA::kNodeSize : SA::kModuleSize.x;
        const float centre = x + length / 2;
        const bool end = i + 1 == std::size(row);
        Add(parts, "Module", end ? K::Lab : row[i], {centre, kModuleRow});
        Add(parts, "Module", row[i], {-centre, kModuleRow});
        x += length;
    }
    // Over the middle: an upright habitation module, the wheel round the node on top of it and
    // the dish above.
    const float stack = kModuleRow + SA::kNodeSize / 2 + SA::kModuleSize.x / 2;
    Add(parts, "Hab", K::Hab, {0, stack}, 90);
    const float top = stack + SA::kModuleSize.x / 2 + SA::kNodeSize / 2;
    Add(parts, "Wheel", K::Wheel, {0, top});
    Add(parts, "Node", K::Node, {0, top});
    Add(parts, "Dish", K::Dish, {0, top + SA::kNodeSize / 2 + SA::kDishSize.y / 2});
    // The solar wings: the rotary joints, the masts up and down, then the array sections from
    // the truss out.
    const float mastFrom = kTrussTop;
    for (float side : {1.0f, -1.0f}) Add(parts, "Joint", K::Joint, {side * kWingX, 0});
    for (int i = 0; i < kWingMastSegments; ++i) {
        const float y = mastFrom + SA::kMastLength * (static_cast<float>(i) + 0.5f);
        for (float side : {1.0f, -1.0f}) {
            Add(parts, "WingMast", K::Mast, {side * kWingX, y}, 90);
            Add(parts, "WingMast", K::Mast, {side * kWingX, -y}, 90);
        }
    }
    for (int r = 0; r < kPanelRows; ++r) {
        const float y = mastFrom + 0.05f + kPanelPitch * (static_cast<float>(r) + 0.5f);
        for (float side : {1.0f, -1.0f}) {
            for (float column : {-kPanelColumn, kPanelColumn}) {
                Add(parts, "Panel", K::Panel, {side * kWingX + column, y});
                Add(parts, "Panel", K::Panel, {side * kWingX + column, -y});
            }
        }
    }
    // The radiator masts on the labs and their panels either side.
    const float radiatorFrom = kModuleRow + SA::kModuleSize.y / 2;
    for (int i = 0; i < kRadiatorMastSegments; ++i) {
        const float y = radiatorFrom + SA::kMastLength * (static_cast<float>(i) + 0.5f);
        for (float side : {1.0f, -1.0f}) {
            Add(parts, "RadiatorMast", K::Mast, {side * kRadiatorX, y}, 90);
        }
    }
    const float radiatorOut = SA::kMastDepth / 2 + SA::kRadiatorSize.x / 2;
    for (int r = 0; r < kRadiatorRows; ++r) {
        const float y = radiatorFrom + 0.7f + kRadiatorPitch * static_cast<float>(r);
        for (float side : {1.0f, -1.0f}) {
            for (float out : {-radiatorOut, radiatorOut}) {
                Add(parts, "Radiator", K::Radiator, {side * kRadiatorX + out, y});
            }
        }
    }
    // Antennas up from the end modules, and the store pod at the truss's left end.
    const float endModule = x - SA::kModuleSize.x / 2;
    for (float side : {1.0f, -1.0f}) {
        Add(parts, "Antenna", K::Antenna,
            {side * endModule, kModuleRow + SA::kModuleSize.y / 2 + SA::kAntennaSize.x / 2}, 90);
    }
    Add(parts, "StorePod", K::StorePod, station::kStorePod - station::kCentre);
    assert(parts.size() == kStationDrone1Parts + kStationDrone2Parts);
    return parts;
}

// Drone 1 takes the parts at even places of the build order, drone 2 those at odd ones.
std::vector<StationPart> Share(int drone) {
    std::vector<StationPart> share;
    const std::vector<StationPart>& all = StationBuildOrder();
    for (std::size_t i = static_cast<std::size_t>(drone - 1); i < all.size(); i += 2) {
        share.push_back(all[i]);
    }
    return share;
}

// The extents of a part's picture in the stock, unturned.
Vec2 StockExtent(const StationPart& part) {
    const Vec2 size = StationPartSize(part.kind);
    return {size.x * part.scale.x * kStationStockScale, size.y * part.scale.y * kStationStockScale};
}

// The stock: columns filled bottom up, left to right, in build order, each drone's share kept
// at its places.
std::vector<Vec2> StockFor(int drone) {
    constexpr float kGap = 0.1f;
    const Vec2 from = station::kStockFrom - station::kCentre;
    const Vec2 to = station::kStockTo - station::kCentre;
    const std::vector<StationPart>& all = StationBuildOrder();
    std::vector<Vec2> places;
    float x = from.x, y = from.y, widest = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Vec2 extent = StockExtent(all[i]);
        if (y + extent.y > to.y) {
            x += widest + kGap;
            y = from.y;
            widest = 0;
        }
        if (static_cast<int>(i % 2) == drone - 1) {
            places.push_back({x + extent.x / 2, y + extent.y / 2});
        }
        y += extent.y + kGap;
        widest = std::max(widest, extent.x);
    }
    return places;
}

ArtRef DrawPart(K kind) {
    switch (kind) {
        case K::Truss:
            return SA::TrussSegment();
        case K::Mast:
            return SA::MastSegment();
        case K::Joint:
            return SA::RotaryJoint();
        case K::Port:
            return SA::BayPort();
        case K::Hab:
            return SA::Module(false);
        case K::Lab:
            return SA::Module(true);
        case K::Node:
            return SA::Node();
        case K::Panel:
            return SA::SolarPanel();
        case K::Radiator:
            return SA::Radiator();
        case K::Antenna:
            return SA::Antenna();
        case K::Dish:
            return SA::Dish();
        case K::Wheel:
            return SA::Wheel();
        case K::StorePod:
            return SA::StorePod();
        case K::FuelPod:
            return SA::FuelPod();
    }
    return SA::TrussSegment();
}

}  // namespace

const std::vector<StationPart>& StationBuildOrder() {
    static const std::vector<StationPart> parts = LayOut();
    return parts;
}

const std::vector<StationPart>& StationDroneParts(int drone) {
    assert(drone == 1 || drone == 2);
    static const std::vector<StationPart> shares[2] = {Share(1), Share(2)};
    return shares[drone == 1 ? 0 : 1];
}

const std::vector<Vec2>& StationStockPlaces(int drone) {
    assert(drone == 1 || drone == 2);
    static const std::vector<Vec2> places[2] = {StockFor(1), StockFor(2)};
    return places[drone == 1 ? 0 : 1];
}

ArtRef StationPartPicture(StationPartKind kind) {
    // One picture per kind while any part shows it: 163 parts of 14 kinds, and every picture
    // gets its own texture. Held weakly, so the textures go with the scene that used them.
    static std::weak_ptr<const Art> drawn[static_cast<int>(K::FuelPod) + 1];
    std::weak_ptr<const Art>& slot = drawn[static_cast<int>(kind)];
    if (ArtRef live = slot.lock()) return live;
    ArtRef art = DrawPart(kind);
    slot = art;
    return art;
}

Vec2 StationPartSize(StationPartKind kind) {
    switch (kind) {
        case K::Truss:
            return {SA::kTrussLength, SA::kTrussDepth};
        case K::Mast:
            return {SA::kMastLength, SA::kMastDepth};
        case K::Joint:
            return {SA::kJointSize, SA::kJointSize};
        case K::Port:
            return SA::kPortSize;
        case K::Hab:
        case K::Lab:
            return SA::kModuleSize;
        case K::Node:
            return {SA::kNodeSize, SA::kNodeSize};
        case K::Panel:
            return SA::kPanelSize;
        case K::Radiator:
            return SA::kRadiatorSize;
        case K::Antenna:
            return SA::kAntennaSize;
        case K::Dish:
            return SA::kDishSize;
        case K::Wheel:
            return {SA::kWheelSize, SA::kWheelSize};
        case K::StorePod:
            return SA::kStorePodSize;
        case K::FuelPod:
            return SA::kFuelPodSize;
    }
    return {};
}

int StationPartOrder(StationPartKind kind) {
    switch (kind) {
        case K::Truss:
        case K::Mast:
        case K::Port:
        case K::Radiator:
        case K::Wheel:
            return draw::game::kSiteFrame;
        default:
            return draw::game::kSiteModules;
    }
}

SceneObject& BuildStationPartPicture(Scene& scene, SceneObject& parent, const StationPart& part) {
    SceneObject& picture =
        world::SpriteObject(scene, part.name, &parent, part.at, StationPartPicture(part.kind),
                            StationPartOrder(part.kind));
    picture.transform.SetLocalEulerAngles({0, 0, part.angle});
    picture.transform.SetLocalScale({part.scale.x, part.scale.y, 1});
    return picture;
}

ArtRef FinishedStationPicture() {
    std::vector<const StationPart*> parts;
    for (const StationPart& part : StationBuildOrder()) {
        if (part.kind != K::Wheel) parts.push_back(&part);
    }
    std::stable_sort(parts.begin(), parts.end(), [](const StationPart* a, const StationPart* b) {
        return StationPartOrder(a->kind) < StationPartOrder(b->kind);
    });
    auto art = std::make_shared<Art>("FinishedStation");
    for (const StationPart* part : parts) {
        PartsKit::Stamp(*art, *StationPartPicture(part->kind), part->at, part->angle, part->scale);
    }
    // 24 texture pixels a unit: about 1400 across the station, so it keeps the parts' detail at
    // the normal zoom (31 pixels a unit) without a texture of many megabytes.
    art->SetPixelsPerUnit(24);
    return art;
}

}  // namespace oy
