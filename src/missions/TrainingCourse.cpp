/*
 * Runs the course from two callbacks: the physics step changes the state and the frame tick writes
 * it to the course card. Each physics step fetches the next ring, starts or adds to the clock,
 * then either moves on to the following ring or, at the last one, times the hold and finishes.
 * Everything hangs on `nextring` and `finished`, so these must be set before the rings are drawn
 * or the next ring is looked up.
 */
#include "missions/TrainingCourse.hpp"

#include <cmath>
#include <cstdio>

#include "missions/TrainingRing.hpp"
#include "platform/ClassValues.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

const ClassValues TrainingCourse::classValues{"TrainingCourse", {{"besttime", &besttime}}};

namespace {

void SetText(TextLabel* label, std::string_view text) {
    if (label) label->SetText(text);
}

float DroneSpeed() {
    return std::hypot(StaticsnVariables::cmdmodxvelocity, StaticsnVariables::cmdmodyvelocity);
}

}  // namespace

// For example, 83.46 s becomes 835 tenths: 835 / 600 gives 1 minute, 83 % 60 gives 23 seconds and
// 835 % 10 gives 5, so "1:23.5".
std::string TrainingCourse::FormatTime(float seconds) {
    // Tenths, rounded once, so 59.96 s reads 1:00.0 and not 0:60.0.
    const long tenths = std::lround(static_cast<double>(seconds) * 10);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, (tenths / 10) % 60,
                  tenths % 10);
    return text;
}

void TrainingCourse::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void TrainingCourse::OnStart() {
    // The run's state is reset before the calls below read it. `besttime` is left alone, so it
    // carries over to the next run.
    nextring = 0;
    runtime = 0;
    holdtime = 0;
    running = false;
    finished = false;
    Show(finishcard, false, "finishcard");
    if (TrainingRing* first = Need(NextRing(), "rings")) first->Arm();
    ShowRings();
    ShowCard();
    Log().MissionControlUpdate("Training course: fly through the " + std::to_string(rings.size()) +
                               " rings in order");
}

// Null also for an empty list, so callers test the result before use.
TrainingRing* TrainingCourse::NextRing() const {
    if (finished || nextring < 0 || nextring >= static_cast<int>(rings.size())) return nullptr;
    return rings[static_cast<std::size_t>(nextring)].Get();
}

void TrainingCourse::OnPhysics() {
    if (finished) return;
    TrainingRing* ring = Need(NextRing(), "rings");
    if (!ring) return;
    const float speed = DroneSpeed();
    // The step in which the drone starts to move already counts towards the clock, which then runs
    // on even if the drone stops.
    if (!running && speed > kStartSpeed) running = true;
    if (running) runtime += PhysicsDelta();

    if (!IsLastRing()) {
        if (ring->WasEntered()) Advance();
        return;
    }
    // The stop: inside and slow, without a break, for the whole hold.
    if (ring->IsOccupied() && speed < kStopSpeed) {
        holdtime += PhysicsDelta();
        if (holdtime >= kHoldSeconds) Finish();
    } else {
        // One step outside the ring or at `kStopSpeed` or faster loses the whole hold: after 1.9 s
        // it starts again from zero.
        holdtime = 0;
    }
}

void TrainingCourse::Advance() {
    // Raised first, so the log gives the passed ring's number counted from one: index 0 becomes
    // "Ring 1 passed".
    ++nextring;
    Log().MissionControlUpdate("Ring " + std::to_string(nextring) + " passed");
    if (TrainingRing* ring = NextRing()) ring->Arm();
    ShowRings();
}

void TrainingCourse::Finish() {
    // Set before ShowRings, which then draws the last ring as passed too and leaves the marker
    // where it is.
    finished = true;
    running = false;
    // Decided before `besttime` is overwritten, as the card text below still needs the answer. An
    // equal time is not a new best.
    const bool best = besttime <= 0 || runtime < besttime;
    if (best) besttime = runtime;
    ShowRings();
    Show(finishcard, true, "finishcard");
    SetText(Need(finishtimetext, "finishtimetext"), "TIME  " + FormatTime(runtime));
    SetText(Need(finishbesttext, "finishbesttext"),
            best ? std::string("NEW BEST TIME") : "BEST  " + FormatTime(besttime));
    Log().MissionControlUpdate("Training course complete in " + FormatTime(runtime));
    // The drone's controls go quiet behind the card.
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->allbuttondisabled = true;
    }
}

void TrainingCourse::ShowRings() {
    for (std::size_t n = 0; n < rings.size(); ++n) {
        TrainingRing* ring = rings[n].Get();
        if (!ring) continue;
        const int index = static_cast<int>(n);
        // With `nextring` at 2 of five rings, indices 0 and 1 are passed, 2 is next, and 3 and 4
        // are ahead.
        if (!finished && index == nextring) {
            ring->ShowAs(TrainingRing::Look::Next);
        } else if (finished || index < nextring) {
            ring->ShowAs(TrainingRing::Look::Passed);
        } else {
            ring->ShowAs(TrainingRing::Look::Ahead);
        }
    }
    if (const TrainingRing* ring = NextRing()) {
        if (SceneObject* marker = Need(nexttarget, "nexttarget")) {
            marker->transform.SetPosition(ring->Owner().transform.Position());
        }
    }
}

void TrainingCourse::OnFrame() {
    ShowCard();
}

void TrainingCourse::ShowCard() {
    SetText(Need(timetext, "timetext"), FormatTime(runtime));
    SetText(Need(besttext, "besttext"),
            besttime > 0 ? "BEST  " + FormatTime(besttime) : std::string("BEST  \xe2\x80\x94"));
    const int count = static_cast<int>(rings.size());
    if (finished) {
        SetText(Need(progresstext, "progresstext"), "COURSE COMPLETE");
        SetText(Need(hinttext, "hinttext"), "");
        return;
    }
    SetText(Need(progresstext, "progresstext"),
            "RING " + std::to_string(nextring + 1) + " OF " + std::to_string(count));
    const TrainingRing* ring = NextRing();
    if (!ring) return;
    // A broken hold zeroes `holdtime`, which brings the ring's own hint back.
    if (IsLastRing() && holdtime > 0) {
        char held[48];
        std::snprintf(held, sizeof held, "Holding still\xe2\x80\xa6 %.1f of %.0f s",
                      static_cast<double>(holdtime), static_cast<double>(kHoldSeconds));
        SetText(Need(hinttext, "hinttext"), held);
    } else {
        SetText(Need(hinttext, "hinttext"), ring->hint);
    }
}

}  // namespace oy
