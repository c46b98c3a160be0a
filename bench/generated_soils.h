#pragma once
// Soil files of any length for the benchmarks.

#include <cstdio>
#include <string>

namespace waterway::bench {

// A soil file of `lines` records, sorted by name and by number alike: the
// first letters run A to Z, the numbers climb through the 16-bit range, the
// factors cycle through a hundred values, every seventh name is quoted. With
// `accentedPercent`, that many names in a hundred end in an accented letter
// (Windows-1252 0xE9, e acute), which keeps the order.
inline std::string GeneratedSoilFile(std::size_t lines, unsigned accentedPercent = 0) {
  std::string text;
  char line[80];
  for (std::size_t i = 0; i < lines; ++i) {
    const char* quote = i % 7 == 0 ? "\"" : "";
    const char* accent = i % 100 < accentedPercent ? "\xE9" : "";
    int n = std::snprintf(line, sizeof line, "%s%cseries%07zu%s%s,%zu,%s,0.%02zu\r\n", quote,
                          static_cast<char>('A' + i * 26 / lines), i, accent, quote,
                          1 + i * 32000 / lines, i % 3 == 0 ? "B/D" : "B", i % 100);
    text.append(line, static_cast<std::size_t>(n));
  }
  return text;
}

inline std::size_t LinesForBytes(std::size_t bytes) {
  return bytes / GeneratedSoilFile(1000).size() * 1000;
}

}  // namespace waterway::bench
