#pragma once
// The state of the keys a desktop player (and a test script) uses: held or not. The window
// backend and the input-script player set it; the game's scripts only ask IsHeld().

#include <optional>
#include <string_view>

namespace oy {

enum class Key { W, X, A, D, Q, E, S, Escape, F11, Count };

class Keyboard {
  public:
    static bool IsHeld(Key key);
    static void SetHeld(Key key, bool held);
    static void ReleaseAll();

    // "W", "Escape", "F11" (and lower-case letters) to a key.
    static std::optional<Key> FromName(std::string_view name);
    static std::string_view Name(Key key);
};

}  // namespace oy
