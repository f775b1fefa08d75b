#pragma once
// The mission task board of the dashboard. For now it holds the class-wide `mainmenupanel` flag
// (true while the mission menu panel is open; the thruster-panel button and the radar button do
// nothing then) and the small radar's button, EnableRadar, which opens and closes the large
// radar. The menu panel, the task lists, the pop-ups and the fader panel arrive later with the
// mission board.
//
// One per game scene, on the dashboard.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class CameraScript;
class ClassValues;

class StandardTaskScript : public GameScript {
  public:
    static inline bool mainmenupanel = false;
    static const ClassValues classValues;

    // Scene-supplied.
    Ref<AudioSource> beep;
    ObjectHandle largeradar;  // the large radar (StandardLargeRadar)
    ObjectHandle radarpanel;  // the card behind it
    // Found on creation: the camera controller, whose normal zoom the open radar asks for.
    Ref<CameraScript> camerascript;
    // 1 while the large radar is shown.
    int radartoggle = 0;

    void OnCreate() override;
    void OnStart() override;

    // The small radar's button: shows the large radar when it is hidden and hides it when it is
    // shown. While the menu panel is open it only notes "here" on the debug log.
    void EnableRadar();
};

}  // namespace oy
