// The headless tool's JSON output: every document it writes is valid UTF-8.

#include "json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli_test_support.h"

namespace waterway::cli {
namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF), written apart from the tool's own decoder.
bool IsUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0 || i + n >= s.size() + (n == 0)) return false;
    unsigned cp = n == 0 ? c : c & (0x3Fu >> n);
    for (int k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    const unsigned lowest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < lowest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

struct QuoteCase {
  const char* name;
  std::string text;
  std::string json;
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class JsonStringCases : public testing::TestWithParam<QuoteCase> {};

TEST_P(JsonStringCases, AreValidUtf8) {
  const std::string json = Json::String(GetParam().text).dump();
  EXPECT_EQ(json, GetParam().json);
  EXPECT_TRUE(IsUtf8(json));
}

// Bytes that are no UTF-8 once went out raw; each maximal broken sequence is
// now one U+FFFD, as Qt decodes a field's text.
const std::string kReplacement = "\xEF\xBF\xBD";
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringCases,
    testing::Values(
        QuoteCase{"Plain", "Loam", "\"Loam\""},
        QuoteCase{"Escapes", "a\"b\\c\n\r\t\x01\x1f", "\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f\""},
        QuoteCase{"MultiByte", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E",
                  "\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E\""},
        QuoteCase{"LoneByte", "\xFF", "\"" + kReplacement + "\""},
        QuoteCase{"Latin1", "Caf\xE9!", "\"Caf" + kReplacement + "!\""},
        QuoteCase{"Continuation", "\x80\x80", "\"" + kReplacement + kReplacement + "\""},
        QuoteCase{"CutShortAtTheEnd", "A\xE2\x82", "\"A" + kReplacement + "\""},
        QuoteCase{"CutShortBeforeAscii", "\xF0\x9D\x84" "B", "\"" + kReplacement + "B\""},
        QuoteCase{"Overlong", "\xC0\xAF", "\"" + kReplacement + kReplacement + "\""},
        QuoteCase{"OverlongThreeBytes", "\xE0\x80\xAF",
                  "\"" + kReplacement + kReplacement + kReplacement + "\""},
        QuoteCase{"Surrogate", "\xED\xA0\x80",
                  "\"" + kReplacement + kReplacement + kReplacement + "\""},
        QuoteCase{"AboveUnicode", "\xF4\x90\x80\x80",
                  "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
        QuoteCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonOutput, KeysAndArgumentsEchoedAreValidUtf8) {
  Json object = Json::Object();
  object.set("\xFE", Json::String("x"));
  EXPECT_EQ(object.dump(), "{\"" + kReplacement + "\": \"x\"}");
  // The tool echoes the group it was given in its message.
  const Output r = Invoke({"curve-number", "--group", "\xFF", "--land-use", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(IsUtf8(r.out)) << r.out;
  EXPECT_EQ(r.out, "{\"enabledCombo\": 0, \"error\": \"The hydrologic soil group \\\"" +
                       kReplacement + "\\\" has no column in the curve number table.\"}\n");
}

}  // namespace
}  // namespace waterway::cli
