#pragma once
// What the construction pod is made of: every part of its four stages with its picture and its
// final pose in the pod's own space (origin at the pod's centre, its axis along x, the docking
// box at its right end). Stage 1 is the frame (two chords of five rails, three struts, four
// braces, the joint and two signs), stages 2 and 3 the rows of modules above and under it,
// stage 4 the fuel pod's frame with its tanks and the docking box. The stage scripts
// (ConstructionPod3Anime and the others) carry the parts from the stock to these poses; the
// finished stages and the whole pod are the same pictures laid out at them, so a part looks the
// same on the way and in place.
//
// Every final turn lies in [0, 180) degrees: a part waits at the stock unturned and turns one way
// (counter-clockwise) until it reaches its marker's rotation.

#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class Scene;
class SceneObject;

enum class PodPartKind {
    Rail,
    Strut,
    Brace,
    Joint,
    Sign,
    Module0,
    Module1,
    Module2,
    FuelTank,
    OxidiserTank,
    DockingBox
};

struct PodPart {
    std::string_view name;  // the name the stage script knows the part by
    PodPartKind kind;
    Vec2 at;      // final position in the pod's space
    float angle;  // final turn, degrees
    Vec2 scale{1, 1};
};

// The stages 1 to 4, by the number of the delivery that starts them.
inline constexpr int kPodStages = 4;
const std::vector<PodPart>& PodStageParts(int stage);
// The part of a stage by its name, or nullptr.
const PodPart* FindPodPart(int stage, std::string_view name);

// The picture of a part of `kind`, one shared by every part of that kind.
ArtRef PodPartPicture(PodPartKind kind);
// The picture's extents at scale 1, unturned.
Vec2 PodPartSize(PodPartKind kind);
// The draw order of a part's picture (GameDrawOrder): frame parts behind modules and tanks.
int PodPartOrder(PodPartKind kind);

// The stage (1 to 4) as one interface picture, its parts at their final poses; every stage has
// the whole pod's box, so the four stacked in one place make the whole pod. 0 gives the whole
// pod in one picture.
ArtRef PodStagePicture(int stage);

// A picture of `part` under `parent` (named after the part) at its final pose.
SceneObject& BuildPodPartPicture(Scene& scene, SceneObject& parent, const PodPart& part);
// The finished stage as scenery: an object named `name` at `at` in its parent's space with a
// picture of every part of the stage at its final pose.
SceneObject& BuildPodStageScenery(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                                  int stage);

}  // namespace oy
