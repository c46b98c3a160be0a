/*
 * Shows a SoilTree to Qt's views as a one-column model without copying it. Each index carries its
 * node number as the internal id, and node and indexOf translate between the two. The tree is
 * borrowed, so it has to outlive its use here.
 */
#include "soil_tree_model.h"

#include <limits>
#include <string>

#include "soils/soil_tree.h"

namespace waterway::ui {

SoilTreeModel::SoilTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

// The reset makes views drop their indexes, whose ids would otherwise be read as nodes of the new
// tree. Null leaves the model empty.
void SoilTreeModel::setTree(const SoilTree* tree) {
  beginResetModel();
  tree_ = tree;
  endResetModel();
}

std::optional<std::size_t> SoilTreeModel::node(const QModelIndex& index) const {
  // An index of another model is refused, as its id means nothing in this tree.
  if (!index.isValid() || index.model() != this || !tree_) return std::nullopt;
  return static_cast<std::size_t>(index.internalId());
}

QModelIndex SoilTreeModel::indexOf(std::size_t node) const {
  if (!tree_ || node >= tree_->Nodes.size()) return {};
  const std::size_t row = tree_->Nodes.Row(node);
  return createIndex(static_cast<int>(row), 0, static_cast<quintptr>(node));
}

QModelIndex SoilTreeModel::lastNode() const {
  if (!tree_ || tree_->Nodes.empty()) return {};
  return indexOf(tree_->Nodes.size() - 1);
}

QModelIndex SoilTreeModel::index(int row, int column, const QModelIndex& parent) const {
  // hasIndex checks against rowCount and columnCount, so past this line there is a tree and
  // node(parent) has a value for a valid parent.
  if (!hasIndex(row, column, parent)) return {};
  if (!parent.isValid()) return createIndex(row, column, quintptr{0});  // the root, the one top row
  const std::size_t child = tree_->Nodes.Child(*node(parent), static_cast<std::size_t>(row));
  return createIndex(row, column, static_cast<quintptr>(child));
}

QModelIndex SoilTreeModel::parent(const QModelIndex& child) const {
  const auto n = node(child);
  if (!n) return {};
  const auto p = tree_->Nodes.Parent(*n);
  // The root has no parent node and gives the invalid index, as Qt expects of a top row.
  return p ? indexOf(*p) : QModelIndex();
}

int SoilTreeModel::rowCount(const QModelIndex& parent) const {
  if (!tree_ || tree_->Nodes.empty() || parent.column() > 0) return 0;
  if (!parent.isValid()) return 1;
  const std::size_t count = tree_->Nodes.ChildCount(*node(parent));
  // A view counts its rows in an int; a soil file's limit keeps far below it.
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

int SoilTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool SoilTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant SoilTreeModel::data(const QModelIndex& index, int role) const {
  const auto n = node(index);
  if (!n) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    std::string text;
    tree_->Nodes.AppendText(*n, text);
    return QString::fromStdString(text);
  }
  return {};
}

}  // namespace waterway::ui
