#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace waterway {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  char32_t code;
  std::size_t length;  // of the first character
  bool valid;
};

// Each broken run is taken whole, as one U+FFFD, up to its longest valid start.
TEST(DecodeUtf8, TakesEachWellFormedCharacterAndEachBrokenRunWhole) {
  const DecodeCase cases[] = {
      {"ascii", "A", U'A', 1, true},
      {"two bytes", "\xC3\xA9", 0xE9, 2, true},
      {"three bytes", "\xE2\x82\xAC", 0x20AC, 3, true},
      {"four bytes", "\xF0\x9D\x84\x9E", 0x1D11E, 4, true},
      {"largest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"lone continuation", "\x80", 0xFFFD, 1, false},
      {"no lead byte", "\xFF", 0xFFFD, 1, false},
      {"overlong two", "\xC0\xAF", 0xFFFD, 1, false},
      {"overlong three", "\xE0\x80\xAF", 0xFFFD, 1, false},
      {"overlong four", "\xF0\x8F\xBF\xBF", 0xFFFD, 1, false},
      {"surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
      {"cut short at the end", "\xE2\x82", 0xFFFD, 2, false},
      {"cut short before ASCII", "\xF0\x9D\x84" "B", 0xFFFD, 3, false},
  };
  for (const DecodeCase& c : cases) {
    const Utf8Character ch = DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(unsigned(ch.Code), unsigned(c.code)) << c.name;
    EXPECT_EQ(ch.Length, c.length) << c.name;
    EXPECT_EQ(ch.Valid, c.valid) << c.name;
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
  }
}

TEST(EncodeUtf8, EveryScalarValueDecodesBackToItself) {
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    std::string text;
    AppendUtf8(code, text);
    const Utf8Character ch = DecodeUtf8(text, 0);
    ASSERT_TRUE(ch.Valid && ch.Code == code && ch.Length == text.size()) << std::hex << unsigned(code);
  }
}

}  // namespace
}  // namespace waterway
