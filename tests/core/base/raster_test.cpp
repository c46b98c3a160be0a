#include "base/raster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace waterway;

namespace {

constexpr Colour kBlack = 0;
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);

// Rows of '#' (border), '.' (white) and 'r' (red).
Raster FromRows(std::initializer_list<std::string> rows) {
  Raster r(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const std::string& row : rows) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x)
      r.SetPixel(x, y, row[x] == '#' ? kBlack : row[x] == 'r' ? kRed : kWhite);
    ++y;
  }
  return r;
}

std::string Row(const Raster& r, int y) {
  std::string s;
  for (int x = 0; x < r.Width(); ++x) {
    Colour c = *r.Pixel(x, y);
    s.push_back(c == kBlack ? '#' : c == kRed ? 'r' : c == kWhite ? '.' : 'f');
  }
  return s;
}

}  // namespace

TEST(Raster, PixelsOutsideReadAsNoColour) {
  Raster r(3, 2, kWhite);
  EXPECT_EQ(r.Pixel(2, 1), kWhite);
  EXPECT_EQ(r.Pixel(3, 0), std::nullopt);
  EXPECT_EQ(r.Pixel(0, -1), std::nullopt);
}

// A fill spreads through orthogonal neighbours only, stops at the border
// colour and repaints whatever it reaches, the fill colour included.
TEST(Raster, FloodFillIsOrthogonalAndPaintsEveryReachedPixel) {
  Raster r = FromRows({
      "..#...",
      "r.#.#.",
      "###.#.",
      "...#..",
  });
  const Colour fill = Rgb(1, 2, 3);
  EXPECT_EQ(r.FloodFill(0, 0, fill, kBlack), 4u);
  EXPECT_EQ(Row(r, 0), "ff#...");
  EXPECT_EQ(Row(r, 1), "ff#.#.");
  // (3, 2) and (3, 3)... touch only at a corner with the region at the bottom left.
  EXPECT_EQ(r.FloodFill(0, 3, kWhite, kBlack), 3u);
  EXPECT_EQ(Row(r, 3), "...#..");
  // Refilling a region with its own colour still reaches all of it.
  EXPECT_EQ(r.FloodFill(1, 1, fill, kBlack), 4u);
  EXPECT_EQ(r.FloodFill(5, 3, kRed, kBlack), 9u);
  EXPECT_EQ(Row(r, 0), "ff#rrr");
  EXPECT_EQ(Row(r, 3), "...#rr");
}

TEST(Raster, FloodFillFromTheBorderOrOutsideFillsNothing) {
  Raster r = FromRows({".#.", "..."});
  EXPECT_EQ(r.FloodFill(1, 0, kRed, kBlack), 0u);
  EXPECT_EQ(r.FloodFill(-1, 0, kRed, kBlack), 0u);
  EXPECT_EQ(r.FloodFill(0, 2, kRed, kBlack), 0u);
  EXPECT_EQ(Row(r, 0), ".#.");
}

TEST(Raster, FloodFillOfALargeRegionNeedsNoRecursion) {
  Raster r(2000, 2000, kWhite);
  for (int y = 0; y < 2000; y += 2)  // a serpentine corridor
    for (int x = 0; x < 2000; ++x)
      if (!(y % 4 == 0 ? x == 1999 : x == 0)) r.SetPixel(x, y + 1 < 2000 ? y + 1 : y, kBlack);
  EXPECT_GT(r.FloodFill(0, 0, kRed, kBlack), 1'000'000u);
}

TEST(Raster, DecodesAPngAndRefusesOtherBytes) {
  std::ifstream in(WATERWAY_SOURCE_DIR "/src/resources/cross_section.png", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  auto picture = DecodePng(bytes);
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->Width(), 100);
  EXPECT_GT(picture->Height(), 50);
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(DecodePng(bytes));
  const unsigned char text[] = "not a picture";
  EXPECT_FALSE(DecodePng(text));
}
