#pragma once
// The alert banner: one line of spaced capitals on the dashboard that says all is well
// ("N O M I N A L") or names the current trouble (abort, signal, refuel, stress, damage,
// proximity), coloured by how bad it is, with a warning sound. The banner keeps whatever was set
// last until something else sets it; there is no queue.
//
// Nominal shows the damage banner instead while the vehicle is damaged (`damageindicator` below
// 10). The damage banner is graded by condition: 8-9 green, 5-7 cyan, 3-4 yellow, below 3 red,
// and is not shown on or near the ground (camera height 20 or below). The abort alarm sounds at
// most once per scene.
//
// During the launch countdown the banner shows the whole seconds left, then "L a u n c h !"
// in the last 0.2 s, keeping the colour last set; the first tick after the countdown (and the
// first tick of the scene) resets it to nominal.
//
// Colours are red, green, blue, alpha from 0 to 1. One banner per game scene; other scripts find
// it once as the scene's only AlertBanner (GameScript).

#include "platform/Handle.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AlertBanner.hpp"

namespace oy {

class DashboardIndicators;
class DashboardLaunch;
class StaticsnVariables;

class DashboardAlerts : public AlertBanner {
  public:
    // Scene-supplied and found references, and the banner's state.
    Ref<TextLabel> alertstext;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashboardIndicators> dashboardindicators;
    Ref<DashboardLaunch> dashboardlaunch;  // the launch panel, whose countdown the banner shows
    Ref<AudioSource> proximityaudio;
    Ref<AudioSource> alertaudio;
    int launchnominal = 0;  // 1 once the banner was reset to nominal after a countdown
    int abortint = 0;       // 1 once the abort alarm has sounded in this scene

    static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
    static constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

    void OnStart() override;
    void OnFrame() override;

    // Banners.
    void Nominal() override;
    void ProximityAlert() override;
    void AbortAlert() override;
    void SignalAlert() override;
    void RefuelAlert() override;
    void StressAlert() override;
    void DamageAlert() override;

    // The colour of the damage banner for a condition d (10 intact, lower is worse).
    static Color DamageColor(int d);

  private:
    void ShowBanner(const char* text, Color color);

    // The countdown display of a frame tick.
    void ShowCountdown(const DashboardLaunch& launch);
};

}  // namespace oy
