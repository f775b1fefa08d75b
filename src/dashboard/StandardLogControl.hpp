#pragma once
// The system log: the dashboard's scrolling text console. Every crew, vehicle and ground team
// reports through one of the seven channel operations; each appends one line made of the
// channel's prefix ("Rocket# ", "CommandMod# ", ...), the message unchanged and the two
// characters line feed, carriage return ("\n\r"). The first line is a header, "Initialised "
// after the start-up self-test or "Archived " once the text has restarted.
//
// The text restarts when it grows past 20 pieces (split at line feeds): at most the header and
// 19 messages are shown. Nothing is kept of the discarded lines. The whole text is put on
// `logmain` every frame tick. On start the log runs a short self-test animation, one line every
// 0.2 s. `Syslog` shows and hides a second label, `syslogtext`, starting hidden.
//
// Every appended line is also echoed to standard output when --log is on (LogEcho).
//
// One log per game scene; writers find it once as the scene's only SystemLog (GameScript).

#include <string>
#include <string_view>

#include "platform/Handle.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/SystemLog.hpp"

namespace oy {

class StandardLogControl : public SystemLog {
  public:
    // Scene-supplied, and the log's state.
    Ref<TextLabel> logmain;
    std::string logstring;
    int counter = 0;
    Ref<TextLabel> syslogtext;
    bool syslogvisible = false;
    int syslogvisibleint = 0;

    // The label colour of `syslogtext` (alpha 0 hidden, 1 shown).
    static constexpr Color kLabelGreen{0.0f, 1.0f, 0.44f, 1.0f};
    // The text restarts when it holds more than this many pieces.
    static constexpr int kMaxPieces = 20;
    // Seconds between the steps of the start-up animation.
    static constexpr double kAnimationStep = 0.2;

    void OnStart() override;
    void OnFrame() override;

    // Channels: each appends "<prefix><message>\n\r".
    void LanderUpdate(std::string_view message) override;          // "Lander# "
    void CommandModUpdate(std::string_view message) override;      // "CommandMod# "
    void RocketUpdate(std::string_view message) override;          // "Rocket# "
    void StationDroneUpdate(std::string_view message) override;    // "StationDrone# "
    void RecoveryUpdate(std::string_view message) override;        // "RecoveryTeam# "
    void LaunchPadUpdate(std::string_view message) override;       // "LaunchControl# "
    void MissionControlUpdate(std::string_view message) override;  // "MissionControl# "

    // Dashboard button: shows `syslogtext` when hidden, hides it when shown.
    void Syslog();

  private:
    // Appends one prefixed line, restarting the text first when it is full.
    void UpdateLog(std::string_view prefix, std::string_view message);
    // One step of the start-up self-test; re-schedules itself every 0.2 s until done.
    void InitialTextAnime();
    void SetSyslogAlpha(float alpha);
};

}  // namespace oy
