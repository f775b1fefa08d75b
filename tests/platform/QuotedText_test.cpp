/*
 * Checks against one table of inputs that Quoted wraps a text in single quotes and escapes control
 * bytes, backslashes and quotes, while other UTF-8 text stays as typed.
 */
#include "platform/QuotedText.hpp"

#include <gtest/gtest.h>

#include <string>

namespace oy {
namespace {

TEST(QuotedText, ControlBytesAreEscapedAndEverythingElsePassesThrough) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"", "''"},
        {"plain/path name.json", "'plain/path name.json'"},
        {std::string("nul\0inside", 10), "'nul\\0inside'"},
        {"line\nbreak\r\ttab", "'line\\nbreak\\r\\ttab'"},
        {"\x1b[31mred\x7f\x01", "'\\x1b[31mred\\x7f\\x01'"},
        // The escapes themselves stay readable back: a backslash or quote typed is marked.
        {"back\\slash 'quote'", "'back\\\\slash \\'quote\\''"},
        {"Größe 🚀", "'Größe 🚀'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.text), c.quoted);
        // Escaped must give the same result without the outer quotes, so one table pins both
        // functions.
        EXPECT_EQ("'" + Escaped(c.text) + "'", c.quoted);
    }
}

}  // namespace
}  // namespace oy
