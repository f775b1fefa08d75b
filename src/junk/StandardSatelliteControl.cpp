/*
 * Fills the junk field through delayed calls and keeps the dashboard's target buttons in step with
 * what is in orbit. OnCreate loads the stored progress; OnStart schedules the makers at build
 * stage 4 and clears the satellites' old positions before the first maker can run.
 * SatelliteInstantiate steps `counter` up to 11, and a new satellite reads its number from there
 * while it is being created. Drifting pieces write their positions through ForTarget, and OnFrame
 * turns those positions into button states while the camera is on the drone.
 */
#include "junk/StandardSatelliteControl.hpp"

#include <array>
#include <string>

#include "platform/ClassValues.hpp"
#include "platform/Scene.hpp"
#include "platform/StateDump.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

using J = StandardSatelliteControl;

// Pairs each name with the address of its static rather than a copy, so a dump shows the values of
// that moment. A new static has to be added here to appear in it.
const ClassValues StandardSatelliteControl::classValues{"StandardSatelliteControl",
                                                        {{"sat1x", &sat1x},
                                                         {"sat1y", &sat1y},
                                                         {"sat2x", &sat2x},
                                                         {"sat2y", &sat2y},
                                                         {"sat3x", &sat3x},
                                                         {"sat3y", &sat3y},
                                                         {"sat4x", &sat4x},
                                                         {"sat4y", &sat4y},
                                                         {"sat5x", &sat5x},
                                                         {"sat5y", &sat5y},
                                                         {"sat6x", &sat6x},
                                                         {"sat6y", &sat6y},
                                                         {"sat7x", &sat7x},
                                                         {"sat7y", &sat7y},
                                                         {"sat8x", &sat8x},
                                                         {"sat8y", &sat8y},
                                                         {"sat9x", &sat9x},
                                                         {"sat9y", &sat9y},
                                                         {"sat10x", &sat10x},
                                                         {"sat10y", &sat10y},
                                                         {"t1x", &t1x},
                                                         {"t1y", &t1y},
                                                         {"t2x", &t2x},
                                                         {"t2y", &t2y},
                                                         {"xstationx", &xstationx},
                                                         {"xstationy", &xstationy},
                                                         {"telescopestate1", &telescopestate1},
                                                         {"telescopestate2", &telescopestate2},
                                                         {"counter", &counter},
                                                         {"satdiff", &satdiff}}};

// Indexed by target number minus kSatellite1, so the order must stay satellites, telescopes,
// ministation. JunkButtons follows the same order, and OnFrame pairs the two by index.
const StandardSatelliteControl::Coordinates StandardSatelliteControl::kByTarget[kPieces] = {
    {&J::sat1x, &J::sat1y},        {&J::sat2x, &J::sat2y}, {&J::sat3x, &J::sat3y},
    {&J::sat4x, &J::sat4y},        {&J::sat5x, &J::sat5y}, {&J::sat6x, &J::sat6y},
    {&J::sat7x, &J::sat7y},        {&J::sat8x, &J::sat8y}, {&J::sat9x, &J::sat9y},
    {&J::sat10x, &J::sat10y},      {&J::t1x, &J::t1y},     {&J::t2x, &J::t2y},
    {&J::xstationx, &J::xstationy}};

// Stops the build if the target numbers and the table size part ways: 16 - 4 + 1 = 13.
static_assert(target::kMinistation - target::kSatellite1 + 1 == StandardSatelliteControl::kPieces);

// Target 4 gives entry 0 and target 16 gives entry 12. A caller must test for null unless its
// number is known to be in that range. The pointers lead to statics, so they stay valid after the
// scene is gone.
const StandardSatelliteControl::Coordinates* StandardSatelliteControl::ForTarget(int number) {
    if (number < target::kSatellite1 || number > target::kMinistation) return nullptr;
    return &kByTarget[number - target::kSatellite1];
}

namespace {

// One satellite of a layout: its kind (1, 2 or 3: the template satellite, satellite2 or
// satellite3), where it appears and its angle. Satellite N always flies at height 2000 + 100 N.
struct Placement {
    // MakeSatellite uses kind - 1 as an array index, so no other value may appear in a layout.
    int kind;
    Vec2 at;
    float angle;  // degrees
};
using Layout = std::array<Placement, target::kSatellites>;

// The first field as played.
constexpr Layout kNormal = {{{2, {-200, 2100}, 135},
                             {1, {0, 2200}, 135},
                             {3, {200, 2300}, 225},
                             {1, {400, 2400}, 135},
                             {2, {800, 2500}, 135},
                             {3, {1500, 2600}, 225},
                             {2, {2000, 2700}, 135},
                             {3, {2100, 2800}, 225},
                             {2, {3000, 2900}, 135},
                             {1, {3100, 3000}, 225}}};
// The first field while testing: all turned 180 degrees.
constexpr Layout kTesting = {{{2, {-200, 2100}, 180},
                              {1, {0, 2200}, 180},
                              {3, {3400, 2300}, 180},
                              {1, {200, 2400}, 180},
                              {2, {400, 2500}, 180},
                              {3, {800, 2600}, 180},
                              {2, {2000, 2700}, 180},
                              {1, {2300, 2800}, 180},
                              {3, {3000, 2900}, 180},
                              {1, {1500, 3000}, 180}}};
// The replacement of a captured satellite: at the left (x = -200) or right (x = 3400) edge.
constexpr Layout kReplacements = {{{1, {-200, 2100}, 135},
                                   {2, {-200, 2200}, 135},
                                   {2, {-200, 2300}, 225},
                                   {3, {3400, 2400}, 135},
                                   {2, {3400, 2500}, 135},
                                   {2, {3400, 2600}, 225},
                                   {3, {-200, 2700}, 135},
                                   {1, {-200, 2800}, 225},
                                   {2, {3400, 2900}, 135},
                                   {3, {3400, 3000}, 225}}};

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kDisabled{0.8f, 0.8f, 0.8f, 0.5f};  // shared by the three sets

// Guards the index number - 1 into the layouts. A `counter` of 0 (nothing made yet) or 11 (first
// field complete) fails here.
bool ValidNumber(int number) {
    return number >= 1 && number <= target::kSatellites;
}

}  // namespace

// One coordinate away from zero is enough: (0, 2200) is in orbit. A number that is no junk target
// counts as not in orbit.
bool StandardSatelliteControl::InOrbit(int number) {
    const Coordinates* at = ForTarget(number);
    return at && (*at->x != 0 || *at->y != 0);
}

// Only the first colour depends on the kind; the other two are shared. For kind 2 the first and
// second colours are therefore the same green.
ButtonColors StandardSatelliteControl::ColourSet(int kind) {
    const Color normal = kind == 2 ? kGreen : kind == 3 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    return {normal, kGreen, kDisabled};
}

void StandardSatelliteControl::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    // The static outlives the scene. Left at 11 from an earlier field, it would make
    // SatelliteInstantiate create nothing and stop at once.
    counter = 0;
    // Read back from the stored preferences, so the spin reached in earlier play carries over to
    // the new satellites.
    satdiff = PlayerPrefsManager::GetSatDiff();
    telescopestate1 = PlayerPrefsManager::GetTelescope1();
    telescopestate2 = PlayerPrefsManager::GetTelescope2();
}

void StandardSatelliteControl::OnStart() {
    // The makers run 2 s later, so the clearing below cannot wipe the position of a satellite they
    // have just made.
    if (StaticsnVariables::buildstation >= 4) SatellitesActive();
    // The satellites come anew with every scene; telescopes and ministation keep their places.
    for (int n = 1; n <= target::kSatellites; ++n) {
        const Coordinates& at = *ForTarget(target::Satellite(n));
        *at.x = 0;
        *at.y = 0;
    }
    // All thirteen start disabled in the red set; the makers recolour and enable the button of
    // what they create.
    for (Ref<Button>* button : JunkButtons()) Enable(*button, false, ColourSet(1), "junk button");
}

// Hands out pointers to the members, so callers change the controller's own buttons and not
// copies. Satellites 1 to 10 fill entries 0 to 9.
std::array<Ref<Button>*, StandardSatelliteControl::kPieces>
StandardSatelliteControl::JunkButtons() {
    std::array<Ref<Button>*, kPieces> all{};
    for (std::size_t i = 0; i < satellitebtn.size(); ++i) all[i] = &satellitebtn[i];
    all[10] = &t1;
    all[11] = &t2;
    all[12] = &x;
    return all;
}

// A button that cannot be found is passed over, and the caller carries on with its other work.
void StandardSatelliteControl::Enable(Ref<Button>& button, bool interactable, ButtonColors colours,
                                      const char* what) {
    if (Button* found = Need(button, what)) {
        found->SetInteractable(interactable);
        found->SetColors(colours);
    }
}

void StandardSatelliteControl::SetJunkButtons(bool interactable) {
    for (Ref<Button>* button : JunkButtons()) {
        SetInteractable(*button, interactable, "junk button");
    }
}

// The first matching case wins, so a docked payload disables the buttons even while the camera is
// on the drone. A camera focus that no case names leaves the buttons as they were.
void StandardSatelliteControl::OnFrame() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // Nothing can be targeted while something is docked, on the pad or during the climb.
    if (board->payloadbool || board->satellitepayload || board->camerafocus == focus::kLaunchPad ||
        board->camerafocus == focus::kRocket) {
        SetJunkButtons(false);
        SetInteractable(moon, false, "moon");
        SetInteractable(earth, false, "earth");
    } else if (board->camerafocus == focus::kLander) {
        SetJunkButtons(false);
        SetInteractable(earth, false, "earth");
        SetInteractable(moon, true, "moon");
    } else if (board->camerafocus == focus::kDrone) {
        SetInteractable(earth, true, "earth");
        const auto buttons = JunkButtons();
        // Entry i belongs to target kSatellite1 + i, so i = 0 is satellite 1 and i = 12 the
        // ministation. This overrides what the makers set: a button stays usable only while its
        // piece publishes a position other than (0, 0).
        for (int i = 0; i < kPieces; ++i) {
            SetInteractable(*buttons[static_cast<std::size_t>(i)], InOrbit(target::kSatellite1 + i),
                            "junk button");
        }
    }
}

// Telescope and MiniStation run once per activation, while SatelliteInstantiate keeps scheduling
// itself until the field is complete.
void StandardSatelliteControl::SatellitesActive() {
    Schedule("SatelliteInstantiate", kActivationDelay, &J::SatelliteInstantiate);
    Schedule("Telescope", kActivationDelay, &J::Telescope);
    Schedule("MiniStation", kActivationDelay, &J::MiniStation);
}

void StandardSatelliteControl::SatelliteInstantiate() {
    // Raised before the creation because the new satellite names itself from `counter`. Calls 1 to
    // 10 make satellites 1 to 10; call 11 only moves `counter` to 11, which ends the chain.
    if (counter <= target::kSatellites) ++counter;
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // Without a board the normal layout is used.
    const Layout& layout = board && board->testingon ? kTesting : kNormal;
    if (ValidNumber(counter)) {
        const Placement& made = layout[static_cast<std::size_t>(counter - 1)];
        MakeSatellite(counter, made.kind, made.at, made.angle);
    }
    if (counter <= target::kSatellites) {
        Schedule("SatelliteInstantiate", kSatelliteInterval, &J::SatelliteInstantiate);
    }
}

// Expects `counter` to hold the captured satellite's number already. The replacement is counted
// and stored even if that number is out of range and nothing is made. With `counter` at 4, entry 3
// applies: a satellite of kind 3 at (3400, 2400), turned 135 degrees.
void StandardSatelliteControl::MidGameSatelliteInstantiation() {
    ++satdiff;
    PlayerPrefsManager::SetSatDiff(satdiff);
    if (!ValidNumber(counter)) return;
    const Placement& made = kReplacements[static_cast<std::size_t>(counter - 1)];
    MakeSatellite(counter, made.kind, made.at, made.angle);
}

// Needs `number` from 1 to 10 and `kind` from 1 to 3, as both become indices less one. `number`
// only selects the button; the satellite takes its own number from `counter`, so the two must be
// equal when this is called.
void StandardSatelliteControl::MakeSatellite(int number, int kind, Vec2 at, float angle) {
    const Template* kinds[] = {&satellite, &satellite2, &satellite3};
    const char* names[] = {"satellite", "satellite2", "satellite3"};
    const Template& from = *kinds[kind - 1];
    // A missing template skips the creation alone: the button is still enabled and the radar line
    // still logged.
    if (Needs(from, names[kind - 1])) GetScene().Create(from, {at.x, at.y, 0}, angle);
    Enable(satellitebtn[static_cast<std::size_t>(number - 1)], true, ColourSet(kind),
           "satellite button");
    Syslog();
}

void StandardSatelliteControl::Telescope() {
    const struct {
        int state;
        Ref<Button>& button;
        Vec2 at;
        const char* name;
    } telescopes[] = {{telescopestate1, t1, kTelescope1At, "telescope1"},
                      {telescopestate2, t2, kTelescope2At, "telescope2"}};
    // Each telescope is judged by its own state, so capturing one does not keep the other from
    // being made.
    for (const auto& one : telescopes) {
        if (one.state != 0) continue;  // captured: never made again until the progress is reset
        Enable(one.button, true, ColourSet(1), one.name);
        if (Needs(telescope, "telescope")) {
            // StandardTelescopeScript looks this name up to find its target number and parking
            // place, so it must match an entry there.
            GetScene().Create(telescope, {one.at.x, one.at.y, 0}).SetName(one.name);
        }
    }
}

void StandardSatelliteControl::MiniStation() {
    const int state = StaticsnVariables::ministationstateint;
    // Above 100 nothing is touched, at exactly 100 the button is disabled, and below 100 the
    // ministation is offered. A partly salvaged one, say at 40, therefore still comes out.
    if (state > kMinistationSalvaged) return;
    if (state == kMinistationSalvaged) {
        Enable(x, false, ColourSet(1), "x");
        return;
    }
    Enable(x, true, ColourSet(1), "x");
    // Made once the scene supplies it (the ministation is built by a piece of its own).
    if (ministation) {
        GetScene().Create(ministation, {kMinistationAt.x, kMinistationAt.y, 0}, kMinistationAngle);
    }
}

void StandardSatelliteControl::Syslog() {
    Log().MissionControlUpdate("Satellite acquired on radar");
}

// The callback captures nothing and reads only class statics, so the dump needs no live
// controller.
void StandardSatelliteControl::RegisterStateDump() {
    StateDump::Register("StandardSatelliteControl",
                        [](StateWriter& out) { classValues.Write(out); });
}

}  // namespace oy
