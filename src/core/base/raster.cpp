#include "base/raster.h"

#include <png.h>

#include <cstring>

namespace waterway {

Raster::Raster(int width, int height, Colour background)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * height_, background),
      visited_(pixels_.size(), 0) {}

std::size_t Raster::FloodFill(int x, int y, Colour fill, Colour border) {
  if (!Contains(x, y)) return 0;
  const auto at = [this](int px, int py) { return static_cast<std::size_t>(py) * width_ + px; };
  if (pixels_[at(x, y)] == border) return 0;
  // Scanline fill with an explicit stack. A pixel may already have the fill
  // colour, so reached pixels are told apart by a mark, not by colour: the
  // fill's number in visited_, which needs no clearing after a fill. A pixel
  // takes the fill colour as it is reached; only pixels not yet reached are
  // looked at, and their colour is still their own.
  if (visited_.size() != pixels_.size() || ++fillNumber_ == 0) {
    visited_.assign(pixels_.size(), 0);
    fillNumber_ = 1;
  }
  const std::uint32_t mark = fillNumber_;
  std::uint32_t* const visited = visited_.data();
  Colour* const pixels = pixels_.data();
  const auto open = [&](std::size_t i) { return visited[i] != mark && pixels[i] != border; };
  std::vector<std::pair<int, int>>& stack = fillStack_;
  stack.assign(1, {x, y});
  std::size_t filled = 0;
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    const std::size_t row = at(0, sy);
    if (!open(row + sx)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(row + left - 1)) --left;
    while (right + 1 < width_ && open(row + right + 1)) ++right;
    for (int px = left; px <= right; ++px) {
      visited[row + px] = mark;
      pixels[row + px] = fill;
    }
    filled += static_cast<std::size_t>(right - left + 1);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      const std::size_t next = at(0, ny);
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(next + px);
        if (o && !inRun) stack.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  return filled;
}

std::optional<Raster> DecodePng(std::span<const unsigned char> bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  // Far beyond any picture of the program; keeps a hostile header from asking
  // for gigabytes.
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
  const unsigned char* p = rgb.data();
  for (Colour& pixel : raster.pixels_) {
    pixel = Rgb(p[0], p[1], p[2]);
    p += 3;
  }
  return raster;
}

}  // namespace waterway
