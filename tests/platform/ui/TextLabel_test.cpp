#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

const Rgb kBlack{0, 0, 0};

TextLabel& MakeLabel(Scene& scene, std::string text, Rect box, float size = 24) {
    TextLabel& label = scene.CreateObject("Label").Add<TextLabel>(std::move(text), size);
    label.Place(Anchor::TopLeft, {box.x, box.y}, {box.w, box.h});
    return label;
}

struct ClipCase {
    const char* name;
    TextAlign align;
    TextVAlign valign;
};

// A text far larger than its box, aligned to each side in turn: ink inside, none outside.
TEST(TextLabel, IsDrawnInsideItsBoxAndClippedToIt) {
    const ClipCase cases[] = {
        {"top left", TextAlign::Left, TextVAlign::Top},
        {"middle centre", TextAlign::Center, TextVAlign::Middle},
        {"bottom right", TextAlign::Right, TextVAlign::Bottom},
    };
    const Rect box{300, 200, 160, 30};
    for (const ClipCase& c : cases) {
        Scene scene("Text");
        TextLabel& label =
            MakeLabel(scene, "WWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWW", box, 40);
        label.SetAlign(c.align);
        label.SetVAlign(c.valign);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        const auto ink = canvas.InkAround(box, kBlack);
        EXPECT_GT(ink.inside, 400) << c.name;
        EXPECT_EQ(ink.outside, 0) << c.name;
    }
}

struct AlignCase {
    const char* name;
    TextAlign align;
    TextVAlign valign;
    // Where the ink's centre should be, as a fraction of the box.
    float fx, fy;
};

TEST(TextLabel, AlignmentPlacesTheTextInItsBox) {
    const AlignCase cases[] = {
        {"top left", TextAlign::Left, TextVAlign::Top, 0.0f, 0.0f},
        {"middle centre", TextAlign::Center, TextVAlign::Middle, 0.5f, 0.5f},
        {"bottom right", TextAlign::Right, TextVAlign::Bottom, 1.0f, 1.0f},
    };
    const Rect box{200, 100, 600, 300};
    for (const AlignCase& c : cases) {
        Scene scene("Text");
        TextLabel& label = MakeLabel(scene, "Orbit", box, 30);
        label.SetAlign(c.align);
        label.SetVAlign(c.valign);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        const auto ink = canvas.InkAround(box, kBlack);
        ASSERT_GT(ink.inside, 50) << c.name;
        const float inkW = static_cast<float>(ink.maxX - ink.minX),
                    inkH = static_cast<float>(ink.maxY - ink.minY);
        // The ink sits at the aligned edge (within a few pixels of side bearing and line gap).
        const float expectX = box.x + (box.w - inkW) * c.fx,
                    expectY = box.y + (box.h - inkH) * c.fy;
        EXPECT_NEAR(static_cast<float>(ink.minX), expectX, 6) << c.name;
        EXPECT_NEAR(static_cast<float>(ink.minY), expectY, 12) << c.name;
    }
}

TEST(TextLabel, BreaksLinesAndWrapsWordsToTheBoxWidth) {
    const Rect box{100, 100, 220, 400};
    const std::string words = "station module solar panel docking port";
    int singleLineHeight = 0;
    {
        Scene scene("Text");
        TextLabel& label = MakeLabel(scene, "station", box);
        label.SetVAlign(TextVAlign::Top);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        const auto ink = canvas.InkAround(box, kBlack);
        singleLineHeight = ink.maxY - ink.minY;
    }
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, words, box);
    label.SetVAlign(TextVAlign::Top);
    UiTestCanvas canvas;

    canvas.Draw(scene);  // no wrap: one line, cut at the box's right edge
    auto ink = canvas.InkAround(box, kBlack);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GE(ink.maxX, static_cast<int>(box.Right()) - 3);
    EXPECT_LE(ink.maxY - ink.minY, singleLineHeight + 8);

    label.SetWordWrap(true);  // three lines or more, each within the width
    canvas.Draw(scene);
    ink = canvas.InkAround(box, kBlack);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.maxY - ink.minY, 2 * singleLineHeight + 10);

    label.SetWordWrap(false);
    label.SetText("dock\n\nport");  // an empty line in between
    canvas.Draw(scene);
    ink = canvas.InkAround(box, kBlack);
    EXPECT_GT(ink.maxY - ink.minY, 2 * singleLineHeight + 10);
    EXPECT_LT(ink.maxX - ink.minX, 100);
}

// A wrapped line keeps its first row at the left edge and indents the rows it continues on;
// every row, indent and all, fits the width, and a line break starts at the edge again.
TEST(TextLabel, HangingIndentMovesTheRowsALineWrapsOnto) {
    const std::string line = "CommandMod# Seperation complete, navigate to payload";
    const int width = 200, indent = 16, size = 13;
    const std::vector<Font::Row> rows =
        Font::Rows(line + "\n\rRocket# Panel eject initiated", size, false, width, indent);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front().text.rfind("CommandMod# ", 0), 0u) << "the prefix opens the line";
    EXPECT_EQ(rows.front().indent, 0);
    std::string joined;
    std::size_t i = 0;
    for (; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(rows[i].indent, i == 0 ? 0 : indent);
        EXPECT_LE(rows[i].indent + Font::LineWidth(rows[i].text, size, false), width);
        joined += (i ? " " : "") + rows[i].text;
    }
    EXPECT_EQ(joined, line) << "nothing of the line is lost or cut";
    EXPECT_EQ(rows.back().text, "Rocket# Panel eject initiated");
    EXPECT_EQ(rows.back().indent, 0) << "the next line starts at the edge";

    // Drawn: the first row's ink starts at the box's edge, the second row's an indent further.
    const Rect box{100, 100, static_cast<float>(width), 200};
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, line, box, size);
    label.SetVAlign(TextVAlign::Top);
    label.SetAlign(TextAlign::Left);
    label.SetWordWrap(true);
    label.SetHangingIndent(static_cast<float>(indent));
    UiTestCanvas canvas;
    canvas.Draw(scene);
    const float skip = static_cast<float>(Font::LineSkip(size, false));
    const auto first = canvas.InkAround({box.x, box.y, box.w, skip}, kBlack);
    const auto second = canvas.InkAround({box.x, box.y + skip, box.w, skip}, kBlack);
    ASSERT_GT(first.inside, 0);
    ASSERT_GT(second.inside, 0);
    EXPECT_LE(first.minX, box.x + 2);
    EXPECT_GE(second.minX, box.x + indent);
    EXPECT_LE(second.minX, box.x + indent + 3);
}

// Bottom-aligned text taller than its box (a log whose oldest lines scroll away): the line the
// box's top edge would cut through is left out whole, the newest lines stay.
TEST(TextLabel, ATextTallerThanItsBoxShowsWholeLinesOnly) {
    const int size = 20;
    const float skip = static_cast<float>(Font::LineSkip(size, false));
    const float lineHeight = static_cast<float>(Font::Render("W", size, false, 0, {}).height);
    // Room for two lines and half of a third.
    const Rect box{100, 100, 300, lineHeight + skip + skip / 2};
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "WWW 1\nWWW 2\nWWW 3\nWWW 4", box, size);
    label.SetVAlign(TextVAlign::Bottom);
    label.SetAlign(TextAlign::Left);
    UiTestCanvas canvas;
    canvas.Draw(scene);
    const auto ink = canvas.InkAround(box, kBlack);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GE(ink.minY, box.Bottom() - lineHeight - skip) << "a cut line shows";
    EXPECT_GT(ink.maxY, box.Bottom() - lineHeight) << "the newest line shows";
    // Two whole lines of ink: more than one line's height from top to bottom.
    EXPECT_GT(ink.maxY - ink.minY, skip);

    label.SetVAlign(TextVAlign::Top);  // the oldest line at the top, the cut one left out below
    canvas.Draw(scene);
    const auto top = canvas.InkAround(box, kBlack);
    EXPECT_LE(top.maxY, box.y + skip + lineHeight);
}

TEST(TextLabel, CarriageReturnsDrawAsPlainLineBreaks) {
    // The system log ends its lines with "\n\r"; Windows files with "\r\n". Neither may draw a
    // glyph for the carriage return.
    const Rect box{100, 100, 400, 300};
    auto inkOf = [&](const std::string& text) {
        Scene scene("Text");
        TextLabel& label = MakeLabel(scene, text, box);
        label.SetVAlign(TextVAlign::Top);
        label.SetAlign(TextAlign::Left);
        UiTestCanvas canvas;
        canvas.Draw(scene);
        return canvas.InkAround(box, kBlack);
    };
    const auto plain = inkOf("Initialised \nRocket# Stage 1\n");
    for (const std::string text :
         {"Initialised \n\rRocket# Stage 1\n\r", "Initialised \r\nRocket# Stage 1\r\n"}) {
        const auto ink = inkOf(text);
        EXPECT_EQ(ink.minX, plain.minX);
        EXPECT_EQ(ink.maxX, plain.maxX);
        EXPECT_EQ(ink.maxY, plain.maxY);
    }
}

TEST(TextLabel, IsRasterisedOnceAcrossManyFrames) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "ALT 1530 m", {50, 50, 300, 40});
    UiTestCanvas canvas;
    const long totalBefore = TextCache::TotalRasterCount();
    for (int frame = 0; frame < 60; ++frame) canvas.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 1);
    EXPECT_EQ(TextCache::TotalRasterCount() - totalBefore, 1);

    // Colour is a tint: the pixels change, the count does not.
    const auto inkWhite = canvas.InkAround({50, 50, 300, 40}, kBlack);
    label.SetColor(Color{1, 0, 0, 1});
    label.SetText("ALT 1530 m");  // the same text again
    canvas.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 1);
    int green = 0;
    for (int y = 50; y < 90; ++y) {
        for (int x = 50; x < 350; ++x) green += canvas.At(x, y).g;
    }
    EXPECT_EQ(green, 0);
    EXPECT_GT(inkWhite.inside, 0);

    label.SetText("ALT 1531 m");
    canvas.Draw(scene);
    canvas.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 2);
    label.SetFontSize(30);
    canvas.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 3);
    canvas.Context().SetOutputSize(2560, 1440);  // the output's scale changed
    canvas.Draw(scene);
    canvas.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 4);
}

TEST(TextLabel, RasterisesAgainForANewOutput) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "Signal", {50, 50, 300, 40});
    {
        UiTestCanvas first;
        first.Draw(scene);
    }
    UiTestCanvas second;
    second.Draw(scene);
    EXPECT_EQ(label.RasterCount(), 2);
    EXPECT_GT(second.InkAround({50, 50, 300, 40}, kBlack).inside, 0);
}

// The output's sweep of unused art textures leaves a live text's texture alone: the text is not
// rasterised again, and no texture is made in its place.
TEST(TextLabel, KeepsItsTextureThroughTheSweepOfUnusedArts) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "Fuel 100 %", {50, 50, 300, 40});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    const std::size_t live = canvas.Context().LiveTextures();
    for (int sweep = 0; sweep < 3; ++sweep) {
        canvas.Context().ReleaseUnusedTextures();
        canvas.Draw(scene);
    }
    EXPECT_EQ(label.RasterCount(), 1);
    EXPECT_EQ(canvas.Context().LiveTextures(), live);
    EXPECT_GT(canvas.InkAround({50, 50, 300, 40}, kBlack).inside, 0);
}

// A text's replaced textures, and those of texts that went, are given back to the output.
TEST(TextLabel, GivesBackTheTexturesItNoLongerShows) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "ALT 0 m", {50, 50, 300, 40});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    const std::size_t live = canvas.Context().LiveTextures();
    const std::size_t bytes = canvas.Context().TextureBytes();
    for (int frame = 1; frame <= 30; ++frame) {
        label.SetText("ALT " + std::to_string(frame % 10) + " m");
        canvas.Draw(scene);
    }
    EXPECT_EQ(label.RasterCount(), 31);
    {
        Scene gone("Gone");
        MakeLabel(gone, "Stage 1 empty", {50, 100, 300, 40});
        canvas.Draw(gone);
    }
    label.SetText("ALT 0 m");
    canvas.Draw(scene);
    EXPECT_EQ(canvas.Context().LiveTextures(), live);
    EXPECT_EQ(canvas.Context().TextureBytes(), bytes);
}

TEST(TextLabel, EmptyTextDrawsNothing) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "", {50, 50, 300, 40});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.InkAround({50, 50, 300, 40}, kBlack).inside, 0);
    EXPECT_EQ(label.RasterCount(), 0);
}

TEST(TextLabel, ShadowFallsBelowAndRightOfTheText) {
    Scene scene("Text");
    TextLabel& label = MakeLabel(scene, "I", {100, 100, 100, 60}, 40);
    label.SetShadowColor(Color{0, 0, 1, 1});
    UiTestCanvas canvas;
    canvas.Draw(scene);
    // Where the text (white) and the uncovered shadow (blue only) lie: the shadow's centre is
    // two pixels right of and below the text's.
    double textX = 0, textY = 0, shadowX = 0, shadowY = 0;
    int text = 0, shadow = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 100; x < 200; ++x) {
            const Rgb c = canvas.At(x, y);
            if (c.r > 150) {
                textX += x, textY += y, ++text;
            } else if (c.b > 150) {
                shadowX += x, shadowY += y, ++shadow;
            }
        }
    }
    ASSERT_GT(text, 20);
    ASSERT_GT(shadow, 5);
    EXPECT_GT(shadowX / shadow - textX / text, 1.0);
    EXPECT_GT(shadowY / shadow - textY / text, 1.0);
}

}  // namespace
}  // namespace oy
