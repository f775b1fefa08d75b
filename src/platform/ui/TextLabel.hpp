#pragma once
// A text label: text (lines broken at "\n", optionally wrapped to the box width, the rows a line
// wraps onto optionally indented) in DejaVu Sans, regular or bold, drawn inside the widget's box
// with a horizontal and a vertical alignment and clipped to the box, whole lines only. Font size
// is in logical pixels (the height of the font's em); the text is rasterised at the output's
// resolution and again only when its text, size, weight, alignment, wrap width, indent or the
// output's scale changes. A colour change is free.
//
// An optional shadow (a darker copy two logical pixels down and right) keeps light text
// readable over the bright parts of the world.

#include <string>
#include <utility>

#include "platform/render/Color.hpp"
#include "platform/ui/TextCache.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

class TextLabel : public Widget {
  public:
    explicit TextLabel(std::string text = {}, float fontSize = 24, Color color = Color::White());

    const std::string& Text() const { return text_.Text(); }
    void SetText(std::string_view text) { text_.SetText(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float FontSize() const { return text_.Size(); }
    void SetFontSize(float logicalPixels) { text_.SetSize(logicalPixels); }
    bool Bold() const { return text_.Bold(); }
    void SetBold(bool bold) { text_.SetBold(bold); }

    TextAlign Align() const { return text_.Align(); }
    void SetAlign(TextAlign align) { text_.SetAlign(align); }
    TextVAlign VAlign() const { return valign_; }
    void SetVAlign(TextVAlign valign) { valign_ = valign; }
    bool WordWrap() const { return text_.Wrap(); }
    void SetWordWrap(bool wrap) { text_.SetWrap(wrap); }
    // Logical pixels by which a wrapped line's further rows are indented.
    float HangingIndent() const { return text_.HangingIndent(); }
    void SetHangingIndent(float logicalPixels) { text_.SetHangingIndent(logicalPixels); }

    // A shadow colour with alpha 0 (the default) draws no shadow.
    Color ShadowColor() const { return shadow_; }
    void SetShadowColor(Color color) { shadow_ = color; }

    // How often this label's text was rasterised.
    int RasterCount() const { return text_.RasterCount(); }

  protected:
    void Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) override;

  private:
    TextCache text_;
    Color color_;
    Color shadow_ = Color::Clear();
    TextVAlign valign_ = TextVAlign::Middle;
};

}  // namespace oy
