#include "scenes/game/GameMoonlanderParts.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/moon/MoonVehicleArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"

namespace oy {
namespace {

using K = MoonPartKind;
using Art_ = MoonVehicleArt;

// The stage's box: six panel columns 2 wide from x = -6 to 6 and five rows 1 tall from y = -3
// to 2, inside a frame of three chords (top, middle, bottom) and seven posts.
constexpr float kStageLeft = -6, kStageBottom = -3, kStageTop = 2;
constexpr int kPanelColumns = 6, kPanelRows = 5;
constexpr float kTopChord = kStageTop + 0.1f, kMidChord = -0.5f, kBottomChord = kStageBottom - 0.1f;
// The deck the lander and the crane stand on, and the lander's cabin on it.
constexpr float kDeck = kTopChord + 0.35f;
constexpr Vec2 kCabin{0, 4.2f};
constexpr Vec2 kDockingBox{0, 5.85f};
constexpr Vec2 kCranePivot{4.2f, 3.45f};
constexpr float kFeet = -6.45f;

// The parts in build order, with helpers that add one part or a mirrored pair.
class PartList {
  public:
    void Add(std::string name, K kind, Vec2 at, float angle = 0, Vec2 scale = {1, 1}) {
        parts_.push_back({std::move(name), kind, at, angle, scale});
    }
    // The part and its mirror image across the vehicle's centre line.
    void Pair(const std::string& name, K kind, Vec2 at, float angle = 0, Vec2 scale = {1, 1}) {
        Add(name + "L", kind, {-at.x, at.y}, Mirrored(angle), scale);
        Add(name + "R", kind, at, angle, scale);
    }
    // A frame member (a beam stretched to length) from one point to another.
    void Beam(std::string name, Vec2 from, Vec2 to) {
        const Vec2 d = to - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        float angle = std::atan2(d.y, d.x) * 57.29578f;
        while (angle < 0) angle += 180;
        while (angle >= 180) angle -= 180;
        Add(std::move(name), K::Beam, (from + to) * 0.5f, angle, {length / Art_::kBeamLength, 1});
    }
    void BeamPair(const std::string& name, Vec2 from, Vec2 to) {
        Beam(name + "L", {-from.x, from.y}, {-to.x, to.y});
        Beam(name + "R", from, to);
    }
    std::vector<MoonPart> Take() { return std::move(parts_); }

  private:
    // A turn seen in the mirror, kept in [0, 180).
    static float Mirrored(float angle) { return angle == 0 ? 0 : 180 - angle; }
    std::vector<MoonPart> parts_;
};

std::vector<MoonPart> LayOut() {
    PartList p;
    // The landing gear first: the feet, the legs splayed out to them and their struts.
    p.Pair("FootOuter", K::Foot, {8, kFeet});
    p.Pair("FootInner", K::Foot, {5.4f, kFeet});
    p.BeamPair("LegOuter", {6, -1.8f}, {8, kFeet + 0.25f});
    p.BeamPair("LegInner", {4.2f, kBottomChord}, {5.4f, kFeet + 0.25f});
    p.Pair("Shock", K::Shock, {6.65f, -3.875f}, 130, {1.12f, 1});
    p.BeamPair("LegBrace", {5.1f, -5.35f}, {7.6f, -5.35f});
    p.Pair("Knee", K::Hub, {6, -1.8f});
    p.Pair("LegRoot", K::Hub, {4.2f, kBottomChord});
    // The frame: chords bay by bay, posts, the corner hubs.
    for (const auto& [name, y] : {std::pair<const char*, float>{"BottomChord", kBottomChord},
                                  {"MidChord", kMidChord},
                                  {"TopChord", kTopChord}}) {
        for (int i = 0; i < kPanelColumns; ++i) {
            const float x = kStageLeft + 1 + 2 * static_cast<float>(i);
            p.Beam(std::string(name) + std::to_string(i + 1), {x - 1, y}, {x + 1, y});
        }
    }
    for (int i = 0; i <= kPanelColumns; ++i) {
        const float x = kStageLeft + 2 * static_cast<float>(i);
        p.Beam("Post" + std::to_string(i + 1), {x, kBottomChord}, {x, kTopChord});
    }
    for (const float y : {kBottomChord, kMidChord, kTopChord}) {
        p.Pair("Corner" + std::to_string(static_cast<int>(std::round(y * 10))), K::Hub, {6, y});
    }
    // The panels, row by row from the bottom.
    for (int row = 0; row < kPanelRows; ++row) {
        for (int col = 0; col < kPanelColumns; ++col) {
            p.Add("Panel" + std::to_string(row + 1) + std::to_string(col + 1), K::Panel,
                  {kStageLeft + 1 + 2 * static_cast<float>(col),
                   kStageBottom + 0.5f + static_cast<float>(row)});
        }
    }
    // The engines under the stage and the skirt round them.
    for (int i = 0; i < 3; ++i) {
        p.Add("Engine" + std::to_string(i + 1), K::Bell, {-3 + 3 * static_cast<float>(i), -4}, 90);
    }
    for (int i = 0; i < kPanelColumns; ++i) {
        p.Add("Skirt" + std::to_string(i + 1), K::Skirt,
              {kStageLeft + 1 + 2 * static_cast<float>(i), kBottomChord - 0.35f});
    }
    // Propellant tanks in front of the panels, helium spheres under them, the signs.
    for (const float x : {-4.2f, -1.4f, 1.4f, 4.2f}) {
        p.Add("Tank" + std::to_string(static_cast<int>(x * 10)), K::Tank, {x, 0.6f});
    }
    for (const float x : {-2.8f, 0.0f, 2.8f}) {
        p.Add("Helium" + std::to_string(static_cast<int>(x * 10)), K::Tank, {x, -2}, 0,
              {0.55f, 0.55f});
    }
    p.Pair("Sign", K::Sign, {4.6f, -2.2f});
    // Thruster quads at the stage's corners, radiators at its sides.
    p.Pair("QuadTop", K::Quad, {6.35f, 1.75f});
    p.Pair("QuadBottom", K::Quad, {6.35f, -2.75f});
    p.Pair("Radiator", K::Radiator, {6.8f, 0.2f}, 90);
    // The deck and its masts.
    for (int i = 0; i < kPanelColumns; ++i) {
        const float x = kStageLeft + 1 + 2 * static_cast<float>(i);
        p.Beam("Deck" + std::to_string(i + 1), {x - 1, kDeck}, {x + 1, kDeck});
    }
    for (int i = 0; i < 4; ++i) {
        p.Add("Mast" + std::to_string(i + 1), K::Mast, {-5.4f + 0.6f * static_cast<float>(i), 3.1f},
              90, {0.7f, 1});
    }
    // The lander in its cradle: legs and feet on the deck, its engine, its cabin and fittings.
    p.Pair("LanderFoot", K::Foot, {2.1f, kDeck + 0.2f}, 0, {0.5f, 0.5f});
    p.BeamPair("LanderLeg", {1.2f, 3.5f}, {2.0f, kDeck + 0.15f});
    p.Add("LanderEngine", K::Bell, {0, 2.95f}, 90, {0.55f, 0.55f});
    p.Add("LanderCabin", K::Cabin, kCabin);
    p.Pair("LanderQuad", K::Quad, {1.55f, 4.4f}, 0, {0.6f, 0.6f});
    p.Pair("LanderSolar", K::Solar, {2.5f, 4.0f}, 0, {0.8f, 0.8f});
    p.Add("LanderDish", K::Dish, {1.15f, 5.25f}, 20);
    p.Add("LanderMast", K::Mast, {-1.4f, 5.5f}, 90);
    // The docking box on top, on its collar.
    p.Add("DockingCollar", K::Hub, {0, kDockingBox.y - 0.55f});
    p.Add("DockingBox", K::DockingBox, kDockingBox);
    // The crane: its post, brace, turret, arm and hook.
    p.Beam("CranePost", {kCranePivot.x, kDeck}, kCranePivot);
    p.Beam("CraneBrace", {kCranePivot.x - 0.9f, kDeck + 0.1f},
           {kCranePivot.x - 0.1f, kCranePivot.y - 0.2f});
    p.Add("CraneTurret", K::Hub, kCranePivot);
    p.Add("CraneArm", K::Arm, {kCranePivot.x + 1.4f, kCranePivot.y});
    p.Add("CraneHook", K::Hook, {kCranePivot.x + 2.9f, kCranePivot.y - 0.55f});
    // Warning lights last, round the stage and at the crane's tip.
    p.Pair("LightDeck", K::Light, {6, kDeck + 0.1f});
    p.Pair("LightCradle", K::Light, {2.6f, kDeck + 0.1f});
    p.Pair("LightSkirt", K::Light, {6, kBottomChord - 0.45f});
    p.Pair("LightEngine", K::Light, {1.5f, kBottomChord - 0.45f});
    p.Pair("LightMid", K::Light, {3.9f, kBottomChord - 0.45f});
    p.Pair("LightFoot", K::Light, {8, kFeet + 0.45f});
    p.Pair("LightLander", K::Light, {1.4f, 5.15f});
    p.Add("LightCrane", K::Light, {kCranePivot.x + 3.1f, kCranePivot.y + 0.3f});
    return p.Take();
}

ArtRef DrawMoonPart(MoonPartKind kind) {
    switch (kind) {
        case K::Panel:
            return Art_::Panel();
        case K::Beam:
            return Art_::Beam();
        case K::Tank:
            return Art_::Tank();
        case K::Bell:
            return Art_::Bell();
        case K::Hub:
            return Art_::Hub();
        case K::Shock:
            return Art_::Shock();
        case K::Foot:
            return Art_::Foot();
        case K::Quad:
            return Art_::Quad();
        case K::Radiator:
            return Art_::Radiator();
        case K::Skirt:
            return Art_::Skirt();
        case K::Light:
            return Art_::Light();
        case K::Mast:
            return Art_::Mast();
        case K::Cabin:
            return Art_::Cabin();
        case K::Dish:
            return Art_::Dish();
        case K::Solar:
            return Art_::Solar();
        case K::DockingBox:
            return Art_::DockingBox();
        case K::Arm:
            return Art_::Arm();
        case K::Hook:
            return Art_::Hook();
        case K::Sign:
            return Art_::Sign();
    }
    return Art_::Beam();
}

}  // namespace

const std::vector<MoonPart>& MoonVehicleParts() {
    static const std::vector<MoonPart> parts = LayOut();
    return parts;
}

std::vector<const MoonPart*> MoonDroneParts(int drone) {
    std::vector<const MoonPart*> share;
    const std::vector<MoonPart>& all = MoonVehicleParts();
    for (std::size_t i = drone == 1 ? 0 : 1; i < all.size(); i += 2) share.push_back(&all[i]);
    return share;
}

ArtRef MoonPartPicture(MoonPartKind kind) {
    // One picture per kind while any part shows it: the vehicle's 145 parts are of 19 kinds, and
    // every picture gets its own texture. Held weakly, so the textures go with the scene.
    static std::weak_ptr<const Art> drawn[static_cast<int>(K::Sign) + 1];
    const int index = static_cast<int>(kind);
    return world::SharedPicture(
        drawn[index], [](int k) { return DrawMoonPart(static_cast<MoonPartKind>(k)); }, index);
}

Vec2 MoonPartSize(MoonPartKind kind) {
    switch (kind) {
        case K::Panel:
            return Art_::kPanelSize;
        case K::Beam:
            return {Art_::kBeamLength, Art_::kBeamDepth};
        case K::Tank:
            return {Art_::kTankSize, Art_::kTankSize};
        case K::Bell:
            return Art_::kBellSize;
        case K::Hub:
            return {Art_::kHubSize, Art_::kHubSize};
        case K::Shock:
            return Art_::kShockSize;
        case K::Foot:
            return Art_::kFootSize;
        case K::Quad:
            return Art_::kQuadSize;
        case K::Radiator:
            return Art_::kRadiatorSize;
        case K::Skirt:
            return Art_::kSkirtSize;
        case K::Light:
            return {Art_::kLightSize, Art_::kLightSize};
        case K::Mast:
            return Art_::kMastSize;
        case K::Cabin:
            return Art_::kCabinSize;
        case K::Dish:
            return Art_::kDishSize;
        case K::Solar:
            return Art_::kSolarSize;
        case K::DockingBox:
            return Art_::kDockingBoxSize;
        case K::Arm:
            return Art_::kArmSize;
        case K::Hook:
            return Art_::kHookSize;
        case K::Sign:
            return Art_::kSignSize;
    }
    return {};
}

int MoonPartOrder(MoonPartKind kind) {
    switch (kind) {
        case K::Panel:
            return draw::game::kMoonVehicleHull;
        case K::Beam:
            return draw::game::kMoonVehicleFrame;
        default:
            return draw::game::kMoonVehicleFittings;
    }
}

bool IsCranePart(const MoonPart& part) {
    return part.name == "CraneArm" || part.name == "CraneHook";
}

Vec2 MoonCranePivot() {
    return kCranePivot;
}

Vec2 MoonDockingBoxAt() {
    return kDockingBox;
}

ArtRef MoonVehiclePicture(bool withCrane) {
    auto art = std::make_shared<Art>(withCrane ? "MoonVehicle" : "MoonVehicleBody");
    for (const int order : {draw::game::kMoonVehicleHull, draw::game::kMoonVehicleFrame,
                            draw::game::kMoonVehicleFittings}) {
        for (const MoonPart& part : MoonVehicleParts()) {
            if (MoonPartOrder(part.kind) != order || (!withCrane && IsCranePart(part))) continue;
            PartsKit::Stamp(*art, *MoonPartPicture(part.kind), part.at, part.angle, part.scale);
        }
    }
    return art;
}

SceneObject& BuildMoonPartPicture(Scene& scene, SceneObject& parent, const MoonPart& part) {
    return world::PosedSpriteObject(scene, part.name, &parent, part.at, part.angle, part.scale,
                                    MoonPartPicture(part.kind), MoonPartOrder(part.kind));
}

}  // namespace oy
