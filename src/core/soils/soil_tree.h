#pragma once
// The two soil trees of page 0 as node lists: the name tree (tvwSoilSeries,
// soils under their first letter) and the number tree (tvwSoilNo, soils under
// their block of a hundred numbers). The window adds the nodes in list order,
// each under the node whose key is its ParentKey, and brings the last node
// added (Nodes.back()) into view without selecting it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soils/soil_file.h"

namespace waterway {

enum class SoilNodeKind { Root, Group, Soil };

struct SoilNode {
  std::string Key;                       // unique within its tree
  std::string Text;                      // what the tree shows
  std::optional<std::string> ParentKey;  // none for the root
  SoilNodeKind Kind = SoilNodeKind::Root;
  std::optional<SoilRecord> Soil;        // the record of a soil node
};

struct SoilTree {
  std::vector<SoilNode> Nodes;  // in the order added; Nodes.back() is the last node added
  bool SoilFileOpened = false;  // false: built from TextureClassTable
  std::optional<UserMessage> FileProblem;  // why its file was there but not read
};

// Captions of Label2 above the trees, and of the two tabs of sstOrder.
inline constexpr std::string_view kSoilSeriesTitle = "Soil Series for Illinois";
inline constexpr std::string_view kTextureClassesTitle = "Soil Texture Classes";
inline constexpr std::string_view kAlphabeticalTab = "Alphabetical";
inline constexpr std::string_view kNumericalTab = "Numerical";

// The name tree: root "Root" ("Soil Name"), then the group "ATop" ("    A"),
// then for each record, in the order given, a letter group "<letter>Top" when
// the record's first character differs (case counts) from the current letter,
// and the soil, key HydrologicGroup, SoilNumber, letter, factor (B110L0.34),
// text SoilName. A record whose node's key is already in the tree is dropped;
// when that node was a letter group, the current letter has moved all the
// same, so the next records of that letter join the group already there.
// When the file could not be opened, the records are the texture classes in
// name order.
SoilTree seriesTree(SoilFile nameFile);

// The number tree: root "Root" ("Soil Number"), then the block 1 "1Top"
// ("1~100"). A record numbered above the current block's last number moves to
// the block holding it (n: 100n - 99 to 100n) and adds its group "<n>Top"
// ("101~200"); empty blocks in between get no group, and lower numbers go
// under the current block. The soil: key HydrologicGroup, SoilName,
// SoilNumber, factor (BLoam1100.34), text SoilNumber. Duplicate keys drop the
// record. When the file could not be opened, the records are the texture
// classes in number order.
SoilTree numberTree(SoilFile numberFile);

// The caption of Label2 once the name tree is built.
std::string_view SeriesTitle(const SoilTree& nameTree);

struct SoilTrees {
  SoilTree NameTree;
  SoilTree NumberTree;
};

// What start-up builds: the name file, then the number file, read from
// DataPath (empty: the files at the root) and made into their trees.
SoilTrees LoadSoilTrees(std::string_view DataPath);

}  // namespace waterway
