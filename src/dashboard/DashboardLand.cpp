/*
 * Every frame tick runs one fixed order: the height band, the button state, then either the lock
 * or the offer. The blackboard's panel flag carries the offer from one tick to the next, because
 * the button is updated before OfferWhenFallingFast sets the flag; an offer therefore reaches the
 * button a tick later. ParachuteEnabled raises the flag that switches OnFrame from offering to
 * locking and leaves the end of the flight to the delayed EndLevel.
 */
#include "dashboard/DashboardLand.hpp"

#include "platform/ui/Button.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// The eight flight buttons the parachute locks, with their field names for the missing-part report.
struct FlightButton {
    Ref<Button> DashboardLand::*field;
    const char* name;
};
constexpr FlightButton kFlightButtons[] = {
    {&DashboardLand::left, "left"},     {&DashboardLand::right, "right"},
    {&DashboardLand::up, "up"},         {&DashboardLand::down, "down"},
    {&DashboardLand::tright, "tright"}, {&DashboardLand::tleft, "tleft"},
    {&DashboardLand::mainup, "mainup"}, {&DashboardLand::maindown, "maindown"},
};

}  // namespace

void DashboardLand::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

bool DashboardLand::InBand(float height) {
    return height > kBandBottom && height < kBandTop;
}

void DashboardLand::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // Only the button is switched off here. The panel flag keeps its value, so an offer still
    // standing shows again when the drone re-enters the band.
    if (!InBand(S::cmdmody)) {
        SetInteractable(parabutton, false, "parabutton");
        return;
    }
    SetInteractable(parabutton, board->parachutepanel, "parabutton");
    if (board->parachuteenable) {
        LockFlightControls(*board);
        return;
    }
    OfferWhenFallingFast(*board);
}

// Repeated on every tick in the band, so a throttle or thrust set elsewhere is zeroed again on the
// next one. Nothing in this class unlocks the buttons.
void DashboardLand::LockFlightControls(StaticsnVariables& board) {
    board.parachutepanel = false;
    for (const FlightButton& button : kFlightButtons) {
        SetInteractable(this->*button.field, false, button.name);
    }
    S::mainenginethrustlevel = 0;
    S::mainenginelevelindicator = 0;
    board.ClearNavigationThrust();
}

void DashboardLand::OfferWhenFallingFast(StaticsnVariables& board) {
    // The offer latches: slowing down afterwards does not withdraw it. A velocity of -2.5 gets it,
    // exactly -2 does not.
    if (InBand(OwnTransform().Position().y) && !board.payloadbool &&
        S::cmdmodyvelocity < kOfferSpeed) {
        board.parachutepanel = true;
    }
    // Not while a helicopter is bringing the drone in, nor while the controls are locked.
    if (board.recovery || board.recovery2) board.parachutepanel = false;
    if (board.allbuttondisabled) board.parachutepanel = false;
}

void DashboardLand::ParachuteEnabled() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    board->parachutepanel = false;
    S::mainenginethrustlevel = 0;
    board->ClearNavigationThrust();
    board->parachuteenable = true;
    Schedule("EndLevel", kEndDelay, &DashboardLand::EndLevel);
}

void DashboardLand::EndLevel() {
    StandardSignalControl::signalstrength = 0;
}

}  // namespace oy
