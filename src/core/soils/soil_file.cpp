#include "soils/soil_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "app/numeric.h"
#include "soils/characters.h"

namespace waterway {
namespace {

enum class Separator { Comma, LineEnd, EndOfFile };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Walks the fields of a soil file, one pass, no copies.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view bytes) : s_(bytes) {}

  // Skips blank lines before a record; false at the end of the file.
  bool StartRecord() {
    while (pos_ < s_.size() && (IsBlank(s_[pos_]) || IsLineEnd(s_[pos_]))) ++pos_;
    last_ = Separator::LineEnd;
    return pos_ < s_.size();
  }

  // The next field; none at the end of the file. A comma just before the end
  // still promises a field, an empty one. An opening quote without its closing
  // quote on the same line is dropped and the field read as unquoted, so one
  // stray quote does not run a line's fields together.
  std::optional<std::string_view> Next() {
    if (pos_ >= s_.size() && last_ != Separator::Comma) return std::nullopt;
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
    std::string_view text;
    bool quoted = false;
    if (pos_ < s_.size() && s_[pos_] == '"') {
      std::size_t close = Find(++pos_, [](char c) { return c == '"' || IsLineEnd(c); });
      quoted = close < s_.size() && s_[close] == '"';
      if (quoted) {
        text = s_.substr(pos_, close - pos_);
        pos_ = close + 1;  // what follows the closing quote is no part of the field
      }
    }
    std::size_t end = Find(pos_, [](char c) { return c == ',' || IsLineEnd(c); });
    if (!quoted) {
      text = s_.substr(pos_, end - pos_);
      while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    }
    pos_ = end;
    last_ = ConsumeSeparator();
    return text;
  }

  // After a field that cannot be read: on to the start of the next line.
  void SkipRestOfLine() {
    if (last_ != Separator::Comma) return;
    pos_ = Find(pos_, IsLineEnd);
    last_ = ConsumeSeparator();
  }

 private:
  // The first position from `from` on whose character fits, or the end.
  template <typename Fits>
  std::size_t Find(std::size_t from, Fits fits) const {
    while (from < s_.size() && !fits(s_[from])) ++from;
    return from;
  }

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

namespace {

// The messages name the file, as the soil files are named in the database
// directory; a file of another name is "The soil file".
struct ProblemTexts {
  std::string_view FileName;
  UserMessage NotRegular, TooLarge;
};

constexpr ProblemTexts kProblemTexts[] = {
    {"soilnameg.csv",
     {kWarningTitle,
      "soilnameg.csv in the database directory is not a regular file and was not read. "
      "The soil texture classes are shown instead of the soil series."},
     {kWarningTitle,
      "soilnameg.csv in the database directory is larger than 128 MB and was not read. "
      "The soil texture classes are shown instead of the soil series."}},
    {"soilnog.csv",
     {kWarningTitle,
      "soilnog.csv in the database directory is not a regular file and was not read. "
      "The soil texture classes are shown instead of the soil numbers."},
     {kWarningTitle,
      "soilnog.csv in the database directory is larger than 128 MB and was not read. "
      "The soil texture classes are shown instead of the soil numbers."}},
    {"",
     {kWarningTitle, "The soil file is not a regular file and was not read."},
     {kWarningTitle, "The soil file is larger than 128 MB and was not read."}},
};

const ProblemTexts& ProblemTextsFor(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const auto& texts : kProblemTexts)
    if (texts.FileName == name) return texts;
  return kProblemTexts[std::size(kProblemTexts) - 1];
}

SoilFile NotRead(const UserMessage& why) { return SoilFile{false, {}, why}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

SoilFile ReadSoilFile(const std::string& path) {
  const ProblemTexts& problems = ProblemTextsFor(path);
  // Looked at before opening, so that no device is opened at all; a missing
  // or inaccessible file is one that cannot be opened.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return NotRead(problems.NotRegular);
  if (static_cast<std::uint64_t>(info.st_size) > kMaxSoilFileBytes) return NotRead(problems.TooLarge);
  // Opened without waiting, and looked at again: the name may have been
  // replaced by a FIFO in between.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return {};
  if (::fstat(fd.get(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return NotRead(problems.NotRegular);
  if (static_cast<std::uint64_t>(info.st_size) > kMaxSoilFileBytes) return NotRead(problems.TooLarge);
  // Read to its end, but never past the limit: a file may grow while it is
  // read, and some report no size at all.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxSoilFileBytes)
      return NotRead(problems.TooLarge);
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return SoilFile{true, ReadSoilRecords(bytes), std::nullopt};
}

const std::vector<SoilRecord>& TextureClassTable(TextureClassOrder order) {
  static const std::vector<SoilRecord> byName = {
      {"Clay loam", 114, "D", 0.25f},
      {"Clay", 118, "D", 0.17f},
      {"Fine sand", 102, "A", 0.14f},
      {"Fine sandyloam", 108, "A", 0.3f},
      {"Loam", 110, "B", 0.34f},
      {"Loamy finesand", 105, "A", 0.2f},
      {"Loamy sand", 104, "A", 0.1f},
      {"Loamy veryfine sand", 106, "A", 0.38f},
      {"Sand", 101, "A", 0.03f},
      {"Sandy clay", 116, "D", 0.13f},
      {"Sandy clayloam", 113, "C", 0.25f},
      {"Sandy loam  ", 107, "A", 0.24f},
      {"Silt loam", 111, "B", 0.42f},
      {"Silt", 112, "B", 0.52f},
      {"Silty clay", 117, "D", 0.23f},
      {"Silty clayloam", 115, "D", 0.32f},
      {"Very fine sandy loam", 109, "A", 0.41f},
      {"Very finesand", 103, "A", 0.36f},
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
