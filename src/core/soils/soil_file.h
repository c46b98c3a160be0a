#pragma once
// The soil files of the database directory and the built-in texture classes
// that stand in for a file that cannot be opened.
//
// A soil file is comma-separated single-byte text (Windows-1252), no header,
// one record per line: SoilName,SoilNumber,HydrologicGroup,ErodibilityFactor
// (for example Loam,110,B,0.34). soilnameg.csv is sorted by name, soilnog.csv
// by number; the trees group the records in the order they come.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/regular_file.h"  // PreferHugePages, for the trees built from a file
#include "base/user_message.h"

namespace waterway {

struct SoilRecord {
  std::string SoilName;         // soil series or texture class, UTF-8
  std::int16_t SoilNumber = 0;  // Illinois soil number (map unit without slope letter)
  std::string HydrologicGroup;  // "A" to "D", or dual as "B/D": drained, then undrained
  float ErodibilityFactor = 0;  // K factor, stored in single precision; 9999 = none recorded

  bool operator==(const SoilRecord&) const = default;
};

// The factor a soil file writes for a soil with no factor recorded.
inline constexpr float kNoErodibilityFactor = 9999.0f;

// A soil file's records, for the trees built from records (the texture
// classes, when a file could not be opened). SoilFileOpened is false when the
// file could not be opened or was not read; the caller then uses
// TextureClassTable. An empty file opens fine and has no records.
struct SoilFile {
  bool SoilFileOpened = false;
  std::vector<SoilRecord> Records;
  // Why a file that is there was not read (not a regular file, or larger than
  // kMaxSoilFileBytes); none when it was read or is missing.
  std::optional<UserMessage> Problem = std::nullopt;
};

// The largest soil file read, in bytes: far above any real database (Illinois
// has a few thousand map units, a file of some hundred kilobytes), and a
// bound on the memory that reading a file can take.
inline constexpr std::uint64_t kMaxSoilFileBytes = std::uint64_t{128} << 20;

// A soil file's whole text decoded to UTF-8, for readers that keep views into
// it rather than records. The separators, quotes and blanks of the format are
// ASCII and every other byte decodes to bytes above 0x7F, so the fields read
// from this text are the file's fields decoded one by one. SoilFileOpened and
// Problem as in SoilFile.
struct SoilFileText {
  bool SoilFileOpened = false;
  std::string Text;
  std::optional<UserMessage> Problem = std::nullopt;
};

// Reads the soil file at `path`. Not being able to open it is no error. Only
// a regular file is opened, and without waiting (a FIFO or a device would
// block or never end); anything else, and a file larger than
// kMaxSoilFileBytes, is not read, and Problem says so in words naming the file.
SoilFileText ReadSoilFileText(const std::string& path);

// The records of a soil file's bytes, in file order.
//
// Fields are separated by commas, and a line end (CR LF, LF or CR) separates
// fields as a comma does, so any four fields in a row make a record. Blanks
// before a field are skipped, and so are those after an unquoted one. A field
// in double quotes may hold commas; it ends at its closing quote, and what
// follows up to the next separator is ignored. A quote left open at the line
// end quotes nothing: the field ends at the next separator, without the quote.
// Blank lines between records are skipped. A record whose number field does
// not read (ReadSoilNumberField, ReadFactorField) is dropped together with the
// rest of its line; a record cut short by the end of the file is dropped. Texts
// are decoded from Windows-1252 to UTF-8. Time and memory are linear in the
// size of the bytes.
std::vector<SoilRecord> ReadSoilRecords(std::string_view bytes);

// One record as the fields rules above read it, its texts left as views into
// the bytes read (not decoded).
struct SoilFields {
  std::string_view SoilName;
  std::int16_t SoilNumber = 0;
  std::string_view HydrologicGroup;
  float ErodibilityFactor = 0;
};

// The records of ReadSoilRecords one at a time, without copies.
class SoilRecordReader {
 public:
  explicit SoilRecordReader(std::string_view bytes) : s_(bytes) {}
  // The next record; false at the end of the bytes.
  bool Next(SoilFields& record);

 private:
  enum class Separator { Comma, LineEnd, EndOfFile };
  bool StartRecord();
  bool NextField(std::string_view& field);
  void SkipRestOfLine();
  Separator ConsumeSeparator();
  std::optional<float> Factor(std::string_view text);

  std::string_view s_;
  std::size_t pos_ = 0;
  Separator last_ = Separator::LineEnd;
  // A file writes the same few factor texts over and over: the first few
  // hundred short ones read are kept with their values, by their bytes.
  struct KnownFactor {
    std::uint64_t Text = 0;
    std::size_t Size = 0;  // 0: a free slot
    float Value = 0;
  };
  static constexpr std::size_t kKnownFactorSlots = 512;
  KnownFactor knownFactors_[kKnownFactorSlots];
  std::size_t knownFactorCount_ = 0;
};

// The number fields, read leniently (LeadingNumber; text that is no number
// reads 0). No value when the number does not fit: SoilNumber beyond
// -32768..32767 after rounding to nearest, ties to even; the factor beyond the
// single range.
std::optional<std::int16_t> ReadSoilNumberField(std::string_view text);
std::optional<float> ReadFactorField(std::string_view text);

// The 18 soil texture classes. The name tree takes them in name order (which
// puts "Clay loam" before "Clay"), the number tree in number order, 101 to 118.
enum class TextureClassOrder { Name, Number };
const std::vector<SoilRecord>& TextureClassTable(TextureClassOrder order);

}  // namespace waterway
