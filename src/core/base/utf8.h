#pragma once
// UTF-8, the one encoding of text inside the program: decoding one character
// at a time, encoding a code point, and the invisible format characters that
// number fields drop.

#include <cstddef>
#include <string>
#include <string_view>

namespace waterway {

struct Utf8Character {
  char32_t Code = 0;      // U+FFFD for a broken sequence
  std::size_t Length = 1;  // bytes taken; a broken sequence takes its longest valid start, at least one byte
  bool Valid = true;
};

// The character at byte `at` of `text` (at < text.size()). Overlong forms,
// surrogates and code points above U+10FFFF are broken sequences.
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);

void AppendUtf8(char32_t code, std::string& out);

// Unicode's general category Cf: zero-width spaces and joiners, direction
// marks, the byte-order mark, soft hyphen and the like. They show nothing, so
// a number field drops them: what is shown is what is computed.
bool IsFormatCharacter(char32_t code);
std::string WithoutFormatCharacters(std::string_view text);

}  // namespace waterway
