#pragma once
// The dashboard's landing panel. Every frame tick, while the drone is between heights 100 and
// 800, it offers the parachute button to a drone without payload that falls faster than 2 units
// a second (unless a recovery is under way or the controls are locked), and once the parachute is
// out it keeps the eight flight buttons locked, the throttle at 0 and the thrusters off. Outside
// that band the parachute button is never available. ParachuteEnabled, the button's operation,
// deploys the parachute and ends the flight 8 seconds later by cutting the signal, which the
// signal control turns into the loss-of-signal reset.
//
// Heights are world units, speeds units per second. The offer also tests the height of the
// panel's own object: the scene puts it where the camera looks, so it stands with the drone.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Button;
class StaticsnVariables;

class DashboardLand : public Script {
  public:
    // Scene-supplied: the flight buttons of the dashboard panel.
    Ref<Button> left;
    Ref<Button> right;
    Ref<Button> up;
    Ref<Button> down;
    Ref<Button> tright;
    Ref<Button> tleft;
    Ref<Button> mainup;
    Ref<Button> maindown;
    Ref<Button> parabutton;                    // scene-supplied: the parachute button
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    static constexpr float kBandBottom = 100;  // the band, both bounds excluded
    static constexpr float kBandTop = 800;
    static constexpr float kOfferSpeed = -2;  // falling faster than this gets the offer
    static constexpr double kEndDelay = 8;    // seconds from deployment to the signal cut

    void OnCreate() override;
    void OnFrame() override;

    // The parachute button: the canopy comes out and the flight ends 8 seconds later.
    void ParachuteEnabled();
    // Cuts the signal (a delayed call of ParachuteEnabled).
    void EndLevel();

  private:
    static bool InBand(float height);
    void LockFlightControls(StaticsnVariables& board);
    void OfferWhenFallingFast(StaticsnVariables& board);
};

}  // namespace oy
