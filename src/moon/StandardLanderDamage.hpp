#pragma once
// The lander's damage markers and power reports, every frame from `damageindicator` (10
// intact): one more marker per point lost (all nine at 1 point or less) and 10 % power per
// point. A report ("DAMAGE!! power reduced to N%") falls due when the marker count reaches
// `counter`, and is made on the next frame, counter moving on by one, while the camera follows
// the lander. So a lander losing its points one at a time reports each; a loss of several at
// once passes `counter` and silences the reports, and so does a report due while the camera is
// elsewhere (it is dropped, its flags stay set).

#include "moon/MoonCraftScript.hpp"

namespace oy {

class StandardLanderDamage : public MoonCraftScript {
  public:
    Markers damage;             // damage1 to damage9 (template-supplied), hidden on creation
    bool syslogdamage = false;  // with syslogdamageint 1: a report is due
    int syslogdamageint = 0;
    int int1 = 0;  // one-shot latch: a due report is made once
    int int2 = 1;
    int damagepower = 100;  // power in percent
    int counter = 1;        // the marker count at which the next report falls due

    void OnCreate() override;
    void OnFrame() override;

  private:
    void Report(int d);
};

}  // namespace oy
