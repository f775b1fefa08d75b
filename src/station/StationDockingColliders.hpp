#pragma once
// One station drone bay: the docking trigger "DockingCollider1" to "DockingCollider6" (the name
// gives the bay). A drone taken in (StationDockTrigger) is recorded in the drone state string as
// parked ("1" for this bay), the bay's dashboard button is locked and a docking event starts:
// the repair cover slides out along its local y from -0.5 to 1.17 (0.05 a frame), the drone is
// repaired 0.017 damage points a frame (about 59 frames a point) while the station's fuel supply
// refills its tanks (`stationfuelup`, StandardFuelSupply), and once both are done the markers show
// the repaired condition, the cover slides back and the space launch panel opens. A touch too
// fast also sounds `boink`.

#include "platform/Handle.hpp"
#include "station/StationDockTrigger.hpp"

namespace oy {

class AudioSource;
class Button;

class StationDockingColliders : public StationDockTrigger {
  public:
    // Scene-supplied.
    Ref<AudioSource> boink;
    Ref<Button> modulebutton;  // not usable during a docking event
    ObjectHandle fixcover;     // the repair cover
    // Repair progress in damage points, and the cover's two local y positions.
    float fixingdrone = kRepaired;
    float fixrestracted = -0.5f;
    float fixextended = 1.17f;
    bool dockingevent = false;  // from the docking until the cover is back

    static constexpr float kRepaired = 10;
    static constexpr float kRepairStep = 0.017f;  // damage points a frame
    static constexpr float kCoverStep = 0.05f;    // units a frame
    static constexpr float kBoinkVolume = 0.15f;

    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

    // The bay this trigger stands for, by its object's name (1 to 6), or 0.
    int BayNumber() const;

  protected:
    void TooFast() override;

  private:
    void Repair(SceneObject* cover);
    void Retract(SceneObject* cover);
};

}  // namespace oy
