// The field readings and the display formats checked against each other and
// against the C library in the "C" locale: LeadingNumber and StrictNumber
// agree where both read, a shown value read back is the value rounded, the
// formats match what printf's digits give, and a single rounded in arithmetic
// matches its rounding through the text.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "fuzz_check.h"

namespace waterway::fuzz {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The lenient reading written independently: the decimal grammar scanned
// by hand, the value by strtod (this process never leaves the "C" locale).
// The optional is empty on overflow.
std::optional<double> ReferenceLeading(std::string_view text) {
  std::string s;
  for (char c : text)
    if (!Blank(c)) s.push_back(c);
  if (s.size() >= 2 && s[0] == '&' && s[1] != '\0' && std::strchr("HhOo", s[1])) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    double v = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
      const char* digits = "0123456789abcdef";
      if (s[i] == '\0') break;
      const char* at = std::strchr(digits, std::tolower(static_cast<unsigned char>(s[i])));
      if (!at || at - digits >= base) break;
      v = v * base + static_cast<double>(at - digits);
      if (std::isinf(v)) return std::nullopt;
    }
    return v;
  }
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && Digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  std::string number = s.substr(0, i);
  if (i < s.size() && std::strchr("EeDd", s[i]) && s[i] != '\0') {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t first = j;
    while (j < s.size() && Digit(s[j])) ++j;
    if (j > first) number += "e" + s.substr(i + 1, j - i - 1);
  }
  errno = 0;
  const double v = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(v)) return std::nullopt;
  return v;
}

// The display pattern as printf's 15 significant digits give it, rounded half
// away from zero on that decimal form.
std::string ReferenceFixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  const int exponent = std::atoi(buf + 17);
  const int kept = exponent + 1 + decimals;
  std::string whole;  // value * 10^decimals, rounded
  if (kept < 0) {
    whole = "0";
  } else {
    digits.resize(std::max<std::size_t>(digits.size(), kept + 1), '0');
    whole = digits.substr(0, kept);
    if (digits[kept] >= '5') {
      int k = static_cast<int>(whole.size()) - 1;
      for (; k >= 0 && whole[k] == '9'; --k) whole[k] = '0';
      if (k >= 0) ++whole[k];
      else whole.insert(0, "1");
    }
  }
  if (static_cast<int>(whole.size()) < decimals + 1) whole.insert(0, decimals + 1 - whole.size(), '0');
  std::string intPart = whole.substr(0, whole.size() - decimals);
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
  std::string out = intPart;
  if (decimals > 0) out += "." + whole.substr(whole.size() - decimals);
  const bool zero = whole.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + out;
}

// The shortest form of at most seven digits as printf's "%.*e" finds it.
std::string ReferenceShortest(float value) {
  if (value == 0) return "0";
  char buf[64];
  int precision = 7;
  for (int p = 1; p <= 7; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(value));
    if (static_cast<float>(std::strtod(buf, nullptr)) == value) { precision = p; break; }
  }
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(static_cast<double>(value)));
  std::string s = buf;
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : "");
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (exponent < -5 || exponent >= 15) {
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + ebuf;
  }
  if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + digits;
  if (static_cast<int>(digits.size()) <= exponent + 1)
    return out + digits + std::string(exponent + 1 - digits.size(), '0');
  return out + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

void CheckDisplay(double v) {
  if (!std::isfinite(v)) return;
  for (int decimals = 0; decimals <= 2; ++decimals) {
    const std::string shown = FormatFixed(v, decimals);
    FUZZ_CHECK(shown == ReferenceFixed(v, decimals), "%.17g decimals %d: \"%s\" not \"%s\"", v,
               decimals, shown.c_str(), ReferenceFixed(v, decimals).c_str());
    FUZZ_CHECK(FixedShape(shown, decimals), "%.17g: \"%s\"", v, shown.c_str());
    // The 15-digit form of the largest doubles (1.79769313486232e308) lies
    // beyond the range: there is nothing to read back.
    if (std::fabs(v) > 1.797693134862315e308) continue;
    const double rounded = RoundFixed(v, decimals);
    const auto strict = StrictNumber(shown);
    const auto lenient = LeadingNumber(shown);
    FUZZ_CHECK(strict && lenient && SameDouble(*strict, *lenient) && *strict == rounded,
               "%.17g: \"%s\" reads back otherwise", v, shown.c_str());
    FUZZ_CHECK(FormatFixed(rounded, decimals) == shown, "%.17g: rounding again changes \"%s\"", v,
               shown.c_str());
    const double unit = decimals == 0 ? 1 : decimals == 1 ? 0.1 : 0.01;
    FUZZ_CHECK(std::fabs(rounded - v) <= 0.5 * unit * (1 + 1e-9) + std::fabs(v) * 1e-14,
               "%.17g: \"%s\" is too far", v, shown.c_str());
  }
  if (const auto f = StoreSingle(v)) {
    const std::string text = ShortestText(*f);
    FUZZ_CHECK(text == ReferenceShortest(*f), "%.9g: \"%s\" not \"%s\"", static_cast<double>(*f),
               text.c_str(), ReferenceShortest(*f).c_str());
    const float a = std::fabs(*f);
    if (a == 0 || (a >= 1e-5f && a < 1e15f))
      FUZZ_CHECK(text.find('E') == std::string::npos, "%.9g: \"%s\"", static_cast<double>(*f),
                 text.c_str());
    const auto back = StrictNumber(text);
    // Either the text reads back to the float, or it is the nearest of seven digits.
    FUZZ_CHECK(back && (StoreSingle(*back) == *f || std::fabs(*back - *f) <= std::fabs(*f) * 5e-7),
               "%.9g: \"%s\" reads back far",
               static_cast<double>(*f), text.c_str());
    const std::string exact = RoundTripText(*f);
    float again = 0;
    std::from_chars(exact.data(), exact.data() + exact.size(), again);
    FUZZ_CHECK(again == *f, "%.9g: \"%s\"", static_cast<double>(*f), exact.c_str());
  }
  const std::string exact = RoundTripText(v);
  double again = 0;
  std::from_chars(exact.data(), exact.data() + exact.size(), again);
  FUZZ_CHECK(again == v, "%.17g: \"%s\"", v, exact.c_str());
}

// The sizing's rounding of a single in arithmetic against the text it stands
// for, bit for bit (a NaN's bits too).
void CheckSingleRounding(float f) {
  for (int decimals = 0; decimals <= 1; ++decimals) {
    const float fast = RoundFixedSingle(f, decimals);
    const float text = static_cast<float>(RoundFixed(f, decimals));
    FUZZ_CHECK(std::memcmp(&fast, &text, sizeof fast) == 0, "%a decimals %d: %a, the text %a",
               static_cast<double>(f), decimals, static_cast<double>(fast),
               static_cast<double>(text));
  }
}

void CheckConversions(double v) {
  if (const auto single = StoreSingle(v))
    FUZZ_CHECK(std::isfinite(v) && *single == static_cast<float>(v), "%.17g", v);
  else
    FUZZ_CHECK(!std::isfinite(v) || std::isinf(static_cast<float>(v)), "%.17g refused", v);
  const auto whole = ToInt16(v);
  const bool fits = std::isfinite(v) && std::nearbyint(v) >= -32768 && std::nearbyint(v) <= 32767;
  FUZZ_CHECK(whole.has_value() == fits && (!fits || *whole == std::nearbyint(v)), "%.17g", v);
}

}  // namespace
}  // namespace waterway::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace waterway;
  using namespace waterway::fuzz;
  if (size > 4096) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto expected = ReferenceLeading(text);
  const auto lenient = LeadingNumber(text);
  FUZZ_CHECK(lenient.has_value() == expected.has_value() &&
                 (!lenient || SameDouble(*lenient, *expected)),
             "\"%.*s\": %.17g, expected %.17g", static_cast<int>(size), text.data(),
             lenient ? *lenient : -1.0, expected ? *expected : -1.0);
  // Where the strict reading takes the whole text, the lenient one reads the same.
  if (const auto strict = StrictNumber(text))
    FUZZ_CHECK(lenient && SameDouble(*strict, *lenient), "\"%.*s\"", static_cast<int>(size),
               text.data());

  if (lenient) {
    CheckDisplay(*lenient);
    CheckConversions(*lenient);
    if (const auto single = StoreSingle(*lenient)) CheckSingleRounding(*single);
  }
  // The input's first bytes as a double and as a float, for values no text
  // of the grammar reaches quickly.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckDisplay(raw);
    CheckConversions(raw);
    float rawSingle;
    std::memcpy(&rawSingle, data, sizeof rawSingle);
    CheckDisplay(rawSingle);
    CheckSingleRounding(rawSingle);
  }
  return 0;
}
