#include <gtest/gtest.h>

#include "platform/Keyboard.hpp"

namespace oy {
namespace {

TEST(Keyboard, KeysByNameAndHeldState) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    const Case cases[] = {{"W", Key::W},           {"w", Key::W},     {"S", Key::S},
                          {"Escape", Key::Escape}, {"F11", Key::F11}, {"escape", std::nullopt},
                          {"Z", std::nullopt},     {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Keyboard::FromName(c.name), c.key) << c.name;

    Keyboard::ReleaseAll();
    Keyboard::SetHeld(Key::A, true);
    EXPECT_TRUE(Keyboard::IsHeld(Key::A));
    EXPECT_FALSE(Keyboard::IsHeld(Key::D));
    Keyboard::ReleaseAll();
    EXPECT_FALSE(Keyboard::IsHeld(Key::A));
}

}  // namespace
}  // namespace oy
