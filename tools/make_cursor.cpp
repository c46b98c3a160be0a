// Writes the map's pointer, a Windows cursor file of one 32 x 32 picture with
// 32-bit colour: a blue arrow outlined in white, hot spot at its tip.
//   make_cursor OUTPUT.CUR

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// 'X' blue, 'o' white outline, '.' transparent; row 0 is the top.
const char* const kArrow[] = {
    "o...............",
    "oo..............",
    "oXo.............",
    "oXXo............",
    "oXXXo...........",
    "oXXXXo..........",
    "oXXXXXo.........",
    "oXXXXXXo........",
    "oXXXXXXXo.......",
    "oXXXXXXXXo......",
    "oXXXXXoooo......",
    "oXXoXXo.........",
    "oXo.oXXo........",
    "oo..oXXo........",
    "o....oXXo.......",
    ".....oXXo.......",
    "......oo........",
};

void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  constexpr int kSize = 32;
  std::vector<unsigned char> image;
  // BITMAPINFOHEADER; the height counts the colour and the mask rows.
  Put32(image, 40);
  Put32(image, kSize);
  Put32(image, 2 * kSize);
  Put16(image, 1);
  Put16(image, 32);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  const int rows = sizeof kArrow / sizeof *kArrow;
  const auto at = [&](int x, int y) {  // doubled pixels of the pattern
    const int px = x / 2, py = y / 2;
    return py < rows && px < 16 ? kArrow[py][px] : '.';
  };
  for (int y = kSize - 1; y >= 0; --y)  // bottom-up
    for (int x = 0; x < kSize; ++x) {
      const char c = at(x, y);
      Put32(image, c == 'X' ? 0xFF2040C0u : c == 'o' ? 0xFFFFFFFFu : 0u);  // BGRA
    }
  for (int y = kSize - 1; y >= 0; --y)  // AND mask, 1: transparent
    for (int byte = 0; byte < kSize / 8; ++byte) {
      unsigned char bits = 0;
      for (int b = 0; b < 8; ++b)
        if (at(byte * 8 + b, y) == '.') bits |= 0x80 >> b;
      image.push_back(bits);
    }
  std::vector<unsigned char> file;
  Put16(file, 0);
  Put16(file, 2);  // a cursor
  Put16(file, 1);
  file.push_back(kSize);
  file.push_back(kSize);
  file.push_back(0);
  file.push_back(0);
  Put16(file, 0);  // hot spot x, y: the arrow's tip
  Put16(file, 0);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  Put32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
