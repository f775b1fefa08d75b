#pragma once
// What the two recovery zones share: a trigger on a landing pad that scores the drone's landing,
// empties its tanks, stores the progress and sends the zone's helicopter out. A contact with an
// object tagged "Player" (the drone) with the gear up (`reentry` clear) is a crash: 10 condition
// points and nothing else. With the gear down it costs 10 points when the drone is tilted by
// more than 15 degrees (its angle between 15 and 345), and by its touch-down speed vy
// (`cmdmodyvelocity`, world units per second): the zone's soft and firm costs for vy >= -1 and
// -2 <= vy < -1, 10 points below -2. Then the zone's recovery flag is set, the four fuels go to
// 0, the progress is stored (the zone chooses where the junk field's state goes), the skip button
// shows and the landing lines follow on the RecoveryUpdate channel: the first landing in a scene
// writes "Landing complete, engines to zero" and, kLineGap seconds later, "Recovery helicopter
// launched"; a later landing on the same zone writes only the second line, as late.
//
// StandardRecoveryCollider (zone 1, by the pad) and StandardRecoverCollider2 (zone 2, on the
// ship) differ only by their Rules.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StaticsnVariables;

class StandardRecoveryZone : public GameScript {
  public:
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    ObjectHandle skipbutton;  // shown after a landing with the gear down
    int triggeronce = 1;      // 2 once the first landing line is written

    // Condition points a landing costs: a crash (gear up), a tilted drone, a hard touch-down.
    static constexpr int kCrash = 10;
    static constexpr int kTilted = 10;
    static constexpr int kHard = 10;
    // Tilted: the drone's angle lies strictly between these, degrees.
    static constexpr float kTiltFrom = 15;
    static constexpr float kTiltTo = 345;
    // Touch-down speed bands, world units per second: soft at or above kSoftFrom, firm from
    // kFirmFrom up to kSoftFrom, hard below kFirmFrom.
    static constexpr float kSoftFrom = -1;
    static constexpr float kFirmFrom = -2;
    // Seconds between the two landing lines.
    static constexpr double kLineGap = 0.2;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerContact(SceneObject& other) override;

  protected:
    // Where the zone stores the junk field's state among the progress.
    enum class SatDiffSaved { BeforeSelector, AfterBuildDroneSteps };
    struct Rules {
        int softCost;  // vy >= -1
        int firmCost;  // -2 <= vy < -1
        bool StaticsnVariables::*recovery;
        SatDiffSaved satdiff;
    };
    explicit StandardRecoveryZone(const Rules& rules) : rules_(rules) {}

  private:
    // The condition points a gear-down landing costs.
    int LandingCost() const;
    void SaveProgress() const;
    void Syslog();

    Rules rules_;
};

}  // namespace oy
