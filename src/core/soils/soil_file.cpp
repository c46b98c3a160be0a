#include "soils/soil_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/numeric.h"
#include "soils/characters.h"

namespace waterway {
namespace {

enum class Separator { Comma, LineEnd, EndOfFile };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Walks the fields of a soil file, one pass, no copies.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view bytes) : s_(bytes) {}

  // Skips blank lines before a record; false at the end of the file.
  bool StartRecord() {
    while (pos_ < s_.size() && (IsBlank(s_[pos_]) || s_[pos_] == '\r' || s_[pos_] == '\n'))
      ++pos_;
    last_ = Separator::LineEnd;
    return pos_ < s_.size();
  }

  // The next field; none at the end of the file. A comma just before the end
  // still promises a field, an empty one. An opening quote whose closing quote
  // is not on the same line quotes nothing: dropped, the field reads as
  // unquoted, so one stray quote does not run the rest of the file together.
  std::optional<std::string_view> Next() {
    if (pos_ >= s_.size() && last_ != Separator::Comma) return std::nullopt;
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
    std::string_view text;
    std::size_t close = std::string_view::npos;
    if (pos_ < s_.size() && s_[pos_] == '"') {
      ++pos_;
      close = s_.find_first_of("\"\r\n", pos_);
      if (close == std::string_view::npos || s_[close] != '"') close = std::string_view::npos;
    }
    std::size_t start = pos_;
    if (close != std::string_view::npos) {
      text = s_.substr(start, close - start);
      pos_ = std::min(s_.find_first_of(",\r\n", close + 1), s_.size());
    } else {
      pos_ = std::min(s_.find_first_of(",\r\n", start), s_.size());
      text = s_.substr(start, pos_ - start);
      while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    }
    last_ = ConsumeSeparator();
    return text;
  }

  // After a field that cannot be read: on to the start of the next line.
  void SkipRestOfLine() {
    if (last_ != Separator::Comma) return;
    pos_ = std::min(s_.find_first_of("\r\n", pos_), s_.size());
    last_ = ConsumeSeparator();
  }

 private:
  Separator ConsumeSeparator() {
    if (pos_ >= s_.size()) return Separator::EndOfFile;
    char c = s_[pos_++];
    if (c == ',') return Separator::Comma;
    if (c == '\r' && pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
    return Separator::LineEnd;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  Separator last_ = Separator::LineEnd;
};

SoilRecord Texture(const char* name, std::int16_t number, const char* group, float factor) {
  return SoilRecord{name, number, group, factor};
}

}  // namespace

std::optional<std::int16_t> ReadSoilNumberField(std::string_view text) {
  auto value = LeadingNumber(text);
  if (!value) return std::nullopt;
  return ToInt16(*value);
}

std::optional<float> ReadFactorField(std::string_view text) {
  auto value = LeadingNumber(text);
  if (!value) return std::nullopt;
  return StoreSingle(*value);
}

std::vector<SoilRecord> ReadSoilRecords(std::string_view bytes) {
  std::vector<SoilRecord> records;
  FieldScanner in(bytes);
  while (in.StartRecord()) {
    auto name = in.Next();  // there is one: StartRecord stopped at a character
    auto number = in.Next();
    if (!number) break;
    auto soilNumber = ReadSoilNumberField(*number);
    if (!soilNumber) {
      in.SkipRestOfLine();
      continue;
    }
    auto group = in.Next();
    auto factor = group ? in.Next() : std::nullopt;
    if (!factor) break;
    auto erodibility = ReadFactorField(*factor);
    if (!erodibility) {
      in.SkipRestOfLine();
      continue;
    }
    records.push_back(SoilRecord{Windows1252ToUtf8(*name), *soilNumber,
                                 Windows1252ToUtf8(*group), *erodibility});
  }
  return records;
}

SoilFile ReadSoilFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return {};
  return SoilFile{true, ReadSoilRecords(bytes)};
}

const std::vector<SoilRecord>& TextureClassTable(TextureClassOrder order) {
  static const std::vector<SoilRecord> byName = {
      Texture("Clay loam", 114, "D", 0.25f),
      Texture("Clay", 118, "D", 0.17f),
      Texture("Fine sand", 102, "A", 0.14f),
      Texture("Fine sandyloam", 108, "A", 0.3f),
      Texture("Loam", 110, "B", 0.34f),
      Texture("Loamy finesand", 105, "A", 0.2f),
      Texture("Loamy sand", 104, "A", 0.1f),
      Texture("Loamy veryfine sand", 106, "A", 0.38f),
      Texture("Sand", 101, "A", 0.03f),
      Texture("Sandy clay", 116, "D", 0.13f),
      Texture("Sandy clayloam", 113, "C", 0.25f),
      Texture("Sandy loam  ", 107, "A", 0.24f),
      Texture("Silt loam", 111, "B", 0.42f),
      Texture("Silt", 112, "B", 0.52f),
      Texture("Silty clay", 117, "D", 0.23f),
      Texture("Silty clayloam", 115, "D", 0.32f),
      Texture("Very fine sandy loam", 109, "A", 0.41f),
      Texture("Very finesand", 103, "A", 0.36f),
  };
  static const std::vector<SoilRecord> byNumber = [] {
    auto records = byName;
    std::sort(records.begin(), records.end(),
              [](const SoilRecord& a, const SoilRecord& b) { return a.SoilNumber < b.SoilNumber; });
    return records;
  }();
  return order == TextureClassOrder::Name ? byName : byNumber;
}

}  // namespace waterway
