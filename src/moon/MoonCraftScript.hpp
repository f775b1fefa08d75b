#pragma once
// What the moon vehicle's and the lander's damage scripts share. A hit lowers the blackboard's
// `damageindicator` (10 intact) by its points, writes its line on the Lander channel of the
// system log and plays the impact sound at the craft. The craft's damage markers show one more
// marker per point lost (all nine at 1 point or less), and its power is 10 % per point; the
// power report is "DAMAGE!! power reduced to N%". Contacts are judged gentle inside the velocity
// window: the published `landerxvelocity` and `landeryvelocity` both within -1 to 1.

#include <array>
#include <string_view>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class StaticsnVariables;

class MoonCraftScript : public GameScript {
  public:
    static constexpr int kMarkers = 9;
    static constexpr int kIntact = 10;  // the condition of an undamaged craft
    using Markers = std::array<ObjectHandle, kMarkers>;

    Ref<AudioSource> boink;                    // the impact sound (template-supplied)
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    static constexpr float kBoinkVolume = 0.15f;
    static constexpr float kWindow = 1;  // the gentle speed, either way, bounds included
    static constexpr int kMajor = 5;     // a gentle knock against anything but the surface
    static constexpr int kCatastrophic = 10;
    static constexpr const char* kMajorLine = "Major damage detected";
    static constexpr const char* kCatastrophicLine = "Catastrophic damage detected";
    static constexpr const char* kDamageLine = "Damage detected";

    void OnCreate() override;

  protected:
    static bool InsideWindow();
    // The markers shown at condition `d` (at most kIntact): one per point lost, all at 1 or less.
    static int MarkersFor(int d);
    // The blackboard, or null (reported once) in a scene without it.
    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }
    // The vehicle's triggers: tagged "Player" while docked (the flown craft), "Track" otherwise.
    void TagByDocking();
    // Subtracts `points`, writes `line` on the Lander channel, plays the impact sound here.
    void Hit(int points, std::string_view line);
    // Shows the markers for condition `d` and sets `power`: false (nothing to report) when the
    // craft is intact (10: every marker hidden) or above intact (nothing changes).
    bool ShowMarkers(const Markers& markers, int& power, int d);
    // Writes the power report when the camera follows the moon craft and it is damaged.
    bool ReportPower(int power, int d);
};

}  // namespace oy
