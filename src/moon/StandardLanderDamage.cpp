/*
 * Keeps markers and power in step with the shared condition points and spreads each report over
 * two frames, the first setting the due flags and the next making it.
 */
#include "moon/StandardLanderDamage.hpp"

#include <string>

#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardLanderDamage::OnCreate() {
    MoonCraftScript::OnCreate();
    for (std::size_t i = 0; i < damage.size(); ++i) {
        Show(damage[i], false, "damage" + std::to_string(i + 1));
    }
}

void StandardLanderDamage::OnFrame() {
    const int d = S::damageindicator;
    if (syslogdamage && syslogdamageint == 1) {
        int1 = 1;
        if (int2 == 1) {
            ++counter;
            Report(d);
            // Overrides the 1 that Report may just have set; the else branch arms the latch again.
            int2 = 0;
        }
    } else {
        int1 = 0;
        int2 = 1;
    }
    if (!ShowMarkers(damage, damagepower, d)) return;
    // At 9 points one marker matches the starting counter of 1.
    if (counter == MarkersFor(d)) {
        syslogdamage = true;
        syslogdamageint = 1;
    }
}

void StandardLanderDamage::Report(int d) {
    if (!ReportPower(damagepower, d)) return;
    syslogdamage = false;
    syslogdamageint = 0;
    int1 = 0;
    int2 = 1;
}

}  // namespace oy
