#include "missions/StandardTaskScript.hpp"

#include "launch/CameraScript.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/SystemLog.hpp"

namespace oy {

const ClassValues StandardTaskScript::classValues{"StandardTaskScript",
                                                  {{"mainmenupanel", &mainmenupanel}}};

void StandardTaskScript::OnCreate() {
    GameScript::OnCreate();
    camerascript = FindScript<CameraScript>();
}

void StandardTaskScript::OnStart() {
    // Every scene starts with the menu panel closed.
    mainmenupanel = false;
}

void StandardTaskScript::EnableRadar() {
    if (mainmenupanel) {
        DebugLog::Write("here");
        return;
    }
    Play(beep, "beep");
    Log().MissionControlUpdate("Radard on/off toggle switch");
    const bool open = radartoggle == 0;
    Show(largeradar, open, "largeradar");
    Show(radarpanel, open, "radarpanel");
    radartoggle = open ? 1 : 0;
    if (open) {
        if (CameraScript* camera = Need(camerascript, "CameraScript")) camera->TwoButton();
    }
}

}  // namespace oy
