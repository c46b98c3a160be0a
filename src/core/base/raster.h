#pragma once
// A plain 24-bit raster: the hidden county map is read and filled on one.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/canvas.h"

namespace waterway {

class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, Colour background = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The colour of a pixel; no value outside the raster.
  std::optional<Colour> Pixel(int x, int y) const {
    if (!Contains(x, y)) return std::nullopt;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }
  void SetPixel(int x, int y, Colour colour) {  // ignored outside
    if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
  }

  // Border-mode flood fill: every pixel reachable from (x, y) through its four
  // orthogonal neighbours without entering a `border` pixel takes `fill`,
  // whatever its colour. A start on the border colour or outside fills
  // nothing. Returns the number of pixels filled.
  std::size_t FloodFill(int x, int y, Colour fill, Colour border);

  const std::vector<Colour>& Pixels() const { return pixels_; }

 private:
  friend std::optional<Raster> DecodePng(std::span<const unsigned char> bytes);
  int width_ = 0, height_ = 0;
  std::vector<Colour> pixels_;
  // Scratch of the fill, kept between fills to avoid reallocating: each
  // pixel's last fill by number, and the stack of seeds.
  std::vector<std::uint32_t> visited_;
  std::uint32_t fillNumber_ = 0;
  std::vector<std::pair<int, int>> fillStack_;
};

// Decodes a PNG file's bytes (any bit depth and colour type; alpha is dropped).
// No value when the bytes are not a readable PNG.
std::optional<Raster> DecodePng(std::span<const unsigned char> bytes);

}  // namespace waterway
