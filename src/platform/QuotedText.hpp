#pragma once
// Text a user gave (a path, an option's value, a line of an input script) as an error message
// shows it: on one line and complete. Control characters, NUL and DEL appear as escapes (\n, \r,
// \t, \0, \x7f and \xNN for the rest), a backslash as \\ and a single quote as \', so the text
// between the quotes reads back exactly; every other byte, UTF-8 included, passes through.

#include <string>
#include <string_view>

namespace oy {

// The escaped text, without quotes.
std::string Escaped(std::string_view text);
// The escaped text in single quotes: 'like this'.
std::string Quoted(std::string_view text);

}  // namespace oy
