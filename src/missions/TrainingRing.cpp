/*
 * Counts the probe's contacts with the ring and remembers that an entry happened, while ShowAs
 * separately records and paints the look.
 */
#include "missions/TrainingRing.hpp"

#include "platform/render/Sprite.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void TrainingRing::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kTrainingProbe)) return;
    ++occupants_;
    entered_ = true;
}

void TrainingRing::OnTriggerLeave(SceneObject& other) {
    // A leave without a counted contact is ignored: at -1, the next contact would only bring the
    // count to 0 and IsOccupied would stay false.
    if (!other.CompareTag(tag::kTrainingProbe) || occupants_ == 0) return;
    --occupants_;
}

void TrainingRing::ShowAs(Look look) {
    // Stored before the picture check, so Shown is right even without a hoop.
    look_ = look;
    Sprite* hoop = Need(picture, "picture");
    if (!hoop) return;
    switch (look) {
        case Look::Next:
            hoop->SetColor(kNextColor);
            break;
        case Look::Ahead:
            hoop->SetColor(kAheadColor);
            break;
        case Look::Passed:
            hoop->SetColor(kPassedColor);
            break;
    }
}

}  // namespace oy
