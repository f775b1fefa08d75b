#pragma once
// The drone's damage. Its condition is the blackboard's `damageindicator` (10 intact, 0 or less
// lost). Every frame a drone outside the playing field's heights (-20 and below, 10014 and
// above) loses 10 points; a contact with the launch track, a payload, a piece of space junk or
// the sea costs points by the other object's tag (a hard hit, faster than 3 on the track or than
// 8 sideways and 3 up or down against junk, costs 10), after which the damage marks on the
// drone's picture show the new condition and, while the camera follows the drone, the log
// reports the remaining engine power (10 % per point) and the damage banner is raised. Hits other
// than the sea then write "Damage detected" (or "Catastrophic damage detected") and play the
// impact sound at the drone.

#include <array>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class PhysicsBody;
class StaticsnVariables;

class StandardCommandModCollision : public GameScript {
  public:
    Ref<AudioSource> boink;                    // the impact sound (template-supplied)
    Ref<PhysicsBody> rb2d;                     // the drone's body, taken at start
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (the log and banner too)
    // damage1 to damage9: the marks on the drone, hidden at start, shown one more per point lost.
    std::array<ObjectHandle, 9> damage;
    int damagepower = 100;  // engine power in percent

    static constexpr float kFloor = -20;      // at or below: out of the field
    static constexpr float kCeiling = 10014;  // at or above: out of the field
    static constexpr int kOutOfBoundsDamage = 10;
    static constexpr float kTrackHardSpeed = 3;
    static constexpr float kJunkHardSideways = 8;
    static constexpr float kJunkHardUpDown = 3;
    static constexpr float kBoinkVolume = 0.15f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

  private:
    // Lowers the condition, updates the marks and reports; then writes `message` and plays
    // the impact sound unless it is null.
    void Hit(int points, const char* message);
    void ShowDamage(int condition);
};

}  // namespace oy
