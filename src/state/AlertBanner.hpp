#pragma once
// The alert banner as the scripts that raise it see it: one line on the dashboard that says all
// is well or names the current trouble. The dashboard's DashboardAlerts is the one banner of a
// game scene; other scripts reach it through this interface (see GameScript), so that new
// subsystems do not depend on the dashboard.

#include "platform/Script.hpp"

namespace oy {

class AlertBanner : public Script {
  public:
    virtual void Nominal() = 0;
    virtual void ProximityAlert() = 0;
    virtual void AbortAlert() = 0;
    virtual void SignalAlert() = 0;
    virtual void RefuelAlert() = 0;
    virtual void StressAlert() = 0;
    virtual void DamageAlert() = 0;
};

}  // namespace oy
