/*
 * Looks up curve numbers, prints the soil trees of a database and applies a soil's group and
 * erodibility factor, each as a command that fills a JSON object and returns its status. The
 * handlers share no state and take what they need from their options. The tree listing works in
 * two stages: the handler loads the trees into shared ownership, and the node arrays are produced
 * from them later, when the output is written.
 */
#include <memory>
#include <string>

#include "cli.h"
#include "soils/curve_number.h"
#include "soils/soil_file.h"
#include "soils/soil_selection.h"
#include "soils/soil_tree.h"

namespace waterway::cli {
namespace {

// A tree's nodes, written one at a time as the output is written: a database
// of millions of soils costs no document in memory.
Json NodeList(std::shared_ptr<const SoilTrees> trees, const SoilTree& tree) {
  // The lambda holds tree by reference, and that tree lies inside the SoilTrees object. Its own
  // shared_ptr keeps that object alive after Soils has returned, so tree must always be a member
  // of the trees passed with it.
  return Json::Written([trees = std::move(trees), &tree](JsonSink& out) {
    const SoilNodeList& nodes = tree.Nodes;
    // One buffer serves keys, texts and parent keys. The Append calls add to its end, so it is
    // cleared before each of them.
    std::string text;
    out.raw("[");
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      // The separator goes in front of each node but the first, so an empty list gives [] and no
      // comma is left at the end.
      out.raw(n == 0 ? "{\"key\": " : ", {\"key\": ");
      text.clear();
      nodes.AppendKey(n, text);
      out.string(text);
      out.raw(", \"text\": ");
      text.clear();
      nodes.AppendText(n, text);
      out.string(text);
      out.raw(", \"parent\": ");
      if (const auto parent = nodes.Parent(n)) {
        text.clear();
        nodes.AppendKey(*parent, text);
        out.string(text);
      } else {
        out.raw("null");
      }
      // For other kinds of node these two members are absent, not null.
      if (nodes.Kind(n) == SoilNodeKind::Soil) {
        out.raw(", \"hydrologicGroup\": ");
        out.string(nodes.HydrologicGroup(n));
        out.raw(", \"erodibilityFactor\": ");
        Json::Number(nodes.ErodibilityFactor(n)).write(out);
      }
      out.raw("}");
    }
    out.raw("]");
  });
}

int CurveNumber(const Args& a, Json& out) {
  std::string group = a.required("group");
  int landUse = a.requiredInt("land-use", 0, 5);
  // Leaving the option out has the same effect as giving -1.
  int condition = a.has("condition") ? a.requiredInt("condition", -1, 1) : -1;
  auto combo = EnabledDescriptionCombo(landUse);
  // Set before the lookup, so it is in the output even when the group has no column.
  out.set("enabledCombo", combo ? Json::Integer(*combo) : Json::Null());
  auto cn = LookupCurveNumber(group, landUse, condition);
  if (!cn) {
    out.set("error", Json::String("The hydrologic soil group \"" + group +
                                  "\" has no column in the curve number table."));
    return 1;
  }
  // Written as a JSON string, whereas the peak-flow command writes its curveNumber as an integer.
  out.set("curveNumber", Json::String(std::to_string(*cn)));
  return 0;
}

int Soils(const Args& a, Json& out) {
  const auto shared = std::make_shared<const SoilTrees>(LoadSoilTrees(a.required("database")));
  const SoilTrees& trees = *shared;
  out.set("title", Json::String(std::string(SeriesTitle(trees.NameTree))));
  out.set("nameTree", NodeList(shared, trees.NameTree));
  out.set("numberTree", NodeList(shared, trees.NumberTree));
  Json last = Json::Object();
  last.set("nameTree", Json::String(trees.NameTree.Nodes.Key(trees.NameTree.Nodes.size() - 1)));
  last.set("numberTree", Json::String(trees.NumberTree.Nodes.Key(trees.NumberTree.Nodes.size() - 1)));
  out.set("lastNode", std::move(last));
  // A soil file that is there but was not read fails the command, with the
  // wizard's message; the trees are those of the texture classes.
  std::string problems;
  // Both files can have a problem; the messages are then joined by a blank, the name tree's first,
  // and the trees already set stay in the output beside the error.
  for (const SoilTree* tree : {&trees.NameTree, &trees.NumberTree})
    if (tree->FileProblem) problems += (problems.empty() ? "" : " ") + std::string(tree->FileProblem->Text);
  if (problems.empty()) return 0;
  out.set("error", Json::String(problems));
  return 1;
}

int SelectSoil(const Args& a, Json& out) {
  std::string factorText = a.required("factor");
  auto factor = ReadFactorField(factorText);
  if (!factor)
    throw UsageError("--factor \"" + factorText + "\" does not fit a soil file's factor field");
  bool drained = a.requiredInt("drained", 0, 1) == 1;
  auto choice = ApplySoilGroup(a.required("group"), *factor, drained);
  out.set("group", Json::String(choice.Letter));
  out.set("dualGroup", Json::Bool(choice.DualGroup));
  out.set("erodibility", Json::Integer(static_cast<int>(choice.Erodibility)));
  out.set("erodibilityLocked", Json::Bool(choice.ErodibilityLocked));
  return 0;
}

}  // namespace

void AddSoilCommands(std::vector<Command>& commands) {
  // PrintCommandHelp walks this option list, so an option has to be named here, as well as
  // described in the help table, to be shown.
  commands.push_back(Command{"curve-number",
                             "curve-number --group T --land-use N [--condition N]",
                             {"group", "land-use", "condition"},
                             {},
                             CurveNumber});
  commands.push_back(
      Command{"soils", "soils --database DIR", {"database"}, {}, Soils});
  commands.push_back(Command{"select-soil",
                             "select-soil --group T --factor T --drained 0|1",
                             {"group", "factor", "drained"},
                             {},
                             SelectSoil});
}

}  // namespace waterway::cli
