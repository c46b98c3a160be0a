#include "app/numeric.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace waterway {
namespace {

// The blanks a field reading skips: blank, tab and line feed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v >= 0 && v < base ? v : -1;
}

std::size_t SkipDigits(std::string_view s, std::size_t& i, int base) {
  const std::size_t start = i;
  while (i < s.size() && DigitValue(s[i], base) >= 0) ++i;
  return i - start;
}

// The number at the start of a text without blanks, in the one grammar both
// readings share: [sign] digits [. digits] [E|D [sign] digits], or &H / &O and
// digits of that base. An exponent without digits is not part of the number.
struct NumberPrefix {
  bool found = false;  // at least one digit
  int base = 10;       // 10, or 16 / 8 for &H / &O
  std::size_t end = 0;
};

NumberPrefix ScanNumber(std::string_view s) {
  NumberPrefix n;
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') n.base = 16;
    else if (s[1] == 'O' || s[1] == 'o') n.base = 8;
    else return n;
    i = 2;
    n.found = SkipDigits(s, i, n.base) > 0;
    n.end = i;
    return n;
  }
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = SkipDigits(s, i, 10);
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits += SkipDigits(s, i, 10);
  }
  if (digits == 0) return n;
  n.found = true;
  n.end = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (SkipDigits(s, j, 10) > 0) n.end = j;
  }
  return n;
}

// strtod in the "C" locale, whatever the user's locale says about the decimal point.
double StrtodC(const std::string& text, bool& overflow) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  errno = 0;
  double v = strtod_l(text.c_str(), nullptr, c_locale);
  overflow = errno == ERANGE && std::isinf(v);
  return v;
}

// The value of a number prefix found by ScanNumber.
std::optional<double> NumberValue(std::string_view s, const NumberPrefix& n) {
  if (!n.found) return 0.0;
  if (n.base != 10) {
    double v = 0;
    for (std::size_t i = 2; i < n.end; ++i) {
      v = v * n.base + DigitValue(s[i], n.base);
      if (std::isinf(v)) return std::nullopt;
    }
    return v;
  }
  std::string number(s.substr(0, n.end));
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'e';
  bool overflow = false;
  double v = StrtodC(number, overflow);
  if (overflow) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) s.push_back(c);
  return NumberValue(s, ScanNumber(s));
}

std::optional<double> StrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const NumberPrefix n = ScanNumber(text);
  if (!n.found || n.end != text.size()) return std::nullopt;
  return NumberValue(text, n);
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

std::optional<float> StoreSingle(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  float f = static_cast<float>(value);
  if (std::isinf(f)) return std::nullopt;
  return f;
}

std::optional<std::int16_t> ToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  // 15 significant digits: d.dddddddddddddde±x
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  digits.push_back(buf[0]);
  digits.append(buf + 2, buf + 16);
  int exponent = std::atoi(buf + 17);
  // digits[0] has place value 10^exponent; keep places down to 10^-decimals.
  int kept = exponent + 1 + decimals;
  std::string kept_digits;  // the integer value * 10^decimals
  if (kept < 0) {
    kept_digits = "0";
  } else if (kept >= static_cast<int>(digits.size())) {
    kept_digits = digits + std::string(kept - digits.size(), '0');
  } else {
    kept_digits = digits.substr(0, kept);
    if (digits[kept] >= '5') {  // half away from zero on the magnitude
      int k = static_cast<int>(kept_digits.size()) - 1;
      while (k >= 0 && kept_digits[k] == '9') kept_digits[k--] = '0';
      if (k >= 0) ++kept_digits[k];
      else kept_digits.insert(kept_digits.begin(), '1');
    }
    if (kept_digits.empty()) kept_digits = "0";
  }
  if (static_cast<int>(kept_digits.size()) <= decimals)
    kept_digits.insert(0, decimals + 1 - kept_digits.size(), '0');
  std::size_t first = kept_digits.find_first_not_of('0');
  bool zero = first == std::string::npos;
  std::string out;
  if (value < 0 && !zero) out.push_back('-');
  std::string whole = kept_digits.substr(0, kept_digits.size() - decimals);
  std::size_t lead = whole.find_first_not_of('0');
  out += lead == std::string::npos ? "0" : whole.substr(lead);
  if (decimals > 0) {
    out.push_back('.');
    out += kept_digits.substr(kept_digits.size() - decimals);
  }
  return out;
}

double RoundFixed(double value, int decimals) {
  bool overflow = false;
  return StrtodC(FormatFixed(value, decimals), overflow);
}

std::string ShortestText(float value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  char buf[40];
  int precision = 7;
  for (int p = 1; p <= 7; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(value));
    if (buf[1] == ',' || (buf[0] == '-' && buf[2] == ',')) *std::strchr(buf, ',') = '.';
    bool overflow = false;
    if (static_cast<float>(StrtodC(buf, overflow)) == value) { precision = p; break; }
  }
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(value));
  std::string s(buf);
  bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  std::size_t e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // drop the decimal point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  if (exponent < -5 || exponent >= 15) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + ebuf;
  }
  if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + digits;
  if (static_cast<int>(digits.size()) <= exponent + 1)
    return out + digits + std::string(exponent + 1 - digits.size(), '0');
  return out + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

std::string RoundTripText(float value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string RoundTripText(double value) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace waterway
