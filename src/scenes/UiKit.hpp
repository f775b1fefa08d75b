#pragma once
// The building blocks the scene builders make their interfaces from, in one look: dark glass
// cards with a thin blue rim, white text with a soft shadow, rounded buttons in a few role
// colours, gauges that are sliders without a handle, and modal dialogs over a dimmed screen.
// Sizes are logical pixels of the canvas (at least 1280 x 720, x right, y down); every control
// is at least kMinTouch on both sides so a thumb hits it on a phone.
//
// The binding helpers connect a button to an operation of a script through a Ref, which reads
// as empty once the script's object is gone, so a stale listener does nothing instead of
// reaching freed memory.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/StateMark.hpp"
#include "platform/ui/TextLabel.hpp"

namespace oy::ui {

// ---- Look -------------------------------------------------------------------------------------
// The palette the Showcase scene set for the game: navy glass over the world, light blue accents.
inline constexpr Color kCard = Color::Hex(0x0c1a33, 0.86f);
inline constexpr Color kCardRim = Color::Hex(0x6fb4ff, 0.35f);
inline constexpr Color kAccent = Color::Hex(0x7fd6ff);
inline constexpr Color kText = Color::Hex(0xeaf3ff);
inline constexpr Color kDim = Color::Hex(0xa9bdd6);
inline constexpr Color kShadow = Color::Hex(0x06101f, 0.7f);
inline constexpr Color kTrack = Color::Hex(0x1b2a45);
// Button roles: the one thing to do on a page, ordinary actions, thrusters, and what cannot be
// undone.
inline constexpr Color kPrimary = Color::Hex(0xff8c1a);
inline constexpr Color kSecondary = Color::Hex(0x24436f);
inline constexpr Color kThruster = Color::Hex(0x2a5db8);
inline constexpr Color kDanger = Color::Hex(0xc0392b);
inline constexpr Color kGood = Color::Hex(0x1f9d55);
// Gauge fills.
inline constexpr Color kFuelFill = Color::Hex(0x3fd17a);
inline constexpr Color kStoreFill = Color::Hex(0x7fd6ff);
// What lies behind a dialog: the screen darkened so the dialog reads first.
inline constexpr Color kDimScreen = Color::Hex(0x020611, 0.62f);

// A thumb needs about 9 mm; on a 6-inch phone that is 56 logical pixels of the canvas.
inline constexpr float kMinTouch = 56;
// Distance of the interface from the screen's edges.
inline constexpr float kEdge = 12;
inline constexpr float kCardRadius = 18;

// ---- Building ---------------------------------------------------------------------------------
// A plain child object (a group that carries no widget of its own).
SceneObject& Node(Scene& scene, std::string_view name, SceneObject* parent);

// A transparent box: groups widgets so they are placed, shown and hidden together.
Image& Box(Scene& scene, std::string_view name, SceneObject* parent, Anchor anchor, Vec2 offset,
           Vec2 size);
// A box that fills its parent.
Image& FullBox(Scene& scene, std::string_view name, SceneObject* parent);

// A rounded glass card with a rim.
Image& Card(Scene& scene, std::string_view name, SceneObject* parent, Anchor anchor, Vec2 offset,
            Vec2 size, Color color = kCard);

TextLabel& Label(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                 float fontSize, Color color, Anchor anchor, Vec2 offset, Vec2 size,
                 TextAlign align = TextAlign::Left);
// A small bold caption in the accent colour, the heading of a group of controls.
TextLabel& Caption(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                   Anchor anchor, Vec2 offset, Vec2 size, TextAlign align = TextAlign::Left);

// A state mark: a bold label whose glyph `source` picks every frame (StateMark), a shape or a
// word beside a state that is otherwise told by colour.
StateMark& Mark(Scene& scene, std::string_view name, SceneObject* parent, StateMark::Source source,
                float fontSize, Color color, Anchor anchor, Vec2 offset, Vec2 size);
// Sources of a mark that follows a label's text colour or a button's colour, by a table.
StateMark::Source MarkOfColour(TextLabel& label, std::vector<StateMark::ColourGlyph> table);
StateMark::Source MarkOfColour(Button& button, std::vector<StateMark::ColourGlyph> table);
StateMark::Source MarkOfTextColour(Button& button, std::vector<StateMark::ColourGlyph> table);

// A rounded button with a text, in a role colour.
Button& TextButton(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                   Color color, Anchor anchor, Vec2 offset, Vec2 size, float fontSize = 20);
// A rounded button showing an icon.
Button& IconButton(Scene& scene, std::string_view name, SceneObject* parent, ArtRef icon,
                   Color color, Anchor anchor, Vec2 offset, Vec2 size);

// A gauge: a slider the player cannot move, its fill as thick as the widget.
Slider& Gauge(Scene& scene, std::string_view name, SceneObject* parent, float minimum,
              float maximum, float value, Color fill, Anchor anchor, Vec2 offset, Vec2 size);
// A slider the player drags.
Slider& Lever(Scene& scene, std::string_view name, SceneObject* parent, float minimum,
              float maximum, float value, Color fill, Anchor anchor, Vec2 offset, Vec2 size);

// A modal dialog: a full-screen dimmed backdrop that swallows taps, with a card in its middle.
// The returned object is the backdrop (show and hide it); `card` receives the card.
SceneObject& Dialog(Scene& scene, std::string_view name, SceneObject* parent, Vec2 cardSize,
                    Image** card = nullptr);

// ---- Binding ----------------------------------------------------------------------------------
// Click, press and release call an operation of a script, as long as the script exists.
template <class T>
void OnClick(Button& button, Ref<T> script, void (T::*operation)()) {
    button.AddClickListener([script, operation] {
        if (T* target = script.Get()) (target->*operation)();
    });
}
template <class T>
void OnPress(Button& button, Ref<T> script, void (T::*operation)()) {
    button.AddPressListener([script, operation] {
        if (T* target = script.Get()) (target->*operation)();
    });
}
template <class T>
void OnRelease(Button& button, Ref<T> script, void (T::*operation)()) {
    button.AddReleaseListener([script, operation] {
        if (T* target = script.Get()) (target->*operation)();
    });
}
// A hold button: press and release operations.
template <class T>
void OnHold(Button& button, Ref<T> script, void (T::*press)(), void (T::*release)()) {
    OnPress(button, script, press);
    OnRelease(button, script, release);
}

// A click shows or hides an object (opening and closing a page or a dialog).
void ShowOnClick(Button& button, ObjectHandle target, bool shown);
// A click shows a hidden object and hides a shown one (a pop-up card).
void ToggleOnClick(Button& button, ObjectHandle target);
// A click plays a sound (the button beep of pages that have no script of their own).
void BeepOnClick(Button& button, Ref<AudioSource> beep);

}  // namespace oy::ui
