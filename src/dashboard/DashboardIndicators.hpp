#pragma once
// The navigation indicators of the dashboard: the read-outs of the vehicle being flown (its
// horizontal and vertical speed, its horizontal and vertical distance to the selected target,
// the mission clock, fuel and damage bars, the main engine level), the selection of one of the
// sixteen navigation targets (target numbers, state/TargetNumbers.hpp) and the thruster panel,
// whose two sliders set the power of every flight model's rotation and navigation thrusters.
//
// Which vehicle the read-outs describe follows the blackboard's `camerafocus`: the drone, the
// rocket or the lander; on the launch pad view the speeds read 0 and the last position is kept.
// Speeds and distances are shown as absolute values in world units (per second), coloured by
// their sign: green for 0 and positive, red for negative, the other way round while the lander is
// in focus. Speeds are cut to whole numbers, distances rounded.
//
// One per game scene; other scripts find it once as the scene's only DashboardIndicators.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/render/Color.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class ClassValues;
class DashboardLaunch;
class Slider;
class StaticsnVariables;
class TextLabel;

class DashboardIndicators : public GameScript {
  public:
    // The thruster panel's two power sliders, shared by every flight model: multipliers of the
    // rotation thrust and of the navigation (sideways) thrust. Full power (1) until the first frame
    // tick copies the sliders.
    static inline float rotatelevelcontrol = 1;
    static inline float navlevelcontrol = 1;
    static const ClassValues classValues;

    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};

    Ref<DashboardLaunch> dashboardlaunch;  // found on creation
    // Scene-supplied read-outs.
    Ref<TextLabel> missionclocktext;
    Ref<TextLabel> horizontaltotargettext;
    Ref<TextLabel> verticaltotargettext;
    Ref<TextLabel> horizontalspeedtext;
    Ref<TextLabel> verticalspeedtext;
    Ref<TextLabel> mainengineindicator;
    Ref<Slider> fuelstage1slider;
    Ref<Slider> fuelstage2slider;
    Ref<Slider> mainenginestage3slider;
    Ref<Slider> navigationalslider;
    Ref<Slider> damage;
    float missiontime = 0;  // seconds since the scene loaded
    // The fixed targets, found by name on start.
    ObjectHandle spacetarget, moontarget, earthtarget, earthtarget2;
    float targetx = 0, targety = 0;
    float xtoplayer = 0, ytoplayer = 0;
    float playerx = 0, playery = 0;
    // One highlight per target button (scene-supplied); exactly one shows after a selection.
    ObjectHandle highlight1, highlight2, highlight3, highlight4, highlight5;
    ObjectHandle highlight6, highlight7, highlight8, highlight9, highlight10;
    ObjectHandle moonhighlight, earthhighlight, spacehighlight;
    ObjectHandle telescope1highlight, telescope2highlight, ministationhighlight;
    float velocityx = 0, velocityy = 0;
    float vx = 0, vy = 0;
    // The thruster panel and its two power sliders (scene-supplied).
    ObjectHandle thrusterpanel;
    int thrusterpanelint = 0;  // 1 while the thruster panel is shown
    Ref<Slider> rotatelevels;
    Ref<Slider> navlevels;
    // Set by the launch panel when a launch is aborted (DashboardLaunch::AbortLaunch); it stays
    // set for the life of the scene and moves the Earth target to "EarthTarget2".
    bool aborttext = false;
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Ref<AudioSource> beep;                     // scene-supplied: selections and the panel toggle

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Target buttons: select a target by its number, show its highlight alone, beep and report
    // the choice on the log's mission-control channel.
    void EarthTarget();
    void MoonTarget();
    void SpaceTarget();
    void Sat1Target();
    void Sat2Target();
    void Sat3Target();
    void Sat4Target();
    void Sat5Target();
    void Sat6Target();
    void Sat7Target();
    void Sat8Target();
    void Sat9Target();
    void Sat10Target();
    void Tel1Target();
    void Tel2Target();
    void MiniStationTarget();

    // The thruster-panel button: opens the panel when closed and closes it when open; does
    // nothing while the mission menu panel is open.
    void ThrusterPanel();
    // Closes the thruster panel (the mission board does when its menu panel opens).
    void AllPanelOff();

    // The colour of a signed read-out under a camera focus.
    static Color SignColour(float value, int camerafocus);

    // Registers the "DashboardIndicators" section of --dump-state (call once at start): the
    // class-wide power values and, while a game scene is loaded, what its read-outs show (each
    // text with its colour, "red" or "green"), the target number and position.
    static void RegisterStateDump();

  private:
    void Select(int number);
    void ReadVehicle(const StaticsnVariables* board);
    void UpdateTarget(const StaticsnVariables* board);
    void PositionOf(const ObjectHandle& target, std::string_view what);
    void ShowSigned(const Ref<TextLabel>& text, std::string_view what, float value, int focus,
                    bool rounded);
};

}  // namespace oy
