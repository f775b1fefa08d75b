#pragma once
// An input script: a timeline of player inputs that a run plays back (--script) or writes
// (--record), so a game can be driven and checked without a person at the controls.
//
// One event per line, in simulated seconds since the run started:
//     <time> press <scene path>          hold a control down, e.g. "Canvas/Launch Panel/GO"
//     <time> release <scene path>
//     <time> click <scene path>          press and release in the same frame
//     <time> key <KEY> down|up           KEY: W X A D Q E S (or lower case), Escape, F11
//     <time> slider <scene path> <value> the value is the last token, the path all before it
//     <time> screenshot <file.png>       draw this frame to a PNG
// A path or file name is the rest of the line and may contain spaces. Lines starting with '#'
// are comments; blank lines and surrounding whitespace are ignored; CRLF endings are fine.
// Times never decrease; events with the same time happen in file order.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oy {

enum class InputAction { Press, Release, Click, KeyDown, KeyUp, Slider, Screenshot };

struct InputEvent {
    double time = 0;  // simulated seconds since the run started
    InputAction action = InputAction::Press;
    std::string target;  // scene path, key name as written in the format ("W"), or PNG file
    float value = 0;     // slider value
    int line = 0;        // line in the script it came from, 0 when not read from one
};

struct InputScriptParse {
    bool ok = false;
    std::vector<InputEvent> events;
    std::string error;  // "<source>:<line>: <what is wrong>" for the first bad line
};

// The largest input script read (16 MiB): far more than hours of recorded play.
inline constexpr std::size_t kMaxInputScriptBytes = 16u * 1024u * 1024u;

// Parsing: the whole script or nothing; sourceName only labels the error. Text quoted in an
// error is escaped (see QuotedText.hpp), so the error is one line even for binary input.
InputScriptParse ParseInputScript(std::string_view text, std::string_view sourceName);
// Reads and parses a file; an unreadable file, or one larger than kMaxInputScriptBytes, is an
// error naming the path.
InputScriptParse LoadInputScript(const std::string& path);

// One event as a script line (no line feed). Times and values are written in the fewest digits
// that read back to the same number, so parsing the output gives the same events.
std::string FormatInputEvent(const InputEvent& event);

// Hands out a script's events as simulated time reaches them.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<InputEvent> events);

    // The events due by `now` (time <= now + 1e-9, so accumulated frame steps do not miss an
    // event by rounding) not handed out before, in script order. The span stays valid until the
    // player is destroyed; nothing is allocated.
    std::span<const InputEvent> TakeDue(double now);
    bool Finished() const { return next_ == events_.size(); }

  private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace oy
