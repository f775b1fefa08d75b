#pragma once
// What makes the mission board's two buttons flash: when the game scene starts at a build stage
// the player has not been cued for yet in this run (the first start, and the start after every
// delivery that advanced the stage), it calls the board's FlashingButton, so the player's eye
// goes to the briefing of the next step. It starts after the board, whose start stops any
// flashing. The stage last cued is class-wide, so it survives the
// scene reloads of one run of the game; it is not stored, so a new run cues once again.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class ClassValues;
class StandardTaskScript;

class MissionBriefingCue : public Script {
  public:
    // The build stage last cued; below every real stage until the first cue.
    static inline int cuedstage = -1000;
    static const ClassValues classValues;

    Ref<StandardTaskScript> standardtaskscript;  // found on creation

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace oy
