/*
 * Turns input-script text into timed events, formats events back into text, and hands them out as
 * time passes. LoadInputScript reads a whole file and passes it to ParseInputScript, which walks
 * the lines, lets ParseLine fill one event from each and checks that times do not go backwards. A
 * failure is returned as text, and an empty reason from ParseLine means success. InputScriptPlayer
 * then sorts its events once and moves a single index through them, so an event is handed out at
 * most once.
 */
#include "platform/InputScript.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/FileSystem.hpp"
#include "platform/NumberText.hpp"
#include "platform/QuotedText.hpp"

namespace oy {

namespace {

constexpr std::string_view kActionList = "press, release, click, key, slider or screenshot";
constexpr std::string_view kKeyList = "W, X, A, D, Q, E, S, Escape or F11";
// These spellings match the names in Keyboard.cpp, which the recorder writes as key targets. A key
// added there but not here would make a recorded script fail to parse.
constexpr std::array<std::string_view, 9> kKeys = {"W", "X", "A",      "D",  "Q",
                                                   "E", "S", "Escape", "F11"};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The result is a view into the same characters, so it lasts only as long as the text behind it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes the first token off `rest` (after any leading whitespace); empty when none is left.
std::string_view NextToken(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(end);
    return token;
}

// The key's name as the format writes it, or empty when it names no key we read.
std::string_view CanonicalKey(std::string_view name) {
    // The view returned points into the constant table, not into the script. For "w", 'W' - 'A' +
    // 'a' gives 'w', so the match returns "W" and the event stores the upper-case name.
    for (const std::string_view key : kKeys) {
        if (name == key) return key;
        // Letter keys may be written in lower case ("w"); Escape and F11 only as written.
        if (key.size() == 1 && name.size() == 1 && name[0] == key[0] - 'A' + 'a') return key;
    }
    return {};
}

// NaN has to be refused here: it compares false with every number, so as a time it would slip past
// the order check in ParseInputScript and upset the player's sort.
template <typename Number>
bool ParseFinite(std::string_view text, Number& out) {
    return ParseDecimal(text, out) && std::isfinite(out);
}

std::string_view ActionName(InputAction action) {
    switch (action) {
        case InputAction::Press:
            return "press";
        case InputAction::Release:
            return "release";
        case InputAction::Click:
            return "click";
        // Both directions share one word; FormatInputEvent adds "down" or "up" after the key name.
        case InputAction::KeyDown:
        case InputAction::KeyUp:
            return "key";
        case InputAction::Slider:
            return "slider";
        case InputAction::Screenshot:
            return "screenshot";
    }
    return "press";
}

// Reads one non-blank, non-comment line into `event`; returns what is wrong, or empty.
std::string ParseLine(std::string_view line, InputEvent& event) {
    std::string_view rest = line;
    // The caller passes only trimmed, non-empty lines, so this token has at least one character
    // and front() below is valid.
    const std::string_view timeToken = NextToken(rest);
    // A leading '-' is refused even for "-0", so every accepted time reads as >= 0.
    if (timeToken.front() == '-' || !ParseFinite(timeToken, event.time)) {
        return "bad time " + Quoted(timeToken) +
               " (expected seconds since the start, a number >= 0 such as 2.5)";
    }

    const std::string_view action = NextToken(rest);
    if (action.empty()) {
        return "missing action after the time (expected " + std::string(kActionList) + ")";
    }
    // What is left is taken whole as the path or file name, which is how "Canvas/Launch Panel/GO"
    // keeps its inner space without quotes.
    rest = Trim(rest);

    if (action == "press" || action == "release" || action == "click") {
        event.action = action == "press"     ? InputAction::Press
                       : action == "release" ? InputAction::Release
                                             : InputAction::Click;
        if (rest.empty()) {
            return std::string(action) + " needs a scene path, e.g. 'Canvas/Launch Panel/GO'";
        }
        event.target = std::string(rest);
        return {};
    }

    if (action == "key") {
        const std::string_view keyToken = NextToken(rest);
        if (keyToken.empty()) {
            return "key needs a key name (" + std::string(kKeyList) + ") and down or up";
        }
        const std::string_view key = CanonicalKey(keyToken);
        if (key.empty()) {
            return "unknown key " + Quoted(keyToken) + " (expected " + std::string(kKeyList) + ")";
        }
        const std::string_view direction = NextToken(rest);
        if (direction.empty()) return "key " + std::string(keyToken) + " needs down or up";
        if (direction != "down" && direction != "up") {
            return "key " + std::string(keyToken) + " takes down or up, not " + Quoted(direction);
        }
        // Unlike a path, a key event has a fixed end, so "1 key W down now" is refused because of
        // "now".
        rest = Trim(rest);
        if (!rest.empty()) {
            return "unexpected " + Quoted(rest) + " after 'key " + std::string(keyToken) + " " +
                   std::string(direction) + "'";
        }
        event.action = direction == "down" ? InputAction::KeyDown : InputAction::KeyUp;
        event.target = std::string(key);
        return {};
    }

    if (action == "slider") {
        event.action = InputAction::Slider;
        if (rest.empty()) {
            return "slider needs a scene path and a value, e.g. 'Canvas/Volume Slider 0.5'";
        }
        // Walks back from the end to the start of the last token. In "Canvas/Volume Slider 0.5"
        // (24 characters) split stops at 21, leaving "0.5" as the value and the first 21
        // characters, with their trailing space, as the path.
        std::size_t split = rest.size();
        while (split > 0 && !IsSpace(rest[split - 1])) --split;
        // No whitespace means a single token, which cannot be both the path and the value.
        if (split == 0) {
            return "slider needs a scene path and then a value, got only " + Quoted(rest);
        }
        const std::string_view valueToken = rest.substr(split);
        if (!ParseFinite(valueToken, event.value)) {
            return "slider value " + Quoted(valueToken) +
                   " is not a finite number (the value is the last token, after the path)";
        }
        event.target = std::string(Trim(rest.substr(0, split)));
        return {};
    }

    if (action == "screenshot") {
        event.action = InputAction::Screenshot;
        constexpr std::string_view kSuffix = ".png";
        if (rest.empty()) return "screenshot needs a file name ending in .png";
        // The size test refuses a bare ".png", which has the right ending but no name before it.
        if (rest.size() <= kSuffix.size() || !rest.ends_with(kSuffix)) {
            return "screenshot file " + Quoted(rest) + " must end in .png";
        }
        event.target = std::string(rest);
        return {};
    }

    return "unknown action " + Quoted(action) + " (expected " + std::string(kActionList) + ")";
}

// Builds a fresh result, so ok stays false and events parsed from earlier lines are dropped with
// the caller's own result.
InputScriptParse Fail(std::string_view sourceName, int line, const std::string& reason) {
    InputScriptParse result;
    result.error = Escaped(sourceName) + ":" + std::to_string(line) + ": " + reason;
    return result;
}

InputScriptParse ReadFailure(const std::string& path, const std::string& why) {
    InputScriptParse result;
    result.error = Escaped(path) + ": cannot read the input script (" + why + ")";
    return result;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

InputScriptParse ParseInputScript(std::string_view text, std::string_view sourceName) {
    // A byte order mark, as some Windows editors write, is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    InputScriptParse result;
    std::string_view previousTime;
    int previousLine = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view rawLine = text.substr(0, newline);
        // Without a line feed, newline is npos and newline + 1 would wrap to 0, so the loop would
        // never end on a last line that lacks one. Here the rest of the text is removed instead.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;

        const std::string_view line = Trim(rawLine);
        // Skipped lines have already been counted, so the numbers in errors match what an editor
        // shows.
        if (line.empty() || line.front() == '#') continue;

        InputEvent event;
        event.line = lineNumber;
        const std::string reason = ParseLine(line, event);
        if (!reason.empty()) return Fail(sourceName, lineNumber, reason);

        std::string_view timeToken = line;
        timeToken = NextToken(timeToken);
        // Equal times pass: 2.5 after 2.5 is accepted and keeps file order, while 2.4 after 2.5 is
        // an error. The time token is kept as written so that the message can quote both times
        // exactly.
        if (!result.events.empty() && event.time < result.events.back().time) {
            return Fail(sourceName, lineNumber,
                        "time " + std::string(timeToken) + " is before time " +
                            std::string(previousTime) + " on line " + std::to_string(previousLine) +
                            "; times must not decrease");
        }
        previousTime = timeToken;
        previousLine = lineNumber;
        result.events.push_back(std::move(event));
    }
    result.ok = true;
    return result;
}

InputScriptParse LoadInputScript(const std::string& path) {
    // Pipes and devices are read too (a script may come from another program), never past the
    // limit, so that a mistaken /dev/zero is refused instead of filling the memory.
    const WholeFile file = ReadWholeFile(FileSystem::Posix(), path, kMaxInputScriptBytes, false);
    switch (file.status) {
        case WholeFile::Status::Ok:
            // Events own copies of their target strings, so the result stays valid after the
            // file's bytes are freed.
            return ParseInputScript(file.bytes, path);
        case WholeFile::Status::TooLarge:
            return ReadFailure(path, "it is larger than " +
                                         std::to_string(kMaxInputScriptBytes / (1024 * 1024)) +
                                         " MiB, more than an input script may hold");
        case WholeFile::Status::Missing:
            return ReadFailure(path, ErrnoText(ENOENT));
        case WholeFile::Status::NotRegular:
        case WholeFile::Status::Failed:
            break;
    }
    // When no error number was given, EINVAL stands in, since the text for 0 would describe
    // success.
    return ReadFailure(path, ErrnoText(file.error != 0 ? file.error : EINVAL));
}

// The field order mirrors ParseLine: a KeyDown of W at 2.5 gives "2.5 key W down", and a slider's
// value goes last because the parser takes the last token as the value.
std::string FormatInputEvent(const InputEvent& event) {
    std::string line = ShortestDecimal(event.time);
    line.append(" ").append(ActionName(event.action)).append(" ").append(event.target);
    if (event.action == InputAction::KeyDown) line += " down";
    if (event.action == InputAction::KeyUp) line += " up";
    if (event.action == InputAction::Slider) line.append(" ").append(ShortestDecimal(event.value));
    return line;
}

InputScriptPlayer::InputScriptPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {
    // A recorded or hand-built list may be out of order; same-time events keep their order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

// Stops at the first event that is not yet due, which is enough because the list is sorted. With
// now at 1/30, an event written as 0.0333333334 is less than 1e-9 late and is still handed out. If
// nothing new is due, the span is empty.
std::span<const InputEvent> InputScriptPlayer::TakeDue(double now) {
    constexpr double kTolerance = 1e-9;
    const std::size_t first = next_;
    while (next_ < events_.size() && events_[next_].time <= now + kTolerance) ++next_;
    // The vector is not changed after the constructor, so spans from earlier calls keep pointing
    // at their events.
    return std::span<const InputEvent>(events_).subspan(first, next_ - first);
}

}  // namespace oy
