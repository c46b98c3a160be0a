#include "app/cursor_file.h"

namespace waterway {

std::optional<CursorHotspot> ReadCursorHotspot(std::span<const unsigned char> bytes) {
  // ICONDIR: reserved 0, type 2 (cursor), count; then one 16-byte entry per
  // picture, whose bytes 4 to 7 hold the hot spot's x and y, little-endian.
  const auto word = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  if (bytes.size() < 22 || word(0) != 0 || word(2) != 2 || word(4) < 1) return std::nullopt;
  return CursorHotspot{word(10), word(12)};
}

}  // namespace waterway
