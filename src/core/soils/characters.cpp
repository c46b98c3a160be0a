#include "soils/characters.h"


namespace waterway {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0xA0 to 0xFF equal their code points.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

std::size_t CharacterLength(std::string_view text, std::size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  std::size_t n = 1;
  while (n < length && at + n < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[at + n])))
    ++n;
  return n;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  bool ascii = true;
  for (char ch : bytes) ascii &= static_cast<unsigned char>(ch) < 0x80;
  if (ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) out.push_back(ch);
    else if (b < 0xA0) AppendUtf8(kHighControls[b - 0x80], out);
    else AppendUtf8(b, out);
  }
  return out;
}

std::string_view CharacterAt(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (; index > 0 && at < text.size(); --index) at += CharacterLength(text, at);
  if (at >= text.size()) return {};
  return text.substr(at, CharacterLength(text, at));
}

}  // namespace waterway
