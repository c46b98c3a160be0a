#pragma once
// One soil tree of page 0 as a Qt item model over the core's node list: the
// view asks for the rows it shows, so a database of millions of soils costs
// no widget item per node.

#include <QAbstractItemModel>
#include <optional>

namespace waterway {
struct SoilTree;
}

namespace waterway::ui {

class SoilTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit SoilTreeModel(QObject* parent = nullptr);

  // Shows `tree`, which must outlive the model or be replaced before it goes;
  // none shows an empty tree.
  void setTree(const SoilTree* tree);

  // The node of an index (node 0 the root), and back.
  std::optional<std::size_t> node(const QModelIndex& index) const;
  QModelIndex indexOf(std::size_t node) const;
  QModelIndex lastNode() const;  // the node added last, or invalid

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;

 private:
  const SoilTree* tree_ = nullptr;
};

}  // namespace waterway::ui
