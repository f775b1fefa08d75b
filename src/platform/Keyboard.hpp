#pragma once
// The state of the keys a desktop player (and a test script) uses: held or not. The window
// backend and the input-script player set it; the game's scripts only ask IsHeld().
//
// Key events from a device (the window's, a phone's Back, the browser page's) go through Press
// and Release, which keep a short press whole: a key that goes down and up within one frame's
// events still reads as held for that frame, and is let go at the start of the next one
// (BeginFrame, called by the loop). Tap() is a press from outside the frame's events (the
// browser's back gesture): the next frame reads the key as held, the one after as let go.

#include <optional>
#include <string_view>

namespace oy {

enum class Key { W, X, A, D, Q, E, S, Escape, F11, Count };

class Keyboard {
  public:
    static bool IsHeld(Key key);
    // Held or let go at once (input scripts, tests).
    static void SetHeld(Key key, bool held);
    static void ReleaseAll();

    // A device's key events, and a tap seen by the next frame.
    static void Press(Key key);
    static void Release(Key key);
    static void Tap(Key key);
    // The loop's step before a frame's input: the releases and taps owed to this frame.
    static void BeginFrame();

    // "W", "Escape", "F11" (and lower-case letters) to a key.
    static std::optional<Key> FromName(std::string_view name);
    static std::string_view Name(Key key);
};

}  // namespace oy
