#include "scenes/game/GamePodParts.hpp"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/station/BuildSiteArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"

namespace oy {
namespace {

using K = PodPartKind;
using Site = BuildSiteArt;

// The frame: two chords of five rails 3 apart round the pod's axis (the dock's way through the
// pod), struts at both ends and in the middle, a brace across each half bay and the joint at the
// nose. The signs stand in the gaps of the module rows. A brace spans a half bay (3 by 3):
// 4.24 long, its picture stretched to fit.
constexpr float kChord = 1.5f;
constexpr float kBraceStretch = 4.243f / Site::kBraceLength;
// The module rows above and under the frame, and the fuel pod's frame (4 tall, bays 2.2 wide
// from x = 6.6), its tanks in the bays and the docking box at its end.
constexpr float kRow = 2.45f;
constexpr float kFuelChord = 2.0f;
constexpr float kFuelBay = 2.2f / Site::kRailLength;        // a rail fitted to a bay
constexpr float kFuelPost = 4.0f / Site::kRailLength;       // a rail as a post across the frame
constexpr float kFuelDiagonal = 2.97f / Site::kRailLength;  // across a half bay (2.2 by 2)
constexpr float kDiagonalAngle = 42.3f;
constexpr float kStub = 1.5f / Site::kRailLength;  // the masts on top and under the fuel pod

const std::vector<PodPart> kFrame{
    {"rail1", K::Rail, {-4.8f, kChord}, 0},
    {"rail11", K::Rail, {-4.8f, -kChord}, 0},
    {"rail2", K::Rail, {-2.4f, kChord}, 0},
    {"rail21", K::Rail, {-2.4f, -kChord}, 0},
    {"rail3", K::Rail, {0, kChord}, 0},
    {"rail31", K::Rail, {0, -kChord}, 0},
    {"rail4", K::Rail, {2.4f, kChord}, 0},
    {"rail41", K::Rail, {2.4f, -kChord}, 0},
    {"rail5", K::Rail, {4.8f, kChord}, 0},
    {"rail51", K::Rail, {4.8f, -kChord}, 0},
    {"joint", K::Joint, {-6.6f, 0}, 0},
    {"toprail1", K::Brace, {-4.5f, 0}, 45, {kBraceStretch, 1}},
    {"toprail2", K::Brace, {-1.5f, 0}, 135, {kBraceStretch, 1}},
    {"bottomrail1", K::Brace, {1.5f, 0}, 45, {kBraceStretch, 1}},
    {"bottomrail2", K::Brace, {4.5f, 0}, 135, {kBraceStretch, 1}},
    {"strut1", K::Strut, {-6, 0}, 90},
    {"strut2", K::Strut, {0, 0}, 90},
    {"strut3", K::Strut, {6, 0}, 90},
    {"sign1", K::Sign, {-2, 2.35f}, 90},
    {"sign2", K::Sign, {-2, -2.35f}, 90},
};

const std::vector<PodPart> kUpperModules{
    {"pod1", K::Module0, {-4, kRow}, 0},
    {"pod3", K::Module2, {4, kRow}, 0},
    {"pod2", K::Module1, {0, kRow}, 0},
    {"joint", K::Joint, {2, kRow}, 0},
};

const std::vector<PodPart> kLowerModules{
    {"pod1", K::Module1, {-4, -kRow}, 0},
    {"pod3", K::Module0, {4, -kRow}, 0},
    {"pod2", K::Module2, {0, -kRow}, 0},
    {"joint", K::Joint, {2, -kRow}, 0},
};

const std::vector<PodPart> kFuelPod{
    {"topRail1", K::Rail, {7.7f, kFuelChord}, 0, {kFuelBay, 1}},
    {"topRail2", K::Rail, {9.9f, kFuelChord}, 0, {kFuelBay, 1}},
    {"topRail3", K::Rail, {12.1f, kFuelChord}, 0, {kFuelBay, 1}},
    {"midRail1", K::Rail, {6.6f, 0}, 90, {kFuelPost, 1}},
    {"midRail2", K::Rail, {8.8f, 0}, 90, {kFuelPost, 1}},
    {"midRail3", K::Rail, {11, 0}, 90, {kFuelPost, 1}},
    {"midRail4", K::Rail, {13.2f, 0}, 90, {kFuelPost, 1}},
    {"midRail5", K::Rail, {7.7f, 0}, 0, {kFuelBay, 1}},
    {"midRail6", K::Rail, {9.9f, 0}, 0, {kFuelBay, 1}},
    {"midRail7", K::Rail, {12.1f, 0}, 0, {kFuelBay, 1}},
    {"midRail8", K::Rail, {7.7f, -1}, kDiagonalAngle, {kFuelDiagonal, 1}},
    {"midRail9", K::Rail, {12.1f, -1}, 180 - kDiagonalAngle, {kFuelDiagonal, 1}},
    {"siderail1", K::Rail, {8.8f, 2.75f}, 90, {kStub, 1}},
    {"siderail2", K::Rail, {11, 2.75f}, 90, {kStub, 1}},
    {"siderail11", K::Rail, {8.8f, -2.75f}, 90, {kStub, 1}},
    {"siderail21", K::Rail, {11, -2.75f}, 90, {kStub, 1}},
    {"bottomrail1", K::Rail, {7.7f, -kFuelChord}, 0, {kFuelBay, 1}},
    {"bottomrail2", K::Rail, {9.9f, -kFuelChord}, 0, {kFuelBay, 1}},
    {"bottomrail3", K::Rail, {12.1f, -kFuelChord}, 0, {kFuelBay, 1}},
    {"f1", K::FuelTank, {7.7f, 1}, 0, {0.9f, 1}},
    {"f2", K::FuelTank, {9.9f, 1}, 0, {0.9f, 1}},
    {"f3", K::FuelTank, {12.1f, 1}, 0, {0.9f, 1}},
    {"o21", K::OxidiserTank, {9.35f, -1}, 0, {0.9f, 1}},
    {"o22", K::OxidiserTank, {10.45f, -1}, 0, {0.9f, 1}},
    {"joint", K::Joint, {6.3f, 0}, 0},
    {"dockingBox", K::DockingBox, {14, 0}, 0},
};

}  // namespace

const std::vector<PodPart>& PodStageParts(int stage) {
    assert(stage >= 1 && stage <= kPodStages);
    switch (stage) {
        case 1:
            return kFrame;
        case 2:
            return kUpperModules;
        case 3:
            return kLowerModules;
        default:
            return kFuelPod;
    }
}

const PodPart* FindPodPart(int stage, std::string_view name) {
    for (const PodPart& part : PodStageParts(stage)) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

namespace {

ArtRef DrawPodPart(PodPartKind kind) {
    switch (kind) {
        case K::Rail:
            return Site::Rail();
        case K::Strut:
            return Site::Strut();
        case K::Brace:
            return Site::Brace();
        case K::Joint:
            return Site::Joint();
        case K::Sign:
            return Site::Sign();
        case K::Module0:
            return Site::PodModule(0);
        case K::Module1:
            return Site::PodModule(1);
        case K::Module2:
            return Site::PodModule(2);
        case K::FuelTank:
            return Site::FuelTank();
        case K::OxidiserTank:
            return Site::OxidiserTank();
        case K::DockingBox:
            return Site::DockingBox();
    }
    return Site::Rail();
}

}  // namespace

ArtRef PodPartPicture(PodPartKind kind) {
    // One picture per kind while any part shows it: the build site draws some two hundred
    // parts of eleven kinds, and every picture gets its own texture. Held weakly, so the
    // textures go with the scene that used them.
    static std::weak_ptr<const Art> drawn[static_cast<int>(K::DockingBox) + 1];
    const int index = static_cast<int>(kind);
    return world::SharedPicture(
        drawn[index], [](int k) { return DrawPodPart(static_cast<PodPartKind>(k)); }, index);
}

Vec2 PodPartSize(PodPartKind kind) {
    switch (kind) {
        case K::Rail:
            return {Site::kRailLength, Site::kRailDepth};
        case K::Strut:
            return {Site::kStrutLength, Site::kStrutDepth};
        case K::Brace:
            return {Site::kBraceLength, Site::kBraceDepth};
        case K::Joint:
            return {Site::kJointSize, Site::kJointSize};
        case K::Sign:
            return Site::kSignSize;
        case K::Module0:
        case K::Module1:
        case K::Module2:
            return Site::kPodSize;
        case K::FuelTank:
            return Site::kFuelTankSize;
        case K::OxidiserTank:
            return Site::kOxidiserTankSize;
        case K::DockingBox:
            return Site::kDockingBoxSize;
    }
    return {};
}

int PodPartOrder(PodPartKind kind) {
    switch (kind) {
        case K::Rail:
        case K::Strut:
        case K::Brace:
            return draw::game::kSiteFrame;
        default:
            return draw::game::kSiteModules;
    }
}

SceneObject& BuildPodPartPicture(Scene& scene, SceneObject& parent, const PodPart& part) {
    return world::PosedSpriteObject(scene, part.name, &parent, part.at, part.angle, part.scale,
                                    PodPartPicture(part.kind), PodPartOrder(part.kind));
}

SceneObject& BuildPodStageScenery(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                                  int stage) {
    SceneObject& root = scene.CreateObject(name, parent);
    root.transform.SetLocalPosition({at.x, at.y, 0});
    for (const PodPart& part : PodStageParts(stage)) BuildPodPartPicture(scene, root, part);
    return root;
}

namespace {

// The parts of a stage (0: of all four) in their pictures' draw order.
std::vector<const PodPart*> PartsInDrawOrder(int stage) {
    std::vector<const PodPart*> parts;
    for (int s = stage ? stage : 1; s <= (stage ? stage : kPodStages); ++s) {
        for (const PodPart& part : PodStageParts(s)) parts.push_back(&part);
    }
    std::stable_sort(parts.begin(), parts.end(), [](const PodPart* a, const PodPart* b) {
        return PodPartOrder(a->kind) < PodPartOrder(b->kind);
    });
    return parts;
}

// The parts of a stage (0: of all four) stamped at their final poses into one picture.
std::shared_ptr<Art> StampedParts(const std::string& name, int stage) {
    auto art = std::make_shared<Art>(name);
    for (const PodPart* part : PartsInDrawOrder(stage)) {
        PartsKit::Stamp(*art, *PodPartPicture(part->kind), part->at, part->angle, part->scale);
    }
    return art;
}

}  // namespace

ArtRef PodStagePicture(int stage) {
    auto art = StampedParts("PodStage" + std::to_string(stage), stage);
    // The whole pod's box, so that every stage is fitted alike.
    static const ArtRef whole = StampedParts("PodWhole", 0);
    art->Rect(whole->Min(), whole->Min() + Vec2{0.01f, 0.01f}, Color::Clear());
    art->Rect(whole->Max() - Vec2{0.01f, 0.01f}, whole->Max(), Color::Clear());
    // 20 texture pixels a unit: the pod (about 24 units long) is drawn 212 pixels wide on the pad
    // panel and about 470 on the mission board's status page, so both keep their detail.
    art->SetPixelsPerUnit(20);
    return art;
}

}  // namespace oy
