#include "soils/soil_tree.h"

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
  // False when the key is taken: the node is not added.
  bool Add(std::string key, std::string text, std::optional<std::string> parent,
           SoilNodeKind kind, std::optional<SoilRecord> soil = std::nullopt) {
    if (!keys_.insert(key).second) return false;
    tree_.Nodes.push_back(
        SoilNode{std::move(key), std::move(text), std::move(parent), kind, std::move(soil)});
    return true;
  }

  SoilTree Finish(bool soilFileOpened) && {
    tree_.SoilFileOpened = soilFileOpened;
    return std::move(tree_);
  }

 private:
  SoilTree tree_;
  std::unordered_set<std::string> keys_;
};

struct NameTreeBuilder {
  TreeBuilder tree;
  std::string CurrentLetter = "A";

  NameTreeBuilder() {
    tree.Add("Root", "Soil Name", std::nullopt, SoilNodeKind::Root);
    tree.Add("ATop", "    A", "Root", SoilNodeKind::Group);
  }

  void Nametree(SoilRecord record) {
    std::string letter(CharacterAt(record.SoilName, 0));
    if (letter != CurrentLetter) {
      CurrentLetter = letter;
      if (!tree.Add(letter + "Top", "    " + letter, "Root", SoilNodeKind::Group)) return;
    }
    std::string key = record.HydrologicGroup + std::to_string(record.SoilNumber) + letter +
                      ShortestText(record.ErodibilityFactor);
    std::string text = record.SoilName;
    tree.Add(std::move(key), std::move(text), CurrentLetter + "Top", SoilNodeKind::Soil,
             std::move(record));
  }
};

struct NumberTreeBuilder {
  TreeBuilder tree;
  int CurrentBlock = 1;  // in 32 bits: the last block, 328, ends at 32800

  NumberTreeBuilder() {
    tree.Add("Root", "Soil Number", std::nullopt, SoilNodeKind::Root);
    AddBlock();
  }

  void NUMtree(SoilRecord record) {
    if (record.SoilNumber > 100 * CurrentBlock) {
      CurrentBlock = (record.SoilNumber + 99) / 100;
      if (!AddBlock()) return;
    }
    std::string number = std::to_string(record.SoilNumber);
    std::string key = record.HydrologicGroup + record.SoilName + number +
                      ShortestText(record.ErodibilityFactor);
    tree.Add(std::move(key), std::move(number), BlockKey(), SoilNodeKind::Soil,
             std::move(record));
  }

  std::string BlockKey() const { return std::to_string(CurrentBlock) + "Top"; }

  bool AddBlock() {
    return tree.Add(BlockKey(),
                    std::to_string(100 * CurrentBlock - 99) + "~" +
                        std::to_string(100 * CurrentBlock),
                    "Root", SoilNodeKind::Group);
  }
};

}  // namespace

SoilTree seriesTree(SoilFile nameFile) {
  NameTreeBuilder builder;
  if (nameFile.SoilFileOpened) {
    for (auto& record : nameFile.Records) builder.Nametree(std::move(record));
  } else {
    for (const auto& record : TextureClassTable(TextureClassOrder::Name)) builder.Nametree(record);
  }
  return std::move(builder.tree).Finish(nameFile.SoilFileOpened);
}

SoilTree numberTree(SoilFile numberFile) {
  NumberTreeBuilder builder;
  if (numberFile.SoilFileOpened) {
    for (auto& record : numberFile.Records) builder.NUMtree(std::move(record));
  } else {
    for (const auto& record : TextureClassTable(TextureClassOrder::Number))
      builder.NUMtree(record);
  }
  return std::move(builder.tree).Finish(numberFile.SoilFileOpened);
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
