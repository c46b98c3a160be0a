#pragma once
// A check of a fuzz target: a failed one prints what it saw and aborts, which
// libFuzzer reports as a finding and the corpus replay as a failed test.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition, ...)                                              \
  do {                                                                          \
    if (!(condition)) {                                                         \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, __VA_ARGS__);                                        \
      std::fprintf(stderr, "\n");                                               \
      std::abort();                                                             \
    }                                                                           \
  } while (0)

namespace waterway::fuzz {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF.
inline bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned lowest = 0, cp = 0;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; lowest = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; lowest = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; lowest = 0x10000; }
    else return false;
    if (s.size() - i <= n) return false;  // cut short
    for (std::size_t k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// A fixed-pattern text: optional minus, the integer part without leading
// zeros, exactly `decimals` decimals, never a minus before a zero.
inline bool FixedShape(std::string_view t, int decimals) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
  const std::size_t intStart = i;
  while (i < t.size() && digit(t[i])) ++i;
  const std::size_t intDigits = i - intStart;
  if (intDigits == 0 || (intDigits > 1 && t[intStart] == '0')) return false;
  if (decimals > 0) {
    if (i >= t.size() || t[i] != '.') return false;
    ++i;
    const std::size_t fracStart = i;
    while (i < t.size() && digit(t[i])) ++i;
    if (static_cast<int>(i - fracStart) != decimals) return false;
  }
  if (i != t.size()) return false;
  if (t[0] == '-' && t.find_first_of("123456789") == std::string_view::npos) return false;
  return true;
}

}  // namespace waterway::fuzz
