/*
 * Holds one process-wide set of flags per key and answers whether a key is held. Press and Release
 * record a device's events, and BeginFrame, run before a frame's input, settles the releases and
 * taps left over from before. SetHeld changes the held flag alone and takes effect at once.
 */
#include "platform/Keyboard.hpp"

#include <array>

namespace oy {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
// Indexed by the value of Key, so the order must follow the enum.
constexpr std::array<std::string_view, kKeys> kNames = {"W", "X", "A",      "D",  "Q",
                                                        "E", "S", "Escape", "F11"};

struct KeyStates {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> pressedThisFrame{};  // went down in this frame's events
    std::array<bool, kKeys> releaseOwed{};       // went up again in the same frame
    std::array<bool, kKeys> tapped{};            // a tap for the next frame
};

KeyStates& States() {
    static KeyStates states;
    return states;
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

bool Keyboard::IsHeld(Key key) {
    return States().held[Index(key)];
}

void Keyboard::SetHeld(Key key, bool held) {
    States().held[Index(key)] = held;
}

void Keyboard::ReleaseAll() {
    States() = KeyStates{};
}

void Keyboard::Press(Key key) {
    KeyStates& states = States();
    if (!states.held[Index(key)]) states.pressedThisFrame[Index(key)] = true;
    states.held[Index(key)] = true;
    // A key pressed again within the frame stays down, so the release owed from its first press is
    // cancelled.
    states.releaseOwed[Index(key)] = false;
}

void Keyboard::Release(Key key) {
    KeyStates& states = States();
    if (states.pressedThisFrame[Index(key)]) {
        states.releaseOwed[Index(key)] = true;  // this frame still sees the press
    } else {
        states.held[Index(key)] = false;
    }
}

void Keyboard::Tap(Key key) {
    States().tapped[Index(key)] = true;
}

void Keyboard::BeginFrame() {
    KeyStates& states = States();
    for (std::size_t i = 0; i < kKeys; ++i) {
        // The owed release comes before the tap: a key due to be let go can then take a waiting
        // tap, while a tap on a key still held down is dropped.
        if (states.releaseOwed[i]) states.held[i] = false;
        states.releaseOwed[i] = false;
        states.pressedThisFrame[i] = false;
        if (states.tapped[i] && !states.held[i]) {
            states.held[i] = true;
            states.pressedThisFrame[i] = true;
            states.releaseOwed[i] = true;
        }
        states.tapped[i] = false;
    }
}

std::optional<Key> Keyboard::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeys; ++i) {
        const std::string_view known = kNames[i];
        // In ASCII a lower-case letter is 32 above its capital: 'W' is 87 and 'w' is 119.
        const bool letter = known.size() == 1 && name.size() == 1 && name[0] == known[0] + 32;
        if (name == known || letter) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view Keyboard::Name(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

}  // namespace oy
