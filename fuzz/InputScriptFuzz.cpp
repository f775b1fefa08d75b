// Fuzzes the input-script parser (--script): any bytes either parse or give one error line, a
// parsed script written back out with FormatInputEvent (as --record writes it) parses to the
// same events, and a player handing the events out frame by frame gives each exactly once.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.hpp"
#include "platform/InputScript.hpp"

namespace {

using oy::fuzz::Check;

// The same event, apart from the line it was read from; numbers compared by their bits.
bool SameEvent(const oy::InputEvent& a, const oy::InputEvent& b) {
    return a.action == b.action && a.target == b.target &&
           std::memcmp(&a.time, &b.time, sizeof(a.time)) == 0 &&
           std::memcmp(&a.value, &b.value, sizeof(a.value)) == 0;
}

void CheckPlayer(const oy::InputScriptParse& parsed) {
    // One frame (1/30 s) at a time up to the last event, as the run loop asks.
    constexpr double kFrame = 1.0 / 30.0;
    // Far-off events are asked for at once: stepping frames to 1e300 s would never end.
    constexpr int kMostFrames = 10000;
    oy::InputScriptPlayer player(parsed.events);
    std::size_t handed = 0;
    const double last = parsed.events.empty() ? 0 : parsed.events.back().time;
    double now = 0;
    for (int frame = 0; frame < kMostFrames && !player.Finished(); ++frame, now += kFrame) {
        for (const oy::InputEvent& event : player.TakeDue(now)) {
            Check(SameEvent(event, parsed.events[handed]), "events are handed out in order");
            Check(event.time <= now + 1e-9, "no event is handed out early");
            ++handed;
        }
    }
    handed += player.TakeDue(last).size();
    Check(player.Finished() && handed == parsed.events.size(), "every event is handed out once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const oy::InputScriptParse parsed = oy::ParseInputScript(text, "fuzz.txt");
    if (!parsed.ok) {
        Check(parsed.events.empty(), "a failed parse gives no events");
        Check(parsed.error.starts_with("fuzz.txt:"), "the error names the script");
        Check(parsed.error.find('\n') == std::string::npos &&
                  parsed.error.find('\r') == std::string::npos,
              "the error is one line");
        return 0;
    }
    Check(parsed.error.empty(), "a parsed script has no error");
    for (std::size_t i = 1; i < parsed.events.size(); ++i) {
        Check(parsed.events[i - 1].time <= parsed.events[i].time, "times never decrease");
    }

    std::string written;
    for (const oy::InputEvent& event : parsed.events) {
        written += oy::FormatInputEvent(event) + "\n";
    }
    const oy::InputScriptParse again = oy::ParseInputScript(written, "written.txt");
    Check(again.ok, "a written script parses");
    Check(again.events.size() == parsed.events.size(), "a written script keeps every event");
    for (std::size_t i = 0; i < parsed.events.size(); ++i) {
        Check(SameEvent(again.events[i], parsed.events[i]), "a written event reads back the same");
    }
    CheckPlayer(parsed);
    return 0;
}
