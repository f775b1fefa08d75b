#include "platform/Keyboard.hpp"

#include <array>

namespace oy {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::array<std::string_view, kKeys> kNames = {"W", "X", "A",      "D",  "Q",
                                                        "E", "S", "Escape", "F11"};

std::array<bool, kKeys>& Held() {
    static std::array<bool, kKeys> held{};
    return held;
}

}  // namespace

bool Keyboard::IsHeld(Key key) {
    return Held()[static_cast<std::size_t>(key)];
}

void Keyboard::SetHeld(Key key, bool held) {
    Held()[static_cast<std::size_t>(key)] = held;
}

void Keyboard::ReleaseAll() {
    Held().fill(false);
}

std::optional<Key> Keyboard::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeys; ++i) {
        const std::string_view known = kNames[i];
        const bool letter = known.size() == 1 && name.size() == 1 && name[0] == known[0] + 32;
        if (name == known || letter) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view Keyboard::Name(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

}  // namespace oy
