#include "soils/soil_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "soils/characters.h"

namespace waterway {
namespace {

// A node as the window sees it: key, text and the parent's key ("" for the root).
struct Node {
  std::string key, text, parent;
  bool operator==(const Node&) const = default;
  friend void PrintTo(const Node& n, std::ostream* os) {
    *os << "{\"" << n.key << "\", \"" << n.text << "\", \"" << n.parent << "\"}";
  }
};

std::vector<Node> Nodes(const SoilTree& tree) {
  std::vector<Node> nodes;
  for (const auto& n : tree.Nodes) nodes.push_back({n.Key, n.Text, n.ParentKey.value_or("")});
  return nodes;
}

SoilFile Opened(std::string_view bytes) { return SoilFile{true, ReadSoilRecords(bytes)}; }
// The same bytes as the window reads them: one decoded text the tree points into.
SoilFileText OpenedText(std::string_view bytes) { return SoilFileText{true, Windows1252ToUtf8(bytes)}; }

// Every node is found again as its parent's child at its row, every soil by
// its key, and the children counted are the nodes that name that parent.
void ExpectNavigable(const SoilTree& tree) {
  const SoilNodeList& nodes = tree.Nodes;
  std::vector<std::size_t> children(nodes.size(), 0);
  for (std::size_t n = 1; n < nodes.size(); ++n) {
    const auto parent = nodes.Parent(n);
    ASSERT_TRUE(parent) << n;
    EXPECT_EQ(nodes.Child(*parent, nodes.Row(n)), n);
    EXPECT_EQ(nodes[*parent].Key, nodes[n].ParentKey) << n;
    if (nodes.Kind(n) == SoilNodeKind::Soil) EXPECT_EQ(nodes.FindSoil(nodes.Key(n)), n);
    else EXPECT_EQ(nodes.FindSoil(nodes.Key(n)), std::nullopt) << "a group is no soil";
    ++children[*parent];
  }
  EXPECT_EQ(nodes.FindSoil("no such key"), std::nullopt);
  for (std::size_t n = 0; n < nodes.size(); ++n) EXPECT_EQ(nodes.ChildCount(n), children[n]) << n;
}

using namespace std::string_literals;

const std::string kFixtures = WATERWAY_TEST_FIXTURES "/soils";

TEST(SoilTrees, TextureClassesStandInForMissingFiles) {
  auto trees = LoadSoilTrees(kFixtures + "/no-such-directory");
  EXPECT_EQ(SeriesTitle(trees.NameTree), "Soil Texture Classes");
  EXPECT_EQ(Nodes(trees.NameTree),
            (std::vector<Node>{
                {"Root", "Soil Name", ""},
                {"ATop", "    A", "Root"},
                {"CTop", "    C", "Root"},
                {"D114C0.25", "Clay loam", "CTop"},
                {"D118C0.17", "Clay", "CTop"},
                {"FTop", "    F", "Root"},
                {"A102F0.14", "Fine sand", "FTop"},
                {"A108F0.3", "Fine sandyloam", "FTop"},
                {"LTop", "    L", "Root"},
                {"B110L0.34", "Loam", "LTop"},
                {"A105L0.2", "Loamy finesand", "LTop"},
                {"A104L0.1", "Loamy sand", "LTop"},
                {"A106L0.38", "Loamy veryfine sand", "LTop"},
                {"STop", "    S", "Root"},
                {"A101S0.03", "Sand", "STop"},
                {"D116S0.13", "Sandy clay", "STop"},
                {"C113S0.25", "Sandy clayloam", "STop"},
                {"A107S0.24", "Sandy loam  ", "STop"},
                {"B111S0.42", "Silt loam", "STop"},
                {"B112S0.52", "Silt", "STop"},
                {"D117S0.23", "Silty clay", "STop"},
                {"D115S0.32", "Silty clayloam", "STop"},
                {"VTop", "    V", "Root"},
                {"A109V0.41", "Very fine sandy loam", "VTop"},
                {"A103V0.36", "Very finesand", "VTop"},
            }));
  EXPECT_EQ(Nodes(trees.NumberTree),
            (std::vector<Node>{
                {"Root", "Soil Number", ""},
                {"1Top", "1~100", "Root"},
                {"2Top", "101~200", "Root"},
                {"ASand1010.03", "101", "2Top"},
                {"AFine sand1020.14", "102", "2Top"},
                {"AVery finesand1030.36", "103", "2Top"},
                {"ALoamy sand1040.1", "104", "2Top"},
                {"ALoamy finesand1050.2", "105", "2Top"},
                {"ALoamy veryfine sand1060.38", "106", "2Top"},
                {"ASandy loam  1070.24", "107", "2Top"},
                {"AFine sandyloam1080.3", "108", "2Top"},
                {"AVery fine sandy loam1090.41", "109", "2Top"},
                {"BLoam1100.34", "110", "2Top"},
                {"BSilt loam1110.42", "111", "2Top"},
                {"BSilt1120.52", "112", "2Top"},
                {"CSandy clayloam1130.25", "113", "2Top"},
                {"DClay loam1140.25", "114", "2Top"},
                {"DSilty clayloam1150.32", "115", "2Top"},
                {"DSandy clay1160.13", "116", "2Top"},
                {"DSilty clay1170.23", "117", "2Top"},
                {"DClay1180.17", "118", "2Top"},
            }));
  EXPECT_EQ(trees.NameTree.Nodes.back().Text, "Very finesand");
  EXPECT_EQ(trees.NumberTree.Nodes.back().Text, "118");
}

TEST(SoilTrees, SampleDatabaseHoldsTheTenIllinoisSeries) {
  auto trees = LoadSoilTrees(WATERWAY_SAMPLE_DATABASE);
  EXPECT_EQ(SeriesTitle(trees.NameTree), "Soil Series for Illinois");
  EXPECT_EQ(Nodes(trees.NameTree), (std::vector<Node>{
                                       {"Root", "Soil Name", ""},
                                       {"ATop", "    A", "Root"},
                                       {"CTop", "    C", "Root"},
                                       {"B134C0.37", "Camden", "CTop"},
                                       {"B171C0.32", "Catlin", "CTop"},
                                       {"DTop", "    D", "Root"},
                                       {"B/D152D0.28", "Drummer", "DTop"},
                                       {"FTop", "    F", "Root"},
                                       {"B154F0.28", "Flanagan", "FTop"},
                                       {"B327F0.37", "Fox", "FTop"},
                                       {"ITop", "    I", "Root"},
                                       {"B43I0.28", "Ipava", "ITop"},
                                       {"LTop", "    L", "Root"},
                                       {"B60L0.32", "La Rose", "LTop"},
                                       {"B318L0.28", "Lorenzo", "LTop"},
                                       {"MTop", "    M", "Root"},
                                       {"B41M0.28", "Muscatine", "MTop"},
                                       {"STop", "    S", "Root"},
                                       {"B/D68S0.28", "Sable", "STop"},
                                   }));
  // 318 and 327 open the block 301~400; no empty block 201~300 comes before it.
  EXPECT_EQ(Nodes(trees.NumberTree), (std::vector<Node>{
                                         {"Root", "Soil Number", ""},
                                         {"1Top", "1~100", "Root"},
                                         {"BMuscatine410.28", "41", "1Top"},
                                         {"BIpava430.28", "43", "1Top"},
                                         {"BLa Rose600.32", "60", "1Top"},
                                         {"B/DSable680.28", "68", "1Top"},
                                         {"2Top", "101~200", "Root"},
                                         {"BCamden1340.37", "134", "2Top"},
                                         {"B/DDrummer1520.28", "152", "2Top"},
                                         {"BFlanagan1540.28", "154", "2Top"},
                                         {"BCatlin1710.32", "171", "2Top"},
                                         {"4Top", "301~400", "Root"},
                                         {"BLorenzo3180.28", "318", "4Top"},
                                         {"BFox3270.37", "327", "4Top"},
                                     }));
  const auto& drummer = trees.NumberTree.Nodes[8];
  EXPECT_EQ(drummer.Kind, SoilNodeKind::Soil);
  EXPECT_EQ(drummer.Soil, (SoilRecord{"Drummer", 152, "B/D", 0.28f}));
}

TEST(SoilTrees, SoilWithoutAFactorKeepsItsMark) {
  auto trees = LoadSoilTrees(kFixtures + "/no-factor");
  EXPECT_EQ(trees.NameTree.Nodes.back().Key, "B/D152U9999");
  const auto& unrecorded = trees.NumberTree.Nodes[3];
  EXPECT_EQ(unrecorded.Key, "B/DUnrecorded1529999");
  EXPECT_EQ(unrecorded.Soil, (SoilRecord{"Unrecorded", 152, "B/D", kNoErodibilityFactor}));
}

TEST(SoilTrees, EachFileFallsBackOnItsOwn) {
  auto names = LoadSoilTrees(kFixtures + "/names-only");
  EXPECT_EQ(SeriesTitle(names.NameTree), "Soil Series for Illinois");
  EXPECT_EQ(names.NameTree.Nodes.back().Text, "Birkbeck");
  EXPECT_FALSE(names.NumberTree.SoilFileOpened);
  EXPECT_EQ(names.NumberTree.Nodes.back().Text, "118");

  // Empty files open: no fallback, just the root and the first group.
  auto empty = LoadSoilTrees(kFixtures + "/empty");
  EXPECT_EQ(SeriesTitle(empty.NameTree), "Soil Series for Illinois");
  EXPECT_EQ(Nodes(empty.NameTree),
            (std::vector<Node>{{"Root", "Soil Name", ""}, {"ATop", "    A", "Root"}}));
  EXPECT_EQ(Nodes(empty.NumberTree),
            (std::vector<Node>{{"Root", "Soil Number", ""}, {"1Top", "1~100", "Root"}}));
}

struct TreeCase {
  const char* name;
  std::string file;  // soil file bytes
  std::vector<Node> nodes;
};

class NameTreeCases : public testing::TestWithParam<TreeCase> {};
class NumberTreeCases : public testing::TestWithParam<TreeCase> {};

TEST_P(NameTreeCases, GroupByFirstCharacterAsTheRecordsCome) {
  EXPECT_EQ(Nodes(seriesTree(Opened(GetParam().file))), GetParam().nodes);
  const SoilTree fromText = seriesTree(OpenedText(GetParam().file));
  EXPECT_EQ(Nodes(fromText), GetParam().nodes);
  ExpectNavigable(fromText);
}

TEST_P(NumberTreeCases, GroupByHundredsAsTheRecordsCome) {
  EXPECT_EQ(Nodes(numberTree(Opened(GetParam().file))), GetParam().nodes);
  const SoilTree fromText = numberTree(OpenedText(GetParam().file));
  EXPECT_EQ(Nodes(fromText), GetParam().nodes);
  ExpectNavigable(fromText);
}

const Node kNameRoot{"Root", "Soil Name", ""};
const Node kATop{"ATop", "    A", "Root"};
const Node kNumberRoot{"Root", "Soil Number", ""};
const Node k1Top{"1Top", "1~100", "Root"};

INSTANTIATE_TEST_SUITE_P(
    Rules, NameTreeCases,
    testing::Values(
        // ATop is in the tree already, so Alvin is dropped; Ava joins the first A group.
        TreeCase{"LetterComingBack",
                 "Adair,1,B,0.3\r\nBold,2,B,0.3\r\nAlvin,3,B,0.3\r\nAva,4,B,0.3\r\n",
                 {kNameRoot, kATop, {"B1A0.3", "Adair", "ATop"}, {"BTop", "    B", "Root"},
                  {"B2B0.3", "Bold", "BTop"}, {"B4A0.3", "Ava", "ATop"}}},
        TreeCase{"LowerCaseLetterGroupsApart", "Adair,1,B,0.3\r\nalvin,2,B,0.3\r\n",
                 {kNameRoot, kATop, {"B1A0.3", "Adair", "ATop"}, {"aTop", "    a", "Root"},
                  {"B2a0.3", "alvin", "aTop"}}},
        TreeCase{"SameGroupNumberLetterAndFactor", "Alvin,3,B,0.3\r\nAva,3,B,.30\r\n",
                 {kNameRoot, kATop, {"B3A0.3", "Alvin", "ATop"}}},
        // The groups after a dropped soil move up in the list.
        TreeCase{"GroupAfterADroppedSoil", "Alvin,3,B,0.3\r\nAva,3,B,0.3\r\nBold,4,B,0.3\r\nBo,4,B,.3\r\nCass,5,C,1\r\n",
                 {kNameRoot, kATop, {"B3A0.3", "Alvin", "ATop"}, {"BTop", "    B", "Root"},
                  {"B4B0.3", "Bold", "BTop"}, {"CTop", "    C", "Root"}, {"C5C1", "Cass", "CTop"}}},
        TreeCase{"FactorInShortestForm", "Loam,110,B,.340\r\nLoam,111,B/D,9999\r\nLoam,112,B,abc",
                 {kNameRoot, kATop, {"LTop", "    L", "Root"}, {"B110L0.34", "Loam", "LTop"},
                  {"B/D111L9999", "Loam", "LTop"}, {"B112L0", "Loam", "LTop"}}},
        TreeCase{"FirstCharacterNotFirstByte", "\xC9mile,5,B,0.3\r\n",
                 {kNameRoot, kATop, {"\u00C9Top", "    \u00C9", "Root"},
                  {"B5\u00C90.3", "\u00C9mile", "\u00C9Top"}}},
        TreeCase{"EmptyNameGroupsUnderABlankLetter", ",5,B,0.3\r\n",
                 {kNameRoot, kATop, {"Top", "    ", "Root"}, {"B50.3", "", "Top"}}},
        TreeCase{"EmptyAndUnknownGroups", "Ava,1,,0.3\r\nAva,1,Z,0.3\r\n",
                 {kNameRoot, kATop, {"1A0.3", "Ava", "ATop"}, {"Z1A0.3", "Ava", "ATop"}}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Rules, NumberTreeCases,
    testing::Values(
        TreeCase{"EmptyBlocksGetNoGroup", "A,95,B,1\r\nB,250,B,1\r\nC,260,B,1\r\nD,310,B,1\r\n",
                 {kNumberRoot, k1Top, {"BA951", "95", "1Top"}, {"3Top", "201~300", "Root"},
                  {"BB2501", "250", "3Top"}, {"BC2601", "260", "3Top"},
                  {"4Top", "301~400", "Root"}, {"BD3101", "310", "4Top"}}},
        TreeCase{"BlockEndsAtItsHundred", "A,100,B,1\r\nB,101,B,1\r\nC,200,B,1\r\nD,201,B,1\r\n",
                 {kNumberRoot, k1Top, {"BA1001", "100", "1Top"}, {"2Top", "101~200", "Root"},
                  {"BB1011", "101", "2Top"}, {"BC2001", "200", "2Top"},
                  {"3Top", "201~300", "Root"}, {"BD2011", "201", "3Top"}}},
        TreeCase{"LowerNumberJoinsTheCurrentBlock", "A,250,B,1\r\nB,95,B,1\r\nC,-7,B,1\r\n",
                 {kNumberRoot, k1Top, {"3Top", "201~300", "Root"}, {"BA2501", "250", "3Top"},
                  {"BB951", "95", "3Top"}, {"BC-71", "-7", "3Top"}}},
        // The last block's end, 32800, is beyond 16 bits.
        TreeCase{"LastBlock", "A,32767,B,1\r\n",
                 {kNumberRoot, k1Top, {"328Top", "32701~32800", "Root"},
                  {"BA327671", "32767", "328Top"}}},
        TreeCase{"SameSoilTwice", "Alvin,3,B,0.3\r\nAlvin,3,B,0.3\r\nAva,3,B,0.3\r\n",
                 {kNumberRoot, k1Top, {"BAlvin30.3", "3", "1Top"}, {"BAva30.3", "3", "1Top"}}},
        TreeCase{"BinaryRecord", "\xFF\0\x01,\0,\xFE,\0\r\nSand,101,A,0.03"s,
                 {kNumberRoot, k1Top, {"\u00FE\u00FF\0\x01" "00"s, "0", "1Top"},
                  {"2Top", "101~200", "Root"}, {"ASand1010.03", "101", "2Top"}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace waterway
