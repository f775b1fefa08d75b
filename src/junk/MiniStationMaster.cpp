/*
 * Runs the ministation frame by frame: it sets the drift or holds still for the autopilot,
 * publishes the position, wraps or loses the station at the right edge, then places and shows the
 * modules. The shared salvage state decides which modules and which docking box are visible, so a
 * changed state takes effect on the next frame. Two latches, int1/int2 for the wrap and int3/int4
 * for the parking, make each of these moves happen once per occasion.
 */
#include "junk/MiniStationMaster.hpp"

#include <string>

#include <string_view>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using J = StandardSatelliteControl;

// At state 3 modules 4 to 11 are shown. State 100 fails the range test, so nothing is.
bool MiniStationMaster::ModuleShown(int i, int state) {
    return state >= 0 && state < kModules && i > state;
}

// At state 3 only box 4 is open, the box of the lowest module still shown.
bool MiniStationMaster::BoxShown(int i, int state) {
    return state >= 0 && state < kModules && i == state + 1;
}

void MiniStationMaster::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void MiniStationMaster::OnStart() {
    Object().SetName(name::kMiniStationBody);
    rb2d = Object().Get<PhysicsBody>();
    speed = kSpeed;
    int1 = 0;
    int2 = 1;
    int3 = 0;
    int4 = 1;
    if (SceneObject* place = Find(name::kMinistationParking))
        ministationtestingpos = place->Handle();
    for (int i = 0; i < kModules; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string path =
            std::string(name::kMinistationParking) + "/" + name::ModuleParking(i + 1);
        SceneObject* place = Find(path);
        modulepickups[at] = place ? place->Handle() : ObjectHandle{};
        // Recorded before PlaceModules first runs, while the modules still stand in their row;
        // later frames put them back from these values.
        if (const SceneObject* module = ob[at].Get())
            homes_[at] = module->transform.LocalPosition();
    }
    // Leaves the docking boxes as they are; the first frame sets them.
    ShowModules(false);
}

void MiniStationMaster::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    PhysicsBody* body = Need(rb2d, "rb2d");
    if (!board || !body) return;
    Drift(*board, *body);
    const Vec3 at = OwnTransform().Position();
    // Published before the wrap, so the zeros that MoveForOrbitSim writes for a lost station are
    // not overwritten in this frame.
    J::xstationx = at.x;
    J::xstationy = at.y;
    // int2 stays 0 until ResetTrigger, which keeps a second wrap from following within 5 seconds.
    if (at.x > kWrapX && int2 == 1) {
        int1 = 1;
        int2 = 0;
        MoveForOrbitSim();
        // A lost ministation is gone; nothing of it is shown or parked any more.
        if (Object().IsDestroyPending()) return;
    }
    if (int3 == 1 && int4 == 1) Park(*body);
    PlaceModules(board->autopilononoff);
    ShowModules(true);
}

void MiniStationMaster::Drift(StaticsnVariables& board, PhysicsBody& body) {
    if (board.autopilononoff) {
        body.SetVelocity({0, 0});
        int3 = 1;
    } else {
        body.SetVelocity({speed, 0});
        int3 = 0;
        // Makes a parking due again for the next time the autopilot comes on.
        int4 = 1;
    }
}

void MiniStationMaster::Park(PhysicsBody& body) {
    // The junk field makes the parking place; look again if it came after the ministation.
    if (!ministationtestingpos) {
        if (SceneObject* place = Find(name::kMinistationParking)) {
            ministationtestingpos = place->Handle();
        }
    }
    SceneObject* place = Need(ministationtestingpos, "ministationtestingpos");
    // int4 is still 1 here, so the parking is tried again on the next frame.
    if (!place) return;
    OwnTransform().SetPosition(place->transform.Position());
    body.SetVelocity({0, 0});
    int4 = 0;
}

void MiniStationMaster::MoveForOrbitSim() {
    // A station at exactly y 1500 is already lost; above that it returns to kStart and keeps its
    // modules.
    if (OwnTransform().Position().y > kSinkY) {
        Schedule("ResetTrigger", kWrapRearm, &MiniStationMaster::ResetTrigger);
        OwnTransform().SetPosition(kStart);
        return;
    }
    PlayerPrefsManager::SetMinistation(kSalvaged);
    J::xstationx = 0;
    J::xstationy = 0;
    GetScene().Destroy(Object());
}

void MiniStationMaster::ResetTrigger() {
    int1 = 0;
    int2 = 1;
}

void MiniStationMaster::PlaceModules(bool parked) {
    // The state counts the modules taken, so it is also the zero-based index of the next one:
    // state 3 gives ob[3], which is module 4. State 100 matches no index.
    const int next = StaticsnVariables::ministationstateint;  // the index of the next module
    for (int i = 0; i < kModules; ++i) {
        const auto at = static_cast<std::size_t>(i);
        SceneObject* module = ob[at].Get();
        if (!module) continue;
        const SceneObject* place = modulepickups[at].Get();
        if (parked && place && i == next) {
            module->transform.SetPosition(place->transform.Position());
        } else {
            // Every module not at a pickup place is reset on each frame, which brings the next one
            // back to the row when the autopilot goes off, or when its pickup place is missing.
            module->transform.SetLocalPosition(homes_[at]);
        }
    }
}

void MiniStationMaster::ShowModules(bool boxes) {
    // The fields' names, for the report of a missing part.
    static constexpr std::string_view kModuleNames[kModules] = {
        "ob1", "ob2", "ob3", "ob4", "ob5", "ob6", "ob7", "ob8", "ob9", "ob10", "ob11"};
    static constexpr std::string_view kBoxNames[kModules] = {
        "db1", "db2", "db3", "db4", "db5", "db6", "db7", "db8", "db9", "db10", "db11"};
    const int state = StaticsnVariables::ministationstateint;
    // Counts from 1 as ModuleShown and BoxShown expect, so the arrays are read at i - 1.
    for (int i = 1; i <= kModules; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        Show(ob[at], ModuleShown(i, state), kModuleNames[at]);
        if (boxes) Show(db[at], BoxShown(i, state), kBoxNames[at]);
    }
}

}  // namespace oy
