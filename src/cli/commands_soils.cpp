#include <string>

#include "cli.h"
#include "soils/curve_number.h"
#include "soils/soil_file.h"
#include "soils/soil_selection.h"
#include "soils/soil_tree.h"

namespace waterway::cli {
namespace {

Json NodeList(const SoilTree& tree) {
  Json nodes = Json::Array();
  for (const auto& node : tree.Nodes) {
    Json n = Json::Object();
    n.set("key", Json::String(node.Key));
    n.set("text", Json::String(node.Text));
    n.set("parent", node.ParentKey ? Json::String(*node.ParentKey) : Json::Null());
    if (node.Soil) {
      n.set("hydrologicGroup", Json::String(node.Soil->HydrologicGroup));
      n.set("erodibilityFactor", Json::Number(node.Soil->ErodibilityFactor));
    }
    nodes.push(std::move(n));
  }
  return nodes;
}

int CurveNumber(const Args& a, Json& out) {
  std::string group = a.required("group");
  int landUse = a.requiredInt("land-use", 0, 5);
  int condition = a.has("condition") ? a.requiredInt("condition", -1, 1) : -1;
  auto combo = EnabledDescriptionCombo(landUse);
  out.set("enabledCombo", combo ? Json::Integer(*combo) : Json::Null());
  auto cn = LookupCurveNumber(group, landUse, condition);
  if (!cn) {
    out.set("error", Json::String("The hydrologic soil group \"" + group +
                                  "\" has no column in the curve number table."));
    return 1;
  }
  out.set("curveNumber", Json::String(std::to_string(*cn)));
  return 0;
}

int Soils(const Args& a, Json& out) {
  auto trees = LoadSoilTrees(a.required("database"));
  out.set("title", Json::String(std::string(SeriesTitle(trees.NameTree))));
  out.set("nameTree", NodeList(trees.NameTree));
  out.set("numberTree", NodeList(trees.NumberTree));
  Json last = Json::Object();
  last.set("nameTree", Json::String(trees.NameTree.Nodes.back().Key));
  last.set("numberTree", Json::String(trees.NumberTree.Nodes.back().Key));
  out.set("lastNode", std::move(last));
  // A soil file that is there but was not read fails the command, with the
  // wizard's message; the trees are those of the texture classes.
  std::string problems;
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
