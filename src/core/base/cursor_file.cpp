#include "base/cursor_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/regular_file.h"

namespace waterway {

std::optional<CursorHotspot> ReadCursorHotspot(std::span<const unsigned char> bytes) {
  // ICONDIR: reserved 0, type 2 (cursor), count; then one 16-byte entry per
  // picture: width, height, colours, reserved, the hot spot's x and y, the
  // picture's size and offset in the file, little-endian.
  const auto word = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  const auto dword = [&](std::size_t at) {
    return std::uint32_t(word(at)) | (std::uint32_t(word(at + 2)) << 16);
  };
  if (bytes.size() < 22 || word(0) != 0 || word(2) != 2 || word(4) < 1) return std::nullopt;
  // The entry's own width and height are a byte each (0 for 256): the
  // picture's header tells its true size.
  const std::uint32_t size = dword(14), offset = dword(18);
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  const auto picture = bytes.subspan(offset, size);
  std::uint64_t width = 0, height = 0;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (picture.size() >= 24 && std::equal(kPng, kPng + 8, picture.begin())) {
    // IHDR, big-endian.
    const auto be = [&](std::size_t at) {
      return std::uint32_t(picture[at]) << 24 | std::uint32_t(picture[at + 1]) << 16 |
             std::uint32_t(picture[at + 2]) << 8 | std::uint32_t(picture[at + 3]);
    };
    width = be(16);
    height = be(20);
  } else if (picture.size() >= 12) {
    // BITMAPINFOHEADER: its height counts the colour and the mask bitmaps.
    const auto le = [&](std::size_t at) {
      return std::uint32_t(picture[at]) | std::uint32_t(picture[at + 1]) << 8 |
             std::uint32_t(picture[at + 2]) << 16 | std::uint32_t(picture[at + 3]) << 24;
    };
    const auto w = static_cast<std::int32_t>(le(4)), h = static_cast<std::int32_t>(le(8));
    width = static_cast<std::uint64_t>(w < 0 ? -static_cast<std::int64_t>(w) : w);
    height = static_cast<std::uint64_t>(h < 0 ? -static_cast<std::int64_t>(h) : h) / 2;
  } else {
    return std::nullopt;
  }
  if (width == 0 || height == 0 || width > kMaxCursorSide || height > kMaxCursorSide) return std::nullopt;
  return CursorHotspot{word(10), word(12)};
}

std::optional<CursorFile> ReadCursorFile(const std::string& path) {
  RegularFileBytes file = ReadRegularFile(path, kMaxCursorFileBytes);
  if (file.Problem) return std::nullopt;
  const auto hotspot = ReadCursorHotspot(
      {reinterpret_cast<const unsigned char*>(file.Bytes.data()), file.Bytes.size()});
  if (!hotspot) return std::nullopt;
  return CursorFile{std::move(file.Bytes), *hotspot};
}

}  // namespace waterway
