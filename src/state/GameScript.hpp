#pragma once
// A script of a game scene that tells the player things: it writes to the scene's system log
// and raises its alert banner through src/state's interfaces, never through the dashboard's
// classes. Both are found once, on creation (a script with a creation step of its own calls
// GameScript::OnCreate() first), or at their first use when that was skipped.
//
// Log() and Alert() are null-safe: in a scene without a log or a banner they give a stand-in
// that drops the line or the banner, and the missing part is reported once ("no system log",
// "no alert banner"), as Script::Need reports.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AlertBanner;
class SystemLog;

class GameScript : public Script {
  public:
    // Found on creation.
    Ref<SystemLog> syslog;
    Ref<AlertBanner> dashboardalerts;

    void OnCreate() override;

  protected:
    // Log().RocketUpdate("Main engine start"); Alert().AbortAlert();
    SystemLog& Log();
    AlertBanner& Alert();

  private:
    void FindLogAndBanner();

    bool searched_ = false;
};

}  // namespace oy
