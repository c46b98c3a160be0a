// A soil file's bytes through the file reader and both tree builders: the
// text read from a file is its bytes decoded; in each tree the
// keys are unique, every node comes after its parent, and every text is
// well-formed UTF-8; the trees built on the file's text are those built from
// its records, and each node is its parent's child at its row.

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/utf8.h"
#include "fuzz_check.h"
#include "soils/characters.h"
#include "soils/soil_file.h"
#include "soils/soil_tree.h"

namespace waterway::fuzz {
namespace {

void CheckRecord(const SoilRecord& r) {
  FUZZ_CHECK(IsValidUtf8(r.SoilName) && IsValidUtf8(r.HydrologicGroup), "record %d",
             r.SoilNumber);
  FUZZ_CHECK(std::isfinite(r.ErodibilityFactor), "record %d", r.SoilNumber);
}

void CheckTree(const SoilTree& tree, std::size_t records) {
  FUZZ_CHECK(!tree.Nodes.empty() && tree.Nodes.front().Key == "Root" &&
                 !tree.Nodes.front().ParentKey,
             "no root");
  std::unordered_set<std::string> keys;
  std::size_t soils = 0;
  for (const SoilNode& node : tree.Nodes) {
    FUZZ_CHECK(IsValidUtf8(node.Key) && IsValidUtf8(node.Text), "node %s", node.Key.c_str());
    FUZZ_CHECK(!node.ParentKey || keys.count(*node.ParentKey) == 1,
               "node %s before its parent", node.Key.c_str());
    FUZZ_CHECK(node.ParentKey.has_value() == (node.Kind != SoilNodeKind::Root), "node %s",
               node.Key.c_str());
    FUZZ_CHECK(keys.insert(node.Key).second, "key %s twice", node.Key.c_str());
    FUZZ_CHECK(node.Soil.has_value() == (node.Kind == SoilNodeKind::Soil), "node %s",
               node.Key.c_str());
    if (node.Soil) {
      CheckRecord(*node.Soil);
      ++soils;
    }
  }
  FUZZ_CHECK(soils <= records, "%zu soils from %zu records", soils, records);
  for (std::size_t n = 1; n < tree.Nodes.size(); ++n) {
    const auto parent = tree.Nodes.Parent(n);
    FUZZ_CHECK(parent && tree.Nodes.Child(*parent, tree.Nodes.Row(n)) == n, "node %zu", n);
  }
}

void CheckSame(const SoilTree& fromText, const SoilTree& fromRecords) {
  FUZZ_CHECK(fromText.Nodes.size() == fromRecords.Nodes.size(), "%zu nodes, not %zu",
             fromText.Nodes.size(), fromRecords.Nodes.size());
  for (std::size_t n = 0; n < fromText.Nodes.size(); ++n) {
    const SoilNode a = fromText.Nodes[n], b = fromRecords.Nodes[n];
    FUZZ_CHECK(a.Key == b.Key && a.Text == b.Text && a.ParentKey == b.ParentKey &&
                   a.Kind == b.Kind && a.Soil == b.Soil,
               "node %zu", n);
  }
}

// The bytes as a regular file that has no name, read by its /proc path.
SoilFileText ReadThroughFile(std::string_view bytes) {
  const int fd = memfd_create("soilnameg.csv", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0, "memfd_create");
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    FUZZ_CHECK(n > 0, "write");
    written += static_cast<std::size_t>(n);
  }
  SoilFileText file = ReadSoilFileText("/proc/self/fd/" + std::to_string(fd));
  close(fd);
  return file;
}

}  // namespace
}  // namespace waterway::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace waterway;
  using namespace waterway::fuzz;
  if (size > (1 << 16)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<SoilRecord> records = ReadSoilRecords(bytes);
  for (const SoilRecord& r : records) CheckRecord(r);

  const SoilFileText text = ReadThroughFile(bytes);
  FUZZ_CHECK(text.SoilFileOpened && text.Text == Windows1252ToUtf8(bytes), "the file reads otherwise");

  const SoilTree names = seriesTree(SoilFile{true, records});
  const SoilTree numbers = numberTree(SoilFile{true, records});
  CheckTree(names, records.size());
  CheckTree(numbers, records.size());
  CheckSame(seriesTree(text), names);
  CheckSame(numberTree(text), numbers);
  return 0;
}
