#pragma once
// A pixel of the county map.

#include <cstdint>

namespace waterway {

struct MapPixel {
  std::int16_t X = 0, Y = 0;
  friend bool operator==(const MapPixel&, const MapPixel&) = default;
};

}  // namespace waterway
