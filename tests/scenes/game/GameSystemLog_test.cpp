// The system log as the game scene shows it: every line the game writes is readable whole on the
// panel at 1280 x 720. A line wider than the panel wraps onto rows that each fit, the channel's
// prefix opening its first row and the further rows indented; the newest line sits at the bottom.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dashboard/StandardLogControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/TextLabel.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

class GameSystemLogTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterScenes(director);
        ASSERT_TRUE(director.LoadNow("Game"));
        log = director.Active()->FindScript<StandardLogControl>();
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(log->logmain);
        for (int i = 0; i < 60; ++i) loop.RunFrame();  // past the self-test
    }

    SceneDirector director;
    GameLoop loop{director};
    StandardLogControl* log = nullptr;
};

TEST_F(GameSystemLogTest, LongLinesWrapOntoIndentedRowsThatFitThePanel) {
    // The longest lines the game writes, and one longer than any, with a word wider than a row.
    const std::string longest = "CommandMod# Seperation complete, navigate to payload";
    const std::string unbroken = "MissionControl# " + std::string(90, 'X') + " end";
    log->MissionControlUpdate("Loss of Signal, resetting terminal");
    log->MissionControlUpdate(std::string(90, 'X') + " end");
    log->CommandModUpdate("Seperation complete, navigate to payload");
    loop.RunFrame();

    const TextLabel& label = *log->logmain;
    ASSERT_TRUE(label.WordWrap()) << "a long line would be cut at the panel's edge";
    EXPECT_GT(label.HangingIndent(), 0);
    EXPECT_EQ(label.VAlign(), TextVAlign::Bottom) << "the newest line at the bottom, in view";
    // At 1280 x 720 a logical pixel is an output pixel.
    const int width = static_cast<int>(label.Size().x);
    const int indent = static_cast<int>(label.HangingIndent());
    const int size = static_cast<int>(label.FontSize());
    const std::vector<Font::Row> rows = Font::Rows(label.Text(), size, label.Bold(), width, indent);
    for (const Font::Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_LE(row.indent + Font::LineWidth(row.text, size, label.Bold()), width);
    }

    // The rows grouped back into the log's lines (a line's first row is not indented, its
    // further rows are): each long line comes back whole, prefix first.
    struct Line {
        std::string text;
        int rows = 0;
    };
    std::vector<Line> lines;
    for (const Font::Row& row : rows) {
        if (row.indent == 0) {
            lines.push_back({row.text, 1});
            continue;
        }
        EXPECT_EQ(row.indent, indent);
        ASSERT_FALSE(lines.empty());
        lines.back().text += (lines.back().text.empty() ? "" : " ") + row.text;
        ++lines.back().rows;
    }
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();  // the last line break
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back().text, longest) << "the newest line ends the text, whole";
    EXPECT_GE(lines.back().rows, 2) << "wider than the panel at 1280 x 720";
    // A word wider than a row is broken between letters: all of it is there, less the spaces.
    auto letters = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    };
    const Line& wide = lines[lines.size() - 2];
    EXPECT_EQ(letters(wide.text), letters(unbroken));
    EXPECT_GE(wide.rows, 3) << "the unbroken word is broken over rows";
}

}  // namespace
}  // namespace oy
