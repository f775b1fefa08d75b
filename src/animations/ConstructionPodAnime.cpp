/*
 * Advances one building stage by a small step per OnFrame call. Two zero counters start both
 * drones; each then cycles through Place, Return and NextPart on a Lane of references to its own
 * fields, without waiting for the other. Once both stand at kDone, SetPayloadAside moves the
 * payload frame by frame and ends in the virtual PayloadLaidDown. The part handles have to be
 * filled before OnStart, which hides only parts it has handles for.
 */
#include "animations/ConstructionPodAnime.hpp"

#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using A = AnimationController;

// Searches depth first, each child before its own descendants, so the first match in that order
// wins when names repeat. The root itself is not compared.
SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.transform.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// An index outside the list gives an empty handle, so lists shorter than the stage's names are
// treated like absent parts.
ObjectHandle At(const std::vector<ObjectHandle>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index]
                                                                       : ObjectHandle{};
}

}  // namespace

// Only a reference to the table is kept, so the table must outlive this object; the stage classes
// pass static ones.
ConstructionPodAnime::ConstructionPodAnime(const PodStage& stage)
    : drone1parts(stage.drone1parts.size()),
      drone1markers(stage.drone1parts.size()),
      drone2parts(stage.drone2parts.size()),
      drone2markers(stage.drone2parts.size()),
      stage_(stage) {}

std::string ConstructionPodAnime::MarkerName(std::string_view part) {
    // The one marker whose name does not follow the rule.
    if (part == "strut2") return "statstru2";
    return "stat" + std::string(part);
}

void ConstructionPodAnime::BindParts(const SceneObject& root) {
    auto bind = [&root](const std::vector<std::string_view>& names,
                        std::vector<ObjectHandle>& parts, std::vector<ObjectHandle>& markers) {
        // Both lists are reset to one empty handle per name. A name that is not found leaves its
        // slot empty, which keeps every index in step with the name list.
        parts.assign(names.size(), {});
        markers.assign(names.size(), {});
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (SceneObject* part = FindBelow(root, names[i])) parts[i] = part->Handle();
            if (SceneObject* marker = FindBelow(root, MarkerName(names[i]))) {
                markers[i] = marker->Handle();
            }
        }
    };
    bind(stage_.drone1parts, drone1parts, drone1markers);
    bind(stage_.drone2parts, drone2parts, drone2markers);
}

void ConstructionPodAnime::ShowParts(bool shown) {
    for (const auto* list : {&drone1parts, &drone2parts}) {
        for (const ObjectHandle& part : *list) {
            if (part) part->SetActive(shown);
        }
    }
}

// Part progress is not saved, so a stage that starts again begins with the first part of each
// list.
void ConstructionPodAnime::OnStart() {
    ShowParts(false);
    drone1counter = drone2counter = 0;
    drone1buildstate = drone2buildstate = 0;
}

bool ConstructionPodAnime::StageCurrent() const {
    return A::animator == stage_.animator && StaticsnVariables::buildstation >= stage_.buildstation;
}

void ConstructionPodAnime::OnFrame() {
    // The payload flags also end the stage's work: once they are cleared, this returns until the
    // next delivery sets them.
    if (!StageCurrent() || !A::payloadinposition || A::payloadinpositionint != 1) return;
    // Both counters are zero only before the start. This frame just reveals the parts; moving
    // begins on the next one.
    if (drone1counter == 0 && drone2counter == 0) {
        ShowParts(true);
        drone1counter = drone2counter = kPlacing;
        return;
    }
    for (int drone : {1, 2}) {
        Lane lane = LaneOf(drone);
        if (lane.counter == kPlacing) {
            Place(lane);
        } else if (lane.counter == kReturning) {
            Return(lane);
        }
    }
    // Tested after both lanes have run, so the payload starts moving in the same frame the last
    // drone finishes, and this repeats each frame until it is laid down.
    if (drone1counter == kDone && drone2counter == kDone) SetPayloadAside();
}

// The Lane is passed by value, but its references write straight through to the drone's public
// fields.
ConstructionPodAnime::Lane ConstructionPodAnime::LaneOf(int drone) {
    if (drone == 1) {
        return {drone1,
                dronepos1,
                drone1targetsource,
                drone1targetdestination,
                drone1counter,
                drone1buildstate,
                drone1parts,
                drone1markers,
                stage_.drone1parts,
                stage_.drone1turnsabove,
                "drone1",
                "dronepos1"};
    }
    return {drone2,
            dronepos2,
            drone2targetsource,
            drone2targetdestination,
            drone2counter,
            drone2buildstate,
            drone2parts,
            drone2markers,
            stage_.drone2parts,
            stage_.drone2turnsabove,
            "drone2",
            "dronepos2"};
}

void ConstructionPodAnime::Place(Lane lane) {
    lane.source = At(lane.parts, lane.buildstate);
    lane.destination = At(lane.markers, lane.buildstate);
    // The name is read without a range check: each list needs at least one name, and NextPart
    // keeps the index below the list's size.
    const std::string_view name = lane.names[static_cast<std::size_t>(lane.buildstate)];
    SceneObject* part = Need(lane.source, name);
    SceneObject* marker = Need(lane.destination, MarkerName(name));
    // A part the scene lacks counts as placed, so the stage still comes to an end.
    if (!part || !marker) {
        lane.counter = kReturning;
        return;
    }
    Transform& moving = part->transform;
    const Transform& goal = marker->transform;
    // The drone takes the part's position before the part moves, so it trails the part by one
    // step.
    PutOn(lane.drone, lane.dronename, moving.Position());
    // Fitting to the marker waits until both legs are done; the drone stays in the placing step
    // until the fit reports completion.
    if (!MoveInLegs(moving, goal.Position(), kLeft, kDown)) return;
    if (PartCarrying::FitToMarker(moving, goal, kScaleStep)) lane.counter = kReturning;
}

void ConstructionPodAnime::Return(Lane lane) {
    SceneObject* drone = Need(lane.drone, lane.dronename);
    SceneObject* home = Need(lane.home, lane.homename);
    if (drone && home) {
        Transform& moving = drone->transform;
        const float own = moving.Rotation().z;
        const float homeZ = home->transform.Rotation().z;
        // Turning comes before flying. With turnsabove set, an own z of 0.3 against a home z of 0
        // turns by minus animationrotation each frame until z is no longer above 0. A drone
        // already on the other side does not turn. Only the position is snapped at the end, so a
        // small overshoot in rotation stays.
        if (lane.turnsabove ? own > homeZ : own < homeZ) {
            moving.Rotate(lane.turnsabove ? -A::animationrotation : A::animationrotation);
            return;
        }
        if (!MoveInLegs(moving, home->transform.Position(), kUp, kRight)) return;
        moving.SetPosition(home->transform.Position());
    }
    // Without the drone or its home marker the flight is skipped, and the next part begins at
    // once.
    NextPart(lane);
}

void ConstructionPodAnime::NextPart(Lane lane) {
    // With two names, index 0 moves on to 1, then 1 + 1 is not below 2 and the drone is done. The
    // index stays on the last part.
    if (static_cast<std::size_t>(lane.buildstate) + 1 < lane.names.size()) {
        ++lane.buildstate;
        lane.counter = kPlacing;
    } else {
        lane.counter = kDone;
    }
}

void ConstructionPodAnime::SetPayloadAside() {
    Show(podmover, false, "podmover");
    Show(podinplace, true, "podinplace");
    const int mode = A::interruptedanimations;
    // Any other value leaves the payload where it is.
    if (mode != 0 && mode != 1) return;
    const bool restarted = mode == 1;
    // Mode 1 moves the screen payload in place of the delivered one. If the payload or its resting
    // object is absent, the stage completes without the move.
    SceneObject* payload =
        restarted ? Need(screenpayload, "screenpayload") : Need(dummypayload, "dummypayload");
    SceneObject* rest = Need(dummypayloadrest, "dummypayloadrest");
    if (payload && rest) {
        const Vec3 restAt = rest->transform.Position();
        PutOn(drone1, "drone1", payload->transform.Position());
        PutOn(drone2, "drone2", payload->transform.Position());
        if (!MoveInLegs(payload->transform, restAt, kDown, kRight)) return;
        payload->transform.SetPosition(restAt);
    }
    PayloadLaidDown(payload, rest, restarted);
}

void ConstructionPodAnime::PayloadLaidDown(SceneObject* payload, SceneObject* rest,
                                           bool restarted) {
    ReplaceWithRest(payload, rest);
    A::podbuildanime = stage_.completion;
    // Changing animator makes StageCurrent false for this stage and opens the next: a completion
    // of 2 is the value the stage with animator 2 waits for.
    A::animator = stage_.completion;
    PlayerPrefsManager::SetPodBuildAnime(A::podbuildanime);
    PlayerPrefsManager::SetAnimationController(A::animator);
    // Left set, the flags would let the next stage start on this same delivery if buildstation
    // were already high enough.
    ClearPayloadInPosition();
    if (restarted) A::interruptedanimations = 0;
}

void ConstructionPodAnime::ReplaceWithRest(SceneObject* payload, SceneObject* rest) {
    if (payload) payload->SetActive(false);
    if (rest) rest->SetActive(true);
}

void ConstructionPodAnime::ClearPayloadInPosition() {
    A::payloadinposition = false;
    A::payloadinpositionint = 0;
}

void ConstructionPodAnime::PutOn(const ObjectHandle& what, std::string_view name, Vec3 where) {
    if (SceneObject* object = Need(what, name)) object->transform.SetPosition(where);
}

}  // namespace oy
