// How the command-line host repeats a user's argument in a message: quoted,
// cut to its first 60 characters, with control characters and bytes that are
// not UTF-8 escaped, and never with what follows an "=" (a value may be a lock
// code).
#ifndef TORVELIN_TOOLS_QUOTING_H_
#define TORVELIN_TOOLS_QUOTING_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace torvelin::tools {

inline constexpr size_t kQuotedCharacters = 60;
// The most bytes that EscapeText writes for one character: a C1 control
// character, two bytes, each escaped.
inline constexpr size_t kMostEscapedBytes = 8;

// The argument in double quotes: its part before the first "=" (followed by
// "=..." when there was one), at most kQuotedCharacters characters of it
// ("..." after the quote when cut), escaped as EscapeText does.
std::string QuoteArgument(std::string_view argument);

// text as a message quotes it: in double quotes, escaped as EscapeText does,
// at most max_characters characters of it, and "..." after the quote when it
// was cut.
std::string QuoteText(std::string_view text,
                      size_t max_characters = kQuotedCharacters);

// text as a message repeats it unquoted: escaped as EscapeText does, at most
// max_characters characters of it, and "..." after it when it was cut.
std::string Excerpt(std::string_view text, size_t max_characters);

// text with backslash, double quote, control characters (C0, DEL, C1) and
// bytes that are not part of a well-formed UTF-8 character written as \\,
// \", \xNN (one escape a byte); at most max_characters characters of text
// are kept, and cut is set when text was longer.
std::string EscapeText(std::string_view text, size_t max_characters,
                       bool* cut = nullptr);

// True when text is well-formed UTF-8 without control characters (C0, DEL,
// C1): EscapeText escapes none of its characters but backslash and double
// quote.
bool Printable(std::string_view text);

}  // namespace torvelin::tools

#endif  // TORVELIN_TOOLS_QUOTING_H_
