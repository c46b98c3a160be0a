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
