// A saved design's text through the strict JSON reader and the design reader:
// each either reads or says why not, in valid UTF-8; a design read and
// written again reads back to the same record, and writing is then stable.
// The first byte chooses whether the format members are required.

#include <cstdint>
#include <string>
#include <string_view>

#include "design/design_record.h"
#include "base/json_reader.h"
#include "base/utf8.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace waterway;
  if (size == 0 || size > 1 << 16) return 0;
  const bool requireFormat = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const JsonReading json = ReadJson(text);
  FUZZ_CHECK(json.Value.has_value() == json.Error.empty(), "JSON: a value and an error");
  FUZZ_CHECK(IsValidUtf8(json.Error), "JSON error text");
  if (json.Value) FUZZ_CHECK(IsValidUtf8(text), "invalid UTF-8 read as JSON");

  const DesignReading design = ReadDesignJson(text, requireFormat);
  FUZZ_CHECK(design.Record.has_value() == design.Error.empty(), "design: a record and an error");
  FUZZ_CHECK(IsValidUtf8(design.Error), "design error text");
  if (!design.Record) return 0;
  FUZZ_CHECK(json.Value.has_value(), "a design from text that is no JSON");

  const std::string written = WriteDesignJson(*design.Record);
  FUZZ_CHECK(IsValidUtf8(written), "written design");
  const DesignReading again = ReadDesignJson(written, true);
  FUZZ_CHECK(again.Record.has_value(), "the written design does not read: %s", again.Error.c_str());
  FUZZ_CHECK(WriteDesignJson(*again.Record) == written, "writing is not stable:\n%s",
             written.c_str());
  return 0;
}
