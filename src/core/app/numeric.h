#pragma once
// The numeric rules every computation shares: the lenient reading of a field
// text, storage in single precision, conversion to a 16-bit integer, and the
// display formats.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace waterway {

// The lenient reading of a field text. Blanks, tabs and line feeds anywhere are
// ignored; then an optional sign, digits with at most one decimal point (always
// '.', whatever the locale) and an optional exponent (E or D, optional sign,
// digits). &H and &O read a hexadecimal or octal integer. Reading stops at the
// first character that does not fit; an empty or non-numeric text gives 0.
// Returns no value when the number lies beyond the double range (overflow).
std::optional<double> LeadingNumber(std::string_view text);

// The strict reading of a field: apart from leading and trailing blanks the
// whole text must be one number of the grammar above (an exponent needs its
// digits, &H / &O at least one digit). No value otherwise, or beyond the
// double range.
std::optional<double> StrictNumber(std::string_view text);

// Base-10 logarithm as the double quotient of two natural logarithms, so
// Log10(100) is exactly 2 and Log10(0.1) is -0.9999999999999998. x > 0.
double Log10(double x);

// A double rounded to a 32-bit float as a stored result. No value when it does
// not fit (beyond the float range), or is not a number at all (inf, NaN).
std::optional<float> StoreSingle(double value);

// Conversion to a 16-bit signed integer: nearest, ties to even (72.5 -> 72,
// 73.5 -> 74). No value outside -32768..32767 or for inf/NaN.
std::optional<std::int16_t> ToInt16(double value);

// The display patterns "0", "0.0", "0.00": that many decimals, rounded half away
// from zero on the value's 15-significant-digit decimal form (so 0.15 -> "0.2").
// A result that rounds to zero is written without a minus sign.
std::string FormatFixed(double value, int decimals);

// The value as the number format would round it, read back (Format(x, "0.0")).
double RoundFixed(double value, int decimals);

// A single written without a pattern: its shortest decimal form of at most
// seven significant digits, leading zero below 1, no trailing zeros
// (8, 3.5, 0.28, 9999).
std::string ShortestText(float value);

// The shortest text that reads back to the same float (1.0121877); used where
// a stored float is reported exactly.
std::string RoundTripText(float value);
std::string RoundTripText(double value);

}  // namespace waterway
