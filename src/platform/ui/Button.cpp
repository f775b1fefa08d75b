/*
 * Turns pointer events into press, release and click callbacks, and paints the button to match.
 * holders_ lists the pointers now holding it: the first to arrive fires press, the last to leave
 * fires release, and then click if it was lifted over the button. Turning the button off empties
 * the list with a release but no click.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/ui/UiPainter.hpp"

namespace oy {
namespace {

// The grey of the same brightness, for the disabled look.
Color Desaturated(Color c) {
    // The weights add up to 1, so greys and white keep their brightness; pure red (1, 0, 0)
    // becomes a grey of 0.3.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey, grey, grey, c.a};
}

constexpr Color kDefaultColor = Color::Hex(0x2f6fdc);

}  // namespace

Button::Button(std::string text, ArtRef icon) : icon_(std::move(icon)), color_(kDefaultColor) {
    label_.SetText(std::move(text));
    label_.SetSize(26);
    label_.SetBold(true);
    label_.SetAlign(TextAlign::Center);
    Widget::SetSize({200, 72});
}

Color Button::ColorFor(bool disabled) const {
    if (disabled) return Desaturated(color_) * colors_.disabled;
    return color_ * (IsPressed() ? colors_.pressed : colors_.normal);
}

Color Button::ShownColor() const {
    return ColorFor(!interactable_);
}

bool Button::IsHeldBy(long pointerId) const {
    return std::find(holders_.begin(), holders_.end(), pointerId) != holders_.end();
}

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // The flag is already false here, so a release callback that disables the button again returns
    // at once.
    if (!interactable_) ReleasePointers();
}

void Button::RemoveAllListeners() {
    onPress_.clear();
    onRelease_.clear();
    onClick_.clear();
}

void Button::Fire(const std::vector<Callback>& callbacks) {
    // A copy: a callback may add listeners or remove them all.
    const std::vector<Callback> calls = callbacks;
    for (const Callback& call : calls) {
        if (call) call();
    }
}

void Button::Press(long pointerId) {
    if (!interactable_ || !InputAllowedInHierarchy() || IsHeldBy(pointerId)) return;
    holders_.push_back(pointerId);
    // With pointers 1 and 2 both down, press fires for 1 only; lifting 1 fires nothing, and
    // lifting 2 fires release.
    if (holders_.size() == 1) Fire(onPress_);
}

void Button::Release(long pointerId, bool over) {
    const auto held = std::find(holders_.begin(), holders_.end(), pointerId);
    if (held == holders_.end()) return;
    // Removed before any callback runs, so a callback that calls ReleasePointers does not fire
    // release a second time for this pointer.
    holders_.erase(held);
    if (!holders_.empty()) return;
    Fire(onRelease_);
    if (over) Fire(onClick_);
}

void Button::ReleasePointers() {
    if (holders_.empty()) return;
    holders_.clear();
    Fire(onRelease_);
}

void Button::PointerDown(long id, Vec2 /*position*/, const Rect& /*rect*/) {
    Press(id);
}

void Button::PointerUp(long id, Vec2 position, const Rect& rect, bool cancelled) {
    // A cancelled pointer counts as lifted elsewhere: it releases the button but never clicks it.
    Release(id, !cancelled && rect.Contains(position));
}

void Button::Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) {
    // Blocked input gives the disabled look even while interactable_ is true; ShownColor looks at
    // interactable_ alone.
    const bool disabled = !interactable_ || !state.inputAllowed;
    const bool pressed = !disabled && IsPressed();
    const Color background = ColorFor(disabled);

    // A soft drop shadow that shrinks when the button is pushed in.
    if (background.a > 0) {
        const float drop = pressed ? 1.0f : 3.0f;
        painter.FillRounded({rect.x, rect.y + drop, rect.w, rect.h}, radius_,
                            Color{0, 0, 0, 0.3f * background.a});
    }
    painter.FillRounded(rect, radius_, background);
    if (borderWidth_ > 0) {
        const Color border =
            disabled ? borderColor_.WithAlpha(borderColor_.a * 0.5f) : borderColor_;
        painter.StrokeRounded(rect, radius_, borderWidth_, border);
    }

    // Content sinks a little while pressed.
    const float sink = pressed ? std::max(1.0f, std::round(2 * painter.Scale())) : 0.0f;
    const float fade = disabled ? 0.5f : 1.0f;
    Rect textBox{rect.x + 10, rect.y, rect.w - 20, rect.h};
    if (icon_) {
        const bool withText = !label_.Text().empty();
        const float pad = std::min(rect.w, rect.h) * 0.18f;
        Rect iconBox = withText
                           ? Rect{rect.x + pad, rect.y + pad, rect.h - 2 * pad, rect.h - 2 * pad}
                           : Rect{rect.x + pad, rect.y + pad, rect.w - 2 * pad, rect.h - 2 * pad};
        // The sink is already scaled, while the box is in the rect's units, so it is divided back:
        // at scale 1.5 the sink is 3 and the box moves by 2. The label takes the sink undivided.
        iconBox.y += sink / painter.Scale();
        painter.DrawArt(icon_, iconBox, iconColor_.WithAlpha(iconColor_.a * fade), true);
        // Text starts where the icon ends and stops one pad short of the right edge. For 200 x 72
        // the pad is 12.96, the icon spans 12.96 to 59.04 and the text 59.04 to 187.04.
        if (withText) textBox = {rect.x + rect.h - pad, rect.y, rect.w - rect.h, rect.h};
    }
    if (!label_.Text().empty()) {
        label_.Draw(painter, textBox, TextVAlign::Middle, textColor_.WithAlpha(textColor_.a * fade),
                    {0, sink});
    }
}

}  // namespace oy
