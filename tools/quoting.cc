/*
 * Turns arbitrary bytes into text a message can show. Utf8Length decodes one well-formed UTF-8
 * character, and EscapeText walks the text one character at a time, writing each one as itself,
 * with a backslash before it, or as \xNN escapes. QuoteText, Excerpt and QuoteArgument wrap
 * EscapeText's output in quotes and add "..." when it reports a cut. Printable uses the same
 * decoder and control test, so it is true exactly when EscapeText would need no \x escape.
 */
#include "tools/quoting.h"

#include <cstdint>

namespace torvelin::tools {
namespace {

// The length of the well-formed UTF-8 character at the start of text, or 0.
size_t Utf8Length(std::string_view text, uint32_t* code_point) {
  // Callers pass only non-empty text, so byte(0) is in range; bytes are read unsigned so that the
  // mask tests work for 0x80 and above.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t first = byte(0);
  size_t length = 0;
  uint32_t value = 0;
  uint32_t lowest = 0;
  if (first < 0x80) {
    *code_point = first;
    return 1;
  } else if ((first & 0xE0) == 0xC0) {
    length = 2;
    value = first & 0x1F;
    lowest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    value = first & 0x0F;
    lowest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    value = first & 0x07;
    lowest = 0x10000;
  } else {
    return 0;
  }
  // A lead byte promising more bytes than remain, such as a three-byte lead as the last byte, is
  // malformed rather than read past the end.
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    // Each continuation byte must be 10xxxxxx and adds six bits: C3 A9 gives 0x03, then (0x03 <<
    // 6) | 0x29 = 0xE9, at least the lowest 0x80, so length 2.
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (value < lowest || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  *code_point = value;
  return length;
}

// One byte becomes four characters in lowercase hex, so 0xC2 is written as \xc2.
void AppendByteEscape(std::string& out, uint8_t byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// True for the code points that EscapeText writes as byte escapes.
bool IsControl(uint32_t code_point) {
  // The test is on code points, so a C1 control such as U+0085 (bytes C2 85) is caught only once
  // it has been decoded.
  return code_point < 0x20 || code_point == 0x7F ||
         (code_point >= 0x80 && code_point <= 0x9F);
}

}  // namespace

std::string EscapeText(std::string_view text, size_t max_characters,
                       bool* cut) {
  std::string out;
  size_t characters = 0;
  size_t at = 0;
  // The limit counts decoded characters, not bytes or escapes, and an undecodable byte counts as
  // one character.
  while (at < text.size() && characters < max_characters) {
    uint32_t code_point = 0;
    const size_t length = Utf8Length(text.substr(at), &code_point);
    if (length == 0) {
      AppendByteEscape(out, static_cast<uint8_t>(text[at]));
      at += 1;
    } else if (IsControl(code_point)) {
      for (size_t i = 0; i < length; ++i) {
        AppendByteEscape(out, static_cast<uint8_t>(text[at + i]));
      }
      at += length;
    } else {
      if (code_point == '\\' || code_point == '"') out += '\\';
      out.append(text.substr(at, length));
      at += length;
    }
    ++characters;
  }
  // cut is true only when bytes remain, so text of exactly max_characters characters is not marked
  // as cut.
  if (cut != nullptr) *cut = at < text.size();
  return out;
}

bool Printable(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    uint32_t code_point = 0;
    const size_t length = Utf8Length(text.substr(at), &code_point);
    if (length == 0 || IsControl(code_point)) return false;
    at += length;
  }
  return true;
}

std::string QuoteText(std::string_view text, size_t max_characters) {
  bool cut = false;
  std::string out = "\"";
  out += EscapeText(text, max_characters, &cut);
  out += '"';
  if (cut) out += "...";
  return out;
}

std::string Excerpt(std::string_view text, size_t max_characters) {
  bool cut = false;
  std::string out = EscapeText(text, max_characters, &cut);
  if (cut) out += "...";
  return out;
}

std::string QuoteArgument(std::string_view argument) {
  const size_t equals = argument.find('=');
  bool cut = false;
  std::string out = "\"";
  out += EscapeText(argument.substr(0, equals), kQuotedCharacters, &cut);
  // What follows the first "=" is never shown; "=..." only marks that there was one, and it is
  // left out when the name was cut, since "..." then follows the quote.
  if (!cut && equals != std::string_view::npos) out += "=...";
  out += '"';
  if (cut) out += "...";
  return out;
}

}  // namespace torvelin::tools
