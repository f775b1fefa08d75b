/*
 * Turns UTF-8 text into rows and the rows into one white image whose alpha is the glyph coverage.
 * Rows cuts the text at line breaks and passes each paragraph to WrapParagraph when a wrap width
 * is given; Render draws those rows and copies them into a shared pixel block. Measuring and
 * drawing take the same font from one FontLibrary, so a row that was measured to fit is drawn at
 * that width. Without a font, widths and line distances are 0, Rows still splits at line breaks,
 * and Render gives an empty image.
 */
#include "platform/ui/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/DebugLog.hpp"
#include "platform/ui/EmbeddedFonts.hpp"

namespace oy {
namespace {

// SDL_ttf and the opened fonts, for the program's life; closed at exit.
class FontLibrary {
  public:
    FontLibrary() {
        ok_ = TTF_Init() == 0;
        if (!ok_) {
            DebugLog::Write(std::string("Text cannot be drawn: SDL_ttf failed to start (") +
                            TTF_GetError() + "); check the SDL2_ttf installation.");
        }
    }
    // Fonts are closed before TTF_Quit, because closing one needs the library still running.
    ~FontLibrary() {
        for (auto& entry : fonts_) TTF_CloseFont(entry.second);
        if (ok_) TTF_Quit();
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Ok() const { return ok_; }

    // The library keeps ownership of the returned font, so callers must not close it. Clamping
    // comes before the lookup, so sizes 600 and 512 share one entry. A failed open leaves null in
    // the entry, and the next call for it tries again.
    TTF_Font* Get(int pixelSize, bool bold) {
        if (!ok_) return nullptr;
        pixelSize = std::clamp(pixelSize, 1, 512);
        TTF_Font*& font = fonts_[{pixelSize, bold}];
        if (!font) {
            const unsigned char* data = bold ? embedded::kDejaVuSansBold : embedded::kDejaVuSans;
            const unsigned long size =
                bold ? embedded::kDejaVuSansBoldSize : embedded::kDejaVuSansSize;
            // SDL reads the font straight from this memory without copying it, so the data must
            // outlive the font. The argument 1 hands the stream to SDL_ttf, which closes it
            // together with the font.
            font = TTF_OpenFontRW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1, pixelSize);
            if (!font) {
                DebugLog::Write(std::string("The built-in font did not open: ") + TTF_GetError());
            } else {
                TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            }
        }
        return font;
    }

  private:
    bool ok_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

// A missing font, an empty text and a failed measurement all count as width 0, which the wrapping
// code treats as fitting.
int Width(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The byte length of the UTF-8 character that starts at `at`.
std::size_t CharLength(std::string_view text, std::size_t at) {
    // Starting one byte on guarantees progress even at a stray continuation byte. Continuation
    // bytes look like 10xxxxxx: for C3 A9, A9 & C0 is 80, so the length is 2.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

// Splits a word that is wider than a line: the longest head that fits (at least one character).
std::size_t FittingHead(TTF_Font* font, std::string_view word, int wrapWidth) {
    // The first character is accepted without measuring, even if it is wider than the row;
    // otherwise the splitting loop in WrapParagraph would never shorten the word. The word must
    // not be empty.
    std::size_t fit = CharLength(word, 0);
    for (std::size_t end = fit; end < word.size();) {
        const std::size_t next = end + CharLength(word, end);
        // The whole prefix is measured each time, since kerning can make it differ from the sum of
        // its characters.
        if (Width(font, std::string(word.substr(0, next))) > wrapWidth) break;
        fit = end = next;
    }
    return fit;
}

// Wraps one paragraph into rows: the first `wrapWidth` wide, the rest `hangingIndent` narrower
// (never narrower than one pixel) and indented by it.
void WrapParagraph(TTF_Font* font, std::string_view paragraph, int wrapWidth, int hangingIndent,
                   std::vector<Font::Row>& rows) {
    // rows may already hold earlier paragraphs, so the first row of this one is recognised by its
    // index.
    const std::size_t firstRow = rows.size();
    // With a wrap width of 100, an indent of 30 leaves 70 pixels; an indent of 150 leaves 1 pixel
    // and is cut to 99 by push, so indent and row width still add up to 100.
    const int hangingWidth = std::max(1, wrapWidth - hangingIndent);
    auto width = [&] { return rows.size() == firstRow ? wrapWidth : hangingWidth; };
    auto push = [&](std::string text) {
        const int indent = rows.size() == firstRow ? 0 : wrapWidth - hangingWidth;
        rows.push_back({std::move(text), indent});
    };
    std::string line;
    std::size_t at = 0;
    // The <= gives an empty paragraph one pass, and a blank line therefore still produces a row.
    while (at <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', at);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(at, space - at);
        at = space + 1;
        if (word.empty() && !line.empty()) continue;  // runs of spaces collapse at a break
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (Width(font, candidate) <= width()) {
            line = std::move(candidate);
            continue;
        }
        // Pushing first matters: it can switch width() from the full to the hanging width, against
        // which the word is measured next.
        if (!line.empty()) push(std::move(line));
        line.clear();
        // For a 25-letter word at 10 pixels a letter, wrap width 100 and indent 20, the rows take
        // 10 and 8 letters; the last 7 fit in 80 pixels and stay in line, where following words
        // can join them.
        while (!word.empty() && Width(font, std::string(word)) > width()) {
            const std::size_t head = FittingHead(font, word, width());
            push(std::string(word.substr(0, head)));
            word.remove_prefix(head);
        }
        line = std::string(word);
    }
    push(std::move(line));
}

}  // namespace

// Asking this starts SDL_ttf if nothing has used it yet.
bool Font::Available() {
    return Library().Ok();
}

int Font::LineWidth(std::string_view line, int pixelSize, bool bold) {
    return Width(Library().Get(pixelSize, bold), std::string(line));
}

int Font::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Library().Get(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

// No hanging indent is passed, so every row's indent is 0 and dropping it loses nothing.
std::vector<std::string> Font::Lines(std::string_view text, int pixelSize, bool bold,
                                     int wrapWidth) {
    std::vector<std::string> lines;
    for (Row& row : Rows(text, pixelSize, bold, wrapWidth)) lines.push_back(std::move(row.text));
    return lines;
}

std::vector<Font::Row> Font::Rows(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                  int hangingIndent) {
    std::vector<Row> rows;
    TTF_Font* font = Library().Get(pixelSize, bold);
    std::size_t at = 0;
    // As in WrapParagraph, <= keeps the last empty piece: "a\n" gives "a" and an empty row.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(at, end - at);
        // Carriage returns carry no text: Windows line ends ("\r\n") and the system log's own
        // ("\n\r", which leaves one at the start of the next line) both draw as plain breaks.
        while (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        while (!paragraph.empty() && paragraph.front() == '\r') paragraph.remove_prefix(1);
        // Wrapping needs a font to measure with. Unwrapped paragraphs keep their spaces exactly as
        // written.
        if (wrapWidth > 0 && font) {
            WrapParagraph(font, paragraph, wrapWidth, std::max(0, hangingIndent), rows);
        } else {
            rows.push_back({std::string(paragraph), 0});
        }
        at = end + 1;
    }
    return rows;
}

TextImage Font::Render(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                       TextAlign align, int hangingIndent) {
    TextImage image;
    TTF_Font* font = Library().Get(pixelSize, bold);
    if (!font || text.empty()) return image;

    const std::vector<Row> lines = Rows(text, pixelSize, bold, wrapWidth, hangingIndent);
    // Runs parallel to lines. An entry stays null for an empty row or a failed rendering, and that
    // row still takes its place in the height.
    std::vector<SDL_Surface*> surfaces(lines.size(), nullptr);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].text.c_str(), white);
        // The copy loop reads 32-bit pixels with alpha on top, so other formats are converted. The
        // source surface is freed even if the conversion fails, leaving null.
        if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted =
                SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            rendered = converted;
        }
        surfaces[i] = rendered;
        // The block is as wide as its widest row with indent, not as wide as wrapWidth, and
        // alignment works within that width.
        if (rendered) image.width = std::max(image.width, lines[i].indent + rendered->w);
    }
    const int skip = TTF_FontLineSkip(font);
    const int lineCount = static_cast<int>(lines.size());
    image.lines = lineCount;
    image.lineSkip = skip;
    // The last line needs its full font height, not just the skip: 3 lines with skip 20 and height
    // 24 give 20 * 2 + 24 = 64.
    image.height = skip * (lineCount - 1) + TTF_FontHeight(font);
    if (image.width > 0 && image.height > 0) {
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0x00FFFFFFu);
    }
    for (int i = 0; i < lineCount; ++i) {
        SDL_Surface* line = surfaces[static_cast<std::size_t>(i)];
        if (!line) continue;
        const int indent = lines[static_cast<std::size_t>(i)].indent;
        // Centring uses the space right of the indent: in a 200-pixel block, a 100-pixel row
        // indented by 20 starts at 20 + 40 = 60. Right alignment ignores the indent.
        const int left = align == TextAlign::Left ? indent
                         : align == TextAlign::Center
                             ? indent + (image.width - indent - line->w) / 2
                             : image.width - line->w;
        const int top = i * skip;
        SDL_LockSurface(line);
        for (int y = 0; y < line->h && top + y < image.height; ++y) {
            // pitch counts bytes and may include padding, so the row is found by byte offset
            // before the cast.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(line->pixels) + y * line->pitch);
            std::uint32_t* out =
                image.pixels.data() + static_cast<std::size_t>(top + y) * image.width;
            for (int x = 0; x < line->w && left + x < image.width; ++x) {
                const std::uint32_t alpha = row[x] >> 24;  // ARGB8888: alpha in the top byte
                // Clear pixels are skipped so that a row overlapping the one above does not erase
                // its descenders. As red, green and blue are all 255, the differing channel order
                // of the two formats does not matter.
                if (alpha) out[left + x] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
        SDL_UnlockSurface(line);
        SDL_FreeSurface(line);
    }
    if (image.width == 0) image.height = 0;  // only empty lines: nothing to show
    return image;
}

}  // namespace oy
