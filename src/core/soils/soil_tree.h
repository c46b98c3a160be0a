#pragma once
// The two soil trees of page 0 as node lists: the name tree (tvwSoilSeries,
// soils under their first letter) and the number tree (tvwSoilNo, soils under
// their block of a hundred numbers). The window shows the nodes in list order,
// each under the node whose key is its ParentKey, and brings the last node
// added (Nodes.back()) into view without selecting it.
//
// A database may hold millions of soils, so a tree keeps one text (the soil
// file's, decoded) and each soil node points at its record's fields in it;
// keys and shown texts are written when asked for.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soils/soil_file.h"

namespace waterway {

enum class SoilNodeKind { Root, Group, Soil };

// One node written out whole.
struct SoilNode {
  std::string Key;                       // unique within its tree
  std::string Text;                      // what the tree shows
  std::optional<std::string> ParentKey;  // none for the root
  SoilNodeKind Kind = SoilNodeKind::Root;
  std::optional<SoilRecord> Soil;        // the record of a soil node
};

// The nodes of one tree in the order added, node 0 the root. The root's
// children are the groups, a group's children its soils; a node's children
// come in the order they were added.
class SoilNodeList {
 public:
  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }

  SoilNodeKind Kind(std::size_t node) const;
  std::optional<std::size_t> Parent(std::size_t node) const;  // none for the root
  std::string Key(std::size_t node) const;
  std::string Text(std::size_t node) const;
  void AppendKey(std::size_t node, std::string& out) const;
  void AppendText(std::size_t node, std::string& out) const;
  // The record of a soil node; none for the root and the groups.
  std::optional<SoilRecord> Soil(std::size_t node) const;
  std::string_view HydrologicGroup(std::size_t node) const;  // "" for the root and the groups
  float ErodibilityFactor(std::size_t node) const;            // 0 for the root and the groups

  std::size_t ChildCount(std::size_t node) const;
  std::size_t Child(std::size_t node, std::size_t row) const;  // row < ChildCount(node)
  // The node's place among its parent's children (0 for the root).
  std::size_t Row(std::size_t node) const;
  // The soil node of that key. The first call indexes the soils' keys (8
  // bytes a soil); later calls look them up without a pass over the tree.
  std::optional<std::size_t> FindSoil(std::string_view key) const;

  // Whole nodes, for callers that take one at a time.
  SoilNode operator[](std::size_t node) const;
  SoilNode front() const { return (*this)[0]; }
  SoilNode back() const { return (*this)[size() - 1]; }

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = SoilNode;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SoilNode;
    const_iterator() = default;
    const_iterator(const SoilNodeList* list, std::size_t node) : list_(list), node_(node) {}
    SoilNode operator*() const { return (*list_)[node_]; }
    const_iterator& operator++() {
      ++node_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++node_;
      return was;
    }
    bool operator==(const const_iterator& other) const { return node_ == other.node_; }

   private:
    const SoilNodeList* list_ = nullptr;
    std::size_t node_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  friend class SoilTreeBuilder;

  enum class Order : std::uint8_t { Name, Number };
  static constexpr std::uint32_t kNotASoil = 0xFFFFFFFF;

  // 16 bytes a node. A soil's name is (offset, size) in text_; its group text
  // and factor, which a file repeats, are its entry in traits_, where the
  // root and the groups have kNotASoil.
  struct Node {
    std::uint32_t Name = 0, NameSize = 0;
    std::uint32_t Traits = kNotASoil;
    std::int16_t Number = 0;
    std::uint16_t GroupIndex = 0;  // a soil: its group's place among the groups; a group: its own
  };
  struct Traits {
    std::uint32_t Group = 0, GroupSize = 0;  // HydrologicGroup in text_
    std::uint32_t Factor = 0;                // its entry in factors_
  };
  struct Group {
    std::string Key, Text;
    std::uint32_t Node = 0;
    // Its soils: FirstSoil and the nodes right after it when no other node
    // comes between them (always, but for a letter that came back), else Soils.
    std::uint32_t FirstSoil = 0, SoilCount = 0;
    std::vector<std::uint32_t> Soils;
  };

  bool IsSoil(std::size_t node) const { return nodes_[node].Traits != kNotASoil; }
  std::string_view Slice(std::uint32_t offset, std::uint32_t size) const {
    return std::string_view(text_).substr(offset, size);
  }
  std::string_view FactorText(std::uint32_t factor) const;
  template <typename Out>
  void WriteKey(std::size_t node, Out& out) const;
  std::uint64_t KeyHash(std::size_t node) const;

  Order order_ = Order::Name;
  std::string text_;
  std::vector<Node> nodes_;
  std::vector<Traits> traits_;
  std::vector<Group> groups_;
  // The distinct factors with the text a key writes for each, one after the other.
  std::vector<float> factors_;
  std::string factorTexts_;
  std::vector<std::uint32_t> factorTextEnds_;
  // Each soil's key hash (top 32 bits) above its node, in order; made by the
  // first FindSoil and shared by copies, which have the same keys.
  mutable std::shared_ptr<const std::vector<std::uint64_t>> keyIndex_;
};

struct SoilTree {
  SoilNodeList Nodes;           // Nodes.back() is the last node added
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
// name order. Time and memory are linear in the size of the file.
SoilTree seriesTree(SoilFile nameFile);
SoilTree seriesTree(SoilFileText nameFile);

// The number tree: root "Root" ("Soil Number"), then the block 1 "1Top"
// ("1~100"). A record numbered above the current block's last number moves to
// the block holding it (n: 100n - 99 to 100n) and adds its group "<n>Top"
// ("101~200"); empty blocks in between get no group, and lower numbers go
// under the current block. The soil: key HydrologicGroup, SoilName,
// SoilNumber, factor (BLoam1100.34), text SoilNumber. Duplicate keys drop the
// record. When the file could not be opened, the records are the texture
// classes in number order.
SoilTree numberTree(SoilFile numberFile);
SoilTree numberTree(SoilFileText numberFile);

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
