/*
 * Replaces bytes that would break up or blur a one-line message with backslash escapes, in one
 * pass over the text, and on request wraps the result in single quotes.
 */
#include "platform/QuotedText.hpp"

namespace oy {

std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xc3 is negative and would count as less than
        // 0x20; as unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\0':
                out += "\\0";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\'':
                out += "\\'";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += "\\x";
                    // Both digits are written, high one first: byte 0x1b becomes \x1b.
                    out.push_back(kHex[byte >> 4]);
                    out.push_back(kHex[byte & 0xf]);
                } else {
                    out.push_back(c);
                }
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    // Appended piece by piece: GCC 12 misreads an operator+ chain here as an overlapping copy.
    std::string quoted(1, '\'');
    quoted.append(Escaped(text)).push_back('\'');
    return quoted;
}

}  // namespace oy
