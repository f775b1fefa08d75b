/*
 * Checks key lookup by name and how presses, releases and taps turn into a held state that a
 * script can read once per frame. BeginFrame opens a frame, the key events follow and IsHeld is
 * read last. That state is static and shared by the tests, so they call ReleaseAll before they
 * start and when they are done.
 */
#include <gtest/gtest.h>

#include "platform/Keyboard.hpp"

namespace oy {
namespace {

TEST(Keyboard, KeysByNameAndHeldState) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    // Upper and lower case are alike for W, yet "escape" is refused. An unknown or empty name
    // gives no key at all.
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

// Device key events frame by frame: what IsHeld reads in each of three frames (the loop calls
// BeginFrame before each frame's events).
TEST(Keyboard, APressAndReleaseWithinOneFrameReadsAsOnePress) {
    struct Case {
        const char* name;
        void (*events)(int frame);
        // The reading after each frame's events. A press and release both in frame 0 still read as
        // held there and drop in frame 1, so a script can't miss a short press. A release in a
        // later frame than its press counts at once, and a tap shows one frame after the call.
        bool held[3];
    };
    const Case cases[] = {
        {"down and up in one frame",
         [](int frame) {
             if (frame != 0) return;
             Keyboard::Press(Key::Escape);
             Keyboard::Release(Key::Escape);
         },
         {true, false, false}},
        {"down in one frame, up in the next",
         [](int frame) {
             if (frame == 0) Keyboard::Press(Key::Escape);
             if (frame == 1) Keyboard::Release(Key::Escape);
         },
         {true, false, false}},
        {"held over two frames",
         [](int frame) {
             if (frame == 0) Keyboard::Press(Key::Escape);
             if (frame == 2) Keyboard::Release(Key::Escape);
         },
         {true, true, false}},
        {"a tap before the first frame",
         [](int frame) {
             if (frame == 0) Keyboard::Tap(Key::Escape);
         },
         {false, true, false}},
        {"a tap while the key is held keeps it held",
         [](int frame) {
             if (frame == 0) Keyboard::Press(Key::Escape);
             if (frame == 1) Keyboard::Tap(Key::Escape);
         },
         {true, true, true}},
    };
    for (const Case& c : cases) {
        Keyboard::ReleaseAll();
        for (int frame = 0; frame < 3; ++frame) {
            Keyboard::BeginFrame();
            c.events(frame);
            EXPECT_EQ(Keyboard::IsHeld(Key::Escape), c.held[frame])
                << c.name << ", frame " << frame;
        }
    }
    Keyboard::ReleaseAll();
}

}  // namespace
}  // namespace oy
