/*
 * Flashes the mission board's buttons once for each new build stage, by comparing the current
 * stage with the one last cued when the scene starts.
 */
#include "missions/MissionBriefingCue.hpp"

#include "missions/StandardTaskScript.hpp"
#include "platform/ClassValues.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues MissionBriefingCue::classValues{"MissionBriefingCue",
                                                  {{"cuedstage", &cuedstage}}};

void MissionBriefingCue::OnCreate() {
    standardtaskscript = FindScript<StandardTaskScript>();
}

void MissionBriefingCue::OnStart() {
    // The briefings belong to the game scene; training has none to cue.
    if (SceneName() != scene::kGame || StaticsnVariables::buildstation == cuedstage) return;
    StandardTaskScript* board = Need(standardtaskscript, "StandardTaskScript");
    if (!board) return;
    // Recorded only after the board was found, so a start without it leaves the stage uncued.
    cuedstage = StaticsnVariables::buildstation;
    board->FlashingButton();
}

}  // namespace oy
