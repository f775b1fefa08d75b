/*
 * Widget builders create a child object through Node, add a widget, place or stretch it, style it
 * and return a reference for further set-up. Richer pieces stack on simpler ones: Caption and Mark
 * start from Label, and Dialog puts a Card on a full-screen backdrop. The mark sources and click
 * helpers make closures that run later, so they keep a Ref or handle and look the target up on
 * every call.
 */
#include "scenes/UiKit.hpp"

namespace oy::ui {

SceneObject& Node(Scene& scene, std::string_view name, SceneObject* parent) {
    return scene.CreateObject(name, parent);
}

// The Image is there only to give the group a position and a size; its clear colour keeps it from
// showing.
Image& Box(Scene& scene, std::string_view name, SceneObject* parent, Anchor anchor, Vec2 offset,
           Vec2 size) {
    Image& box = Node(scene, name, parent).Add<Image>(Color::Clear());
    box.Place(anchor, offset, size);
    return box;
}

Image& FullBox(Scene& scene, std::string_view name, SceneObject* parent) {
    Image& box = Node(scene, name, parent).Add<Image>(Color::Clear());
    box.Stretch();
    return box;
}

Image& Card(Scene& scene, std::string_view name, SceneObject* parent, Anchor anchor, Vec2 offset,
            Vec2 size, Color color) {
    Image& card = Node(scene, name, parent).Add<Image>(color);
    card.Place(anchor, offset, size);
    card.SetCornerRadius(kCardRadius);
    card.SetBorder(2, kCardRim);
    return card;
}

// The text is taken by value and moved into the widget, so a caller that is done with its string
// can move it in.
TextLabel& Label(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                 float fontSize, Color color, Anchor anchor, Vec2 offset, Vec2 size,
                 TextAlign align) {
    TextLabel& label = Node(scene, name, parent).Add<TextLabel>(std::move(text), fontSize, color);
    label.Place(anchor, offset, size);
    label.SetAlign(align);
    label.SetShadowColor(kShadow);
    return label;
}

TextLabel& Caption(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                   Anchor anchor, Vec2 offset, Vec2 size, TextAlign align) {
    TextLabel& caption =
        Label(scene, name, parent, std::move(text), 16, kAccent, anchor, offset, size, align);
    caption.SetBold(true);
    return caption;
}

StateMark& Mark(Scene& scene, std::string_view name, SceneObject* parent, StateMark::Source source,
                float fontSize, Color color, Anchor anchor, Vec2 offset, Vec2 size) {
    TextLabel& label =
        Label(scene, name, parent, "", fontSize, color, anchor, offset, size, TextAlign::Center);
    label.SetBold(true);
    // The StateMark sits on the label's own object, so the plain pointer it gets refers to a
    // neighbour on the same object. The label starts out empty because its glyph comes from the
    // source.
    StateMark& mark = label.Owner().Add<StateMark>();
    mark.mark = &label;
    mark.SetSource(std::move(source));
    return mark;
}

namespace {

// A mark's source following a colour of a widget; blank once the widget is gone.
template <class W>
StateMark::Source MarkOf(W& widget, Color (W::*colour)() const,
                         std::vector<StateMark::ColourGlyph> table) {
    // The closure outlives this call and may outlive the widget, so it holds a Ref instead of the
    // reference passed in. The table is moved into the closure, which then owns it.
    const Ref<W> watched = &widget;
    return [watched, colour, table = std::move(table)] {
        const W* found = watched.Get();
        return found ? StateMark::GlyphFor((found->*colour)(), table) : std::string();
    };
}

}  // namespace

StateMark::Source MarkOfColour(TextLabel& label, std::vector<StateMark::ColourGlyph> table) {
    return MarkOf(label, &TextLabel::GetColor, std::move(table));
}

StateMark::Source MarkOfColour(Button& button, std::vector<StateMark::ColourGlyph> table) {
    return MarkOf(button, &Button::GetColor, std::move(table));
}

// Differs from the Button overload above only in the getter: the mark follows the colour of the
// button's text, not the button's own colour.
StateMark::Source MarkOfTextColour(Button& button, std::vector<StateMark::ColourGlyph> table) {
    return MarkOf(button, &Button::TextColor, std::move(table));
}

Button& TextButton(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                   Color color, Anchor anchor, Vec2 offset, Vec2 size, float fontSize) {
    Button& button = Node(scene, name, parent).Add<Button>(std::move(text));
    button.Place(anchor, offset, size);
    button.SetColor(color);
    button.SetFontSize(fontSize);
    button.SetBold(true);
    button.SetCornerRadius(16);
    return button;
}

Button& IconButton(Scene& scene, std::string_view name, SceneObject* parent, ArtRef icon,
                   Color color, Anchor anchor, Vec2 offset, Vec2 size) {
    // The empty string fills the text parameter, so the button carries just its icon.
    Button& button = Node(scene, name, parent).Add<Button>(std::string{}, std::move(icon));
    button.Place(anchor, offset, size);
    button.SetColor(color);
    button.SetCornerRadius(18);
    // Hold buttons light up while held, so a thumb feels which one it is on.
    button.SetColors({Color::White(), {1.35f, 1.35f, 1.3f, 1}, {0.6f, 0.6f, 0.6f, 0.7f}});
    return button;
}

// Built like Lever, but with interaction and handle switched off, so the reading changes only when
// code sets it.
Slider& Gauge(Scene& scene, std::string_view name, SceneObject* parent, float minimum,
              float maximum, float value, Color fill, Anchor anchor, Vec2 offset, Vec2 size) {
    Slider& gauge = Node(scene, name, parent).Add<Slider>(minimum, maximum, value);
    gauge.Place(anchor, offset, size);
    gauge.SetInteractable(false);
    gauge.SetHandleVisible(false);
    gauge.SetTrackColor(kTrack);
    gauge.SetFillColor(fill);
    return gauge;
}

Slider& Lever(Scene& scene, std::string_view name, SceneObject* parent, float minimum,
              float maximum, float value, Color fill, Anchor anchor, Vec2 offset, Vec2 size) {
    Slider& lever = Node(scene, name, parent).Add<Slider>(minimum, maximum, value);
    lever.Place(anchor, offset, size);
    lever.SetTrackColor(kTrack);
    lever.SetFillColor(fill);
    lever.SetHandleColor(Color::White());
    return lever;
}

// The card is a child of the backdrop, so activating or deactivating the returned object takes
// both along. Nothing here deactivates it; a caller that wants the dialog closed at first does so
// itself. A null card pointer is accepted when the inner Image is not needed.
SceneObject& Dialog(Scene& scene, std::string_view name, SceneObject* parent, Vec2 cardSize,
                    Image** card) {
    Image& backdrop = Node(scene, name, parent).Add<Image>(kDimScreen);
    backdrop.Stretch();
    backdrop.SetBlocksPointers(true);
    // The same navy as kCard, but passed without its 0.86 alpha.
    Image& inner = Card(scene, "Card", &backdrop.Owner(), Anchor::Center, {0, 0}, cardSize,
                        Color::Hex(0x0c1a33));
    if (card) *card = &inner;
    return backdrop.Owner();
}

// The value of shown is fixed when the listener is added, so opening and closing take two
// bindings, usually on two buttons. A target that is gone by the time of the click is skipped.
void ShowOnClick(Button& button, ObjectHandle target, bool shown) {
    button.AddClickListener([target, shown] {
        if (SceneObject* object = target.Get()) object->SetActive(shown);
    });
}

// The current state is read at the click and not remembered here, so the toggle stays right when
// other code has shown or hidden the object in between.
void ToggleOnClick(Button& button, ObjectHandle target) {
    button.AddClickListener([target] {
        if (SceneObject* object = target.Get()) object->SetActive(!object->IsActiveSelf());
    });
}

void BeepOnClick(Button& button, Ref<AudioSource> beep) {
    button.AddClickListener([beep] {
        if (AudioSource* source = beep.Get()) source->Play();
    });
}

}  // namespace oy::ui
