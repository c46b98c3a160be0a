#include "soils/soil_tree.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/numeric.h"
#include "soils/characters.h"
#include "soils/database_path.h"

namespace waterway {
namespace {

// A tree under construction; the key set makes the unique-key check constant
// time, so a file of 100,000 soils builds in linear time.
class TreeBuilder {
 public:
  // Room for the records plus their groups: a group stands for a distinct first
  // character (at most 257 with the empty one) or block (at most 328).
  explicit TreeBuilder(std::size_t records) {
    tree_.Nodes.reserve(records + 330);
    keys_.reserve(records + 330);
  }

  // False when the key is taken: the node is not added.
  bool Add(std::string key, std::string text, std::optional<std::string> parent,
           SoilNodeKind kind, std::optional<SoilRecord> soil = std::nullopt) {
    if (!keys_.insert(key).second) return false;
    tree_.Nodes.push_back(
        SoilNode{std::move(key), std::move(text), std::move(parent), kind, std::move(soil)});
    return true;
  }

  // The factor as keys write it; a file repeats a few dozen factors, so each
  // one's text is worked out once.
  const std::string& FactorText(float factor) {
    std::uint32_t bits;
    std::memcpy(&bits, &factor, sizeof bits);
    auto [it, added] = factorTexts_.try_emplace(bits);
    if (added) it->second = ShortestText(factor);
    return it->second;
  }

  SoilTree Finish(bool soilFileOpened) && {
    tree_.SoilFileOpened = soilFileOpened;
    return std::move(tree_);
  }

 private:
  SoilTree tree_;
  std::unordered_set<std::string> keys_;
  std::unordered_map<std::uint32_t, std::string> factorTexts_;
};

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (auto p : parts) size += p.size();
  std::string out;
  out.reserve(size);
  for (auto p : parts) out += p;
  return out;
}

struct NameTreeBuilder {
  TreeBuilder tree;
  std::string CurrentLetter = "A";
  std::string currentGroupKey = "ATop";

  explicit NameTreeBuilder(std::size_t records) : tree(records) {
    tree.Add("Root", "Soil Name", std::nullopt, SoilNodeKind::Root);
    tree.Add("ATop", "    A", "Root", SoilNodeKind::Group);
  }

  void Nametree(SoilRecord record) {
    std::string_view letter = CharacterAt(record.SoilName, 0);
    if (letter != CurrentLetter) {
      CurrentLetter = letter;
      currentGroupKey = Concat({letter, "Top"});
      if (!tree.Add(currentGroupKey, Concat({"    ", letter}), "Root", SoilNodeKind::Group))
        return;
    }
    std::string key = Concat({record.HydrologicGroup, std::to_string(record.SoilNumber),
                              CurrentLetter, tree.FactorText(record.ErodibilityFactor)});
    std::string text = record.SoilName;
    tree.Add(std::move(key), std::move(text), currentGroupKey, SoilNodeKind::Soil,
             std::move(record));
  }
};

struct NumberTreeBuilder {
  TreeBuilder tree;
  int CurrentBlock = 1;  // in 32 bits: the last block, 328, ends at 32800
  std::string currentGroupKey = "1Top";

  explicit NumberTreeBuilder(std::size_t records) : tree(records) {
    tree.Add("Root", "Soil Number", std::nullopt, SoilNodeKind::Root);
    tree.Add("1Top", "1~100", "Root", SoilNodeKind::Group);
  }

  void NUMtree(SoilRecord record) {
    if (record.SoilNumber > 100 * CurrentBlock) {
      CurrentBlock = (record.SoilNumber + 99) / 100;
      currentGroupKey = std::to_string(CurrentBlock) + "Top";
      std::string text =
          std::to_string(100 * CurrentBlock - 99) + "~" + std::to_string(100 * CurrentBlock);
      if (!tree.Add(currentGroupKey, std::move(text), "Root", SoilNodeKind::Group)) return;
    }
    std::string number = std::to_string(record.SoilNumber);
    std::string key = Concat({record.HydrologicGroup, record.SoilName, number,
                              tree.FactorText(record.ErodibilityFactor)});
    tree.Add(std::move(key), std::move(number), currentGroupKey, SoilNodeKind::Soil,
             std::move(record));
  }
};

}  // namespace

SoilTree seriesTree(SoilFile nameFile) {
  NameTreeBuilder builder(nameFile.Records.size());
  if (nameFile.SoilFileOpened) {
    for (auto& record : nameFile.Records) builder.Nametree(std::move(record));
  } else {
    for (const auto& record : TextureClassTable(TextureClassOrder::Name)) builder.Nametree(record);
  }
  SoilTree tree = std::move(builder.tree).Finish(nameFile.SoilFileOpened);
  tree.FileProblem = nameFile.Problem;
  return tree;
}

SoilTree numberTree(SoilFile numberFile) {
  NumberTreeBuilder builder(numberFile.Records.size());
  if (numberFile.SoilFileOpened) {
    for (auto& record : numberFile.Records) builder.NUMtree(std::move(record));
  } else {
    for (const auto& record : TextureClassTable(TextureClassOrder::Number))
      builder.NUMtree(record);
  }
  SoilTree tree = std::move(builder.tree).Finish(numberFile.SoilFileOpened);
  tree.FileProblem = numberFile.Problem;
  return tree;
}

std::string_view SeriesTitle(const SoilTree& nameTree) {
  return nameTree.SoilFileOpened ? kSoilSeriesTitle : kTextureClassesTitle;
}

SoilTrees LoadSoilTrees(std::string_view DataPath) {
  std::string path(DataPath);
  SoilTrees trees;
  trees.NameTree = seriesTree(ReadSoilFile(path + std::string(kSoilNameFile)));
  trees.NumberTree = numberTree(ReadSoilFile(path + std::string(kSoilNumberFile)));
  return trees;
}

}  // namespace waterway
