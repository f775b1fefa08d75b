#pragma once
// One ring of the training course: a trigger circle the drone flies through, with the picture
// that shows whether it is the next ring, one still ahead or one already flown. The ring senses
// the training drone's probe (tag "TrainingProbe") only, so a drone whose own shapes also touch
// it is counted once.
//
// The course asks each ring two things: whether the probe is inside now, and whether it came
// in since the ring was armed (an entry is kept until the next Arm, so a fast pass that enters
// and leaves between two of the course's ticks still counts).

#include <string>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/render/Color.hpp"

namespace oy {

class Sprite;

class TrainingRing : public Script {
  public:
    // How the ring is drawn: the one to fly through next, one later in the course, one flown.
    enum class Look { Next, Ahead, Passed };

    Ref<Sprite> picture;  // (scene) the hoop, tinted by its look
    std::string hint;     // (scene) what this ring teaches, shown while it is the next one

    void OnTriggerContact(SceneObject& other) override;
    void OnTriggerLeave(SceneObject& other) override;

    bool IsOccupied() const { return occupants_ > 0; }
    // Forgets earlier entries; the probe already inside counts as entered.
    void Arm() { entered_ = IsOccupied(); }
    bool WasEntered() const { return entered_; }

    void ShowAs(Look look);
    Look Shown() const { return look_; }

    // The tints of the three looks (multiplied with the hoop's white picture).
    static constexpr Color kNextColor = Color::Hex(0xffb347);
    static constexpr Color kAheadColor = Color::Hex(0x7f9cc4, 0.35f);
    static constexpr Color kPassedColor = Color::Hex(0x3fd17a, 0.45f);

  private:
    int occupants_ = 0;  // probe shapes touching the ring
    bool entered_ = false;
    Look look_ = Look::Ahead;
};

}  // namespace oy
