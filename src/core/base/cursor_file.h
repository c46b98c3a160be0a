#pragma once
// The hot spot of a Windows cursor file (.cur): where on its picture the
// pointer's position is.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace waterway {

struct CursorHotspot {
  int X = 0, Y = 0;
};

// Cursor pictures are at most this many pixels a side; a larger one (a window
// system may give up on it, and the program with it) is not taken as a cursor.
inline constexpr int kMaxCursorSide = 256;

// The hot spot of the first picture of a cursor file; no value when the bytes
// are not a cursor file, or its first picture (a PNG or a bitmap) is larger
// than kMaxCursorSide a side or lies outside the file.
std::optional<CursorHotspot> ReadCursorHotspot(std::span<const unsigned char> bytes);

// Cursor files are small: a larger file is not read as one.
inline constexpr std::size_t kMaxCursorFileBytes = 1 << 20;

struct CursorFile {
  std::string Bytes;  // the whole file, for the window system to decode
  CursorHotspot Hotspot;
};

// The cursor file at `path`, read as every input file is (a regular file of at
// most kMaxCursorFileBytes); no value when it cannot be read or is no cursor.
std::optional<CursorFile> ReadCursorFile(const std::string& path);

}  // namespace waterway
