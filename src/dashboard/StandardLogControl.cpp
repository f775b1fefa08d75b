/*
 * The whole log is one string: the channel operations append to it through UpdateLog, and OnFrame
 * copies it to the label, so lines added between two ticks appear together. OnStart sets the
 * counter and then runs the first self-test step directly; each later step is a delayed call that
 * uses the same counter. The second label is independent of the text and is only made transparent
 * or opaque.
 */
#include "dashboard/StandardLogControl.hpp"

#include <algorithm>

#include "platform/LogEcho.hpp"

namespace oy {

namespace {
constexpr std::string_view kLineEnd = "\n\r";
constexpr std::string_view kInitialised = "Initialised \n\r";
constexpr std::string_view kArchived = "Archived \n\r";
}  // namespace

void StandardLogControl::OnStart() {
    SetSyslogAlpha(0);
    syslogvisibleint = 1;
    syslogvisible = true;
    counter = 1;
    InitialTextAnime();
}

void StandardLogControl::OnFrame() {
    // Without its label the log keeps its text but shows nothing.
    if (TextLabel* label = Need(logmain, "logmain")) label->SetText(logstring);
}

void StandardLogControl::LanderUpdate(std::string_view message) {
    UpdateLog("Lander# ", message);
}
void StandardLogControl::CommandModUpdate(std::string_view message) {
    UpdateLog("CommandMod# ", message);
}
void StandardLogControl::RocketUpdate(std::string_view message) {
    UpdateLog("Rocket# ", message);
}
void StandardLogControl::StationDroneUpdate(std::string_view message) {
    UpdateLog("StationDrone# ", message);
}
void StandardLogControl::RecoveryUpdate(std::string_view message) {
    UpdateLog("RecoveryTeam# ", message);
}
void StandardLogControl::LaunchPadUpdate(std::string_view message) {
    UpdateLog("LaunchControl# ", message);
}
void StandardLogControl::MissionControlUpdate(std::string_view message) {
    UpdateLog("MissionControl# ", message);
}

// The header and 19 messages hold 20 line feeds, which count as 21 pieces. The next message
// therefore replaces the text with the "Archived" header and becomes its first line.
void StandardLogControl::UpdateLog(std::string_view prefix, std::string_view message) {
    // The text split at line feeds gives one piece more than it has line feeds; the test is
    // made before the append, so the text never holds more than 20 line feeds.
    const auto pieces = std::count(logstring.begin(), logstring.end(), '\n') + 1;
    if (pieces > kMaxPieces) logstring = kArchived;

    // Built apart from the log text so that the echo gets the line without the line feed and
    // carriage return.
    std::string line;
    line.reserve(prefix.size() + message.size());
    line.append(prefix).append(message);
    logstring.append(line).append(kLineEnd);
    LogEcho::Line(line);
}

void StandardLogControl::InitialTextAnime() {
    switch (counter) {
        case 1:
            // Assigns where the later steps append, so text logged before the start step is
            // dropped.
            logstring = kInitialised;
            break;
        case 2:
            LanderUpdate("Lander Controls Test OK");
            break;
        case 3:
            CommandModUpdate("CommandMod Controls Test OK");
            break;
        case 4:
            RocketUpdate("Rocket Controls Text OK");
            break;
        case 5:
            StationDroneUpdate("StationDrone Comms Link OK");
            break;
        case 6:
            RecoveryUpdate("Recovery Team Comms OK");
            break;
        case 7:
            LaunchPadUpdate("LaunchPad Team Comms OK");
            break;
        case 8:
            LanderUpdate("Lander Controls Test OK");
            break;
        default:
            // Returning before the Schedule call is what stops the chain. The counter reaches 9
            // after the eighth line, which comes about 1.4 seconds after the start.
            return;  // the self-test is over
    }
    ++counter;
    Schedule("InitialTextAnime", kAnimationStep, &StandardLogControl::InitialTextAnime);
}

void StandardLogControl::Syslog() {
    // Both fields hold true and 1 while the label is hidden, the reverse of what their names
    // suggest. OnStart leaves them that way with alpha 0, so the first press shows the label. They
    // are written together and must stay in step.
    if (syslogvisible || syslogvisibleint != 0) {
        SetSyslogAlpha(1);
        syslogvisible = false;
        syslogvisibleint = 0;
    } else {
        SetSyslogAlpha(0);
        syslogvisible = true;
        syslogvisibleint = 1;
    }
}

// Hiding works through alpha alone; the label itself is neither deactivated nor emptied.
void StandardLogControl::SetSyslogAlpha(float alpha) {
    if (TextLabel* label = Need(syslogtext, "syslogtext")) {
        label->SetColor(kLabelGreen.WithAlpha(alpha));
    }
}

}  // namespace oy
