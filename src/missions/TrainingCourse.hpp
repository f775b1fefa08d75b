#pragma once
// The training course: rings flown through in a fixed order, a clock, and the finish. The next
// ring is drawn bright and the others dimmed; a ring counts only while it is the next one. The
// last ring is the stop: the drone must hold still in it (under kStopSpeed) for kHoldSeconds.
// The clock starts when the drone first moves and stops at the finish; the best time of the
// session is kept in memory only (class-wide `besttime`), never in the settings store.
//
// The course card shows the ring count, the clock, the best time and what the next ring
// teaches; the finish card the time of the run and the best. The marker "SpaceTarget" is moved
// onto the next ring, so the dashboard's distance read-outs measure to it.
//
// The drone's speed is read from the blackboard's telemetry (cmdmodxvelocity, cmdmodyvelocity),
// which the drone publishes. Times in seconds, speeds in world units per second.

#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class ClassValues;
class StaticsnVariables;
class TextLabel;
class TrainingRing;

class TrainingCourse : public GameScript {
  public:
    // ---- Class-wide values --------------------------------------------------------------------
    static const ClassValues classValues;
    static inline float besttime = 0;  // the session's best run; 0 before the first finish

    // ---- Scene parts --------------------------------------------------------------------------
    std::vector<Ref<TrainingRing>> rings;      // in flying order; the last one is the stop
    ObjectHandle nexttarget;                   // "SpaceTarget", kept on the next ring
    Ref<TextLabel> progresstext;               // course card: "RING 2 OF 5"
    Ref<TextLabel> timetext;                   // course card: the clock
    Ref<TextLabel> besttext;                   // course card: the best time
    Ref<TextLabel> hinttext;                   // course card: what the next ring teaches
    ObjectHandle finishcard;                   // shown at the finish
    Ref<TextLabel> finishtimetext;             // finish card: the run's time
    Ref<TextLabel> finishbesttext;             // finish card: the best time, or that this is it
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    // ---- State --------------------------------------------------------------------------------
    int nextring = 0;      // index of the ring to fly through next
    float runtime = 0;     // the clock
    float holdtime = 0;    // how long the drone has held still in the last ring
    bool running = false;  // the clock runs
    bool finished = false;

    static constexpr float kHoldSeconds = 2;
    static constexpr float kStopSpeed = 1;
    // The drone counts as moving (and the clock starts) above this speed.
    static constexpr float kStartSpeed = 0.05f;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;
    void OnFrame() override;

    // The ring to fly through next, or null once the course is finished.
    TrainingRing* NextRing() const;
    bool IsFinished() const { return finished; }

    // "0:07.4": minutes, seconds to a tenth.
    static std::string FormatTime(float seconds);

  private:
    void Advance();
    void Finish();
    void ShowRings();
    void ShowCard();
    bool IsLastRing() const { return nextring + 1 == static_cast<int>(rings.size()); }
};

}  // namespace oy
