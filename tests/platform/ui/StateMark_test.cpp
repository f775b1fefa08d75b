// A state mark shows its source's glyph every frame and follows the colour it watches: the row
// of the nearest listed colour (alpha not compared), nothing for a colour in no row.

#include "platform/ui/StateMark.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/TextLabel.hpp"

namespace oy {
namespace {

const std::vector<StateMark::ColourGlyph> kTable{{Color::Hex(0x1f9d3a), "tick"},
                                                 {Color{1, 0, 0, 1}, "cross"}};

TEST(StateMark, GlyphForMatchesTheListedColourIgnoringAlpha) {
    const struct {
        Color colour;
        const char* glyph;
    } cases[] = {
        {Color::Hex(0x1f9d3a), "tick"},
        {Color::Hex(0x1f9d3a).WithAlpha(0.2f), "tick"},  // a fading label keeps its mark
        {Color{0.995f, 0.01f, 0, 1}, "cross"},           // written as fractions elsewhere
        {Color::Black(), ""},                            // a pending step: no mark
        {Color{0.9f, 0, 0, 1}, ""},                      // another red is another state
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StateMark::GlyphFor(c.colour, kTable), c.glyph)
            << c.colour.r << " " << c.colour.g << " " << c.colour.b;
    }
}

TEST(StateMark, ShowsWhatItsSourceSaysEveryFrame) {
    DebugLog::Clear();
    SceneDirector director;
    GameLoop loop{director};
    std::string said = "first";
    TextLabel* shown = nullptr;
    director.Register("Marks", [&](Scene& scene) {
        SceneObject& object = scene.CreateObject("Mark");
        shown = &object.Add<TextLabel>("?");
        StateMark& mark = object.Add<StateMark>();
        mark.mark = shown;
        mark.SetSource([&said] { return said; });
        scene.CreateObject("Bare").Add<StateMark>().SetSource([] { return std::string("x"); });
    });
    ASSERT_TRUE(director.LoadNow("Marks"));
    loop.RunFrame();
    EXPECT_EQ(shown->Text(), "first");
    said = "";
    loop.RunFrame();
    EXPECT_EQ(shown->Text(), "") << "an empty glyph blanks the mark";
    EXPECT_TRUE(DebugLog::Contains("mark")) << "a mark without its label is reported";
}

}  // namespace
}  // namespace oy
