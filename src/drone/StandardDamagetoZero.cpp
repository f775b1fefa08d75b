/*
 * Reacts to two kinds of visitor by tag, the drone and the dummy payload, through independent
 * checks that share no state.
 */
#include "drone/StandardDamagetoZero.hpp"

#include <string>

#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardDamagetoZero::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardDamagetoZero::OnTriggerContact(SceneObject& other) {
    if (other.CompareTag(tag::kPlayerDockingBox) || other.CompareTag(tag::kPlayer)) {
        StaticsnVariables::damageindicator = kRepaired;
    }
    if (other.CompareTag(tag::kDummyPayload)) {
        if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
            board->payloadmoveranime = false;
        }
        // Outside the blackboard check, so the pictures are hidden even without a blackboard.
        // Names count from 1: pictures[3] is "payload picture 4".
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            Show(pictures[i], false, "payload picture " + std::to_string(i + 1));
        }
    }
}

}  // namespace oy
