#pragma once
// A button: a rounded background with a text label or an icon, pressed by the mouse or a finger.
//
// Callbacks: press when a pointer goes down on it (the first one, if several fingers hold it),
// release when the last pointer holding it goes up or is cancelled, click when that pointer went
// up over the button. Hold buttons (thrusters) use press and release, one-shot buttons click.
// Every pointer id holds its own button, so two fingers hold two buttons at once.
//
// A button that is not interactable ignores pointers and shows its disabled look; making a held
// button not interactable (or hiding it) lets it go, with its release callback.
//
// Look: the background colour is multiplied by one colour of the state set {normal, pressed,
// disabled}; the disabled look also takes the saturation out of the background ("greyed"). Sizes
// (corner radius, border, text) are logical pixels.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/TextCache.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.7f, 0.7f, 0.74f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.7f};
};

class Button : public Widget {
  public:
    using Callback = std::function<void()>;

    explicit Button(std::string text = {}, ArtRef icon = nullptr);

    // Label and icon (an icon is fitted inside the button, keeping its proportions).
    const std::string& Text() const { return label_.Text(); }
    void SetText(std::string_view text) { label_.SetText(text); }
    float FontSize() const { return label_.Size(); }
    void SetFontSize(float logicalPixels) { label_.SetSize(logicalPixels); }
    void SetBold(bool bold) { label_.SetBold(bold); }
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color) { textColor_ = color; }
    const ArtRef& Icon() const { return icon_; }
    void SetIcon(ArtRef icon) { icon_ = std::move(icon); }
    Color IconColor() const { return iconColor_; }
    void SetIconColor(Color color) { iconColor_ = color; }
    int LabelRasterCount() const { return label_.RasterCount(); }

    // Background.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const ButtonColors& Colors() const { return colors_; }
    void SetColors(const ButtonColors& colors) { colors_ = colors; }
    float CornerRadius() const { return radius_; }
    void SetCornerRadius(float logicalPixels) { radius_ = logicalPixels; }
    void SetBorder(float width, Color color) {
        borderWidth_ = width;
        borderColor_ = color;
    }
    // The background colour the button shows now (colour times the state's colour).
    Color ShownColor() const;

    // State.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return !holders_.empty(); }
    bool IsHeldBy(long pointerId) const;

    // Callbacks; several may be added to each.
    void AddPressListener(Callback callback) { onPress_.push_back(std::move(callback)); }
    void AddReleaseListener(Callback callback) { onRelease_.push_back(std::move(callback)); }
    void AddClickListener(Callback callback) { onClick_.push_back(std::move(callback)); }
    void RemoveAllListeners();

    // Pointer use by id, for the input router and scripted input. Press does nothing unless the
    // button is interactable, active and not locked by a panel group; Release ends the hold of
    // that pointer, `over` telling whether it let go over the button (a click).
    void Press(long pointerId);
    void Release(long pointerId, bool over);
    void ReleasePointers() override;
    bool TakesPointers() const override { return interactable_; }

  protected:
    void Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) override;
    void PointerDown(long id, Vec2 position, const Rect& rect) override;
    void PointerUp(long id, Vec2 position, const Rect& rect, bool cancelled) override;

  private:
    static void Fire(const std::vector<Callback>& callbacks);
    Color ColorFor(bool disabled) const;

    TextCache label_;
    Color textColor_ = Color::White();
    ArtRef icon_;
    Color iconColor_ = Color::White();
    Color color_;
    ButtonColors colors_;
    float radius_ = 14;
    float borderWidth_ = 2;
    Color borderColor_{1, 1, 1, 0.22f};
    bool interactable_ = true;
    std::vector<long> holders_;
    std::vector<Callback> onPress_, onRelease_, onClick_;
};

}  // namespace oy
