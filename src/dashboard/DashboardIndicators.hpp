#pragma once
// The navigation indicators of the dashboard: the `aborttext` flag that marks an aborted launch,
// the creation step that puts the blackboard's `damageindicator` at 10 (intact), and the four
// fuel gauges (rocket stages 1 and 2, the drone's main engine and thrusters), whose ranges are
// the full tanks and which show the blackboard's fuel every frame. The speed and distance
// read-outs, target selection, thruster panel, damage bar, mission clock and artificial horizon
// are not built yet: the drone's flight brings them.
//
// One per game scene; other scripts find it once as the scene's only DashboardIndicators.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class ClassValues;
class Slider;

class DashboardIndicators : public Script {
  public:
    // The thruster panel's two power sliders, shared by every flight model: multipliers of the
    // rotation thrust and of the navigation (sideways) thrust. Full power (1) until the first frame
    // tick copies the sliders.
    static inline float rotatelevelcontrol = 1;
    static inline float navlevelcontrol = 1;
    static const ClassValues classValues;

    // Scene-supplied fuel gauges.
    Ref<Slider> fuelstage1slider;
    Ref<Slider> fuelstage2slider;
    Ref<Slider> mainenginestage3slider;
    Ref<Slider> navigationalslider;
    // Set by the launch panel when a launch is aborted (DashboardLaunch::AbortLaunch); it stays
    // set for the life of the scene.
    bool aborttext = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace oy
