// Page 0, "Runoff Curve Number": the soil trees, the soil selection and the
// land use that give the curve number.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QTabBar>

#include "dialogs.h"
#include "curve_number_page.h"
#include "widgets.h"
#include "wizard_layout.h"
#include "app/numeric.h"
#include "soils/curve_number.h"
#include "soils/database_path.h"
#include "soils/soil_file.h"
#include "soils/soil_selection.h"
#include "soils/soil_tree.h"

namespace waterway::ui {


CurveNumberPage::CurveNumberPage(QWidget* parent) : QFrame(parent) {
  setObjectName(Indexed("fraStep", 0));
  setFrameShape(QFrame::NoFrame);
  setGeometry(0, 0, kWidth, kPageHeight);
  QFrame* page = this;
  soilTrees_ = std::make_unique<SoilTrees>();
  Label2_ = MakeLabel(page, Q(kSoilSeriesTitle), QRect(8, 8, 185, 20), Qt::AlignCenter);
  Label2_->setObjectName("Label2");
  SetBold(Label2_);

  sstOrder_ = new QTabWidget(page);
  sstOrder_->setObjectName("sstOrder");
  sstOrder_->setGeometry(8, 32, 185, 465);
  for (QTreeWidget** tree : {&tvwSoilSeries_, &tvwSoilNo_}) {
    *tree = new QTreeWidget;
    (*tree)->setHeaderHidden(true);
    (*tree)->setRootIsDecorated(true);
    (*tree)->setFrameShape(QFrame::Box);
    (*tree)->setFrameShadow(QFrame::Plain);
    (*tree)->setLineWidth(1);
  }
  tvwSoilSeries_->setObjectName("tvwSoilSeries");
  tvwSoilNo_->setObjectName("tvwSoilNo");
  sstOrder_->addTab(tvwSoilSeries_, Q(kAlphabeticalTab));
  sstOrder_->addTab(tvwSoilNo_, Q(kNumericalTab));
  Label2_->setBuddy(sstOrder_);
  // A double-click anywhere in a tree, below its nodes too, takes the tree's
  // selected node; so do Return and Enter in the tree.
  for (QTreeWidget* tree : {tvwSoilSeries_, tvwSoilNo_}) {
    tree->viewport()->installEventFilter(this);
    tree->installEventFilter(this);
  }

  cmdExit_ = MakeClosingButton(page, Indexed("cmdExit", 1), "Exit", QRect(kExitX, 8, 89, 25));

  auto* groupFrame = MakeFrame(page, QString(), QRect(200, 40, 312, 96));
  auto* groupLabel = MakeLabel(groupFrame, "Hydrologic Soil Group", QRect(10, 12, 150, 22));
  txtSG_CN_[0] = MakeField(groupFrame, Indexed("txtSG_CN", 0), QRect(170, 12, 60, 22), "A", true);
  SetCaption(groupLabel, txtSG_CN_[0]);
  auto* drainage = new QButtonGroup(groupFrame);
  optDCond_[0] = MakeOption(groupFrame, drainage, Indexed("optDCond", 0), Q(kDrainedCondition),
                            QRect(10, 44, 200, 20));
  optDCond_[1] = MakeOption(groupFrame, drainage, Indexed("optDCond", 1), Q(kUndrainedCondition),
                            QRect(10, 68, 200, 20));
  optDCond_[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    optDCond_[i]->setEnabled(false);
    connect(optDCond_[i], &QRadioButton::clicked, this, [this, i] { optDCond_Click(i); });
  }

  auto* description = MakeFrame(page, "Description", QRect(200, 146, 312, 270));
  auto* landUse = new QButtonGroup(description);
  for (int i = 0; i < 6; ++i) {
    // Narrow options, wrapping onto two lines, leave the lists room for their texts.
    optDescription_[i] = new WrappingOption(Q(kLandUseCaptions[i]), description);
    optDescription_[i]->setObjectName(Indexed("optDescription", i));
    optDescription_[i]->setGeometry(8, 24 + 40 * i, 84, 30);
    landUse->addButton(optDescription_[i]);
    connect(optDescription_[i], &QRadioButton::clicked, this, [this] { LookupCurveNumber(); });
  }
  optDescription_[0]->setChecked(true);
  const int rows[] = {0, 1, 3};  // level with the land use each list qualifies
  for (int i = 0; i < 3; ++i) {
    auto* combo = new ListCombo(description, Indexed("cboDescription", i),
                                QRect(94, 27 + 40 * rows[i], 213, 24), Texts(kConditionLists[i]),
                                Q(kConditionInitialTexts[i]));
    combo->setEnabled(i == 0);
    // Named by the land use it qualifies, the option on its row.
    combo->setAccessibleName(optDescription_[rows[i]]->text());
    connect(combo, &QComboBox::activated, this, [this] { LookupCurveNumber(); });
    cboDescription_[i] = combo;
  }

  auto* cnFrame = MakeFrame(page, QString(), QRect(200, 426, 312, 71));
  auto* cnLabel = MakeLabel(cnFrame, "Runoff Curve Number", QRect(10, 10, 289, 22), Qt::AlignCenter);
  txtSG_CN_[1] = MakeField(cnFrame, Indexed("txtSG_CN", 1), QRect(114, 38, 80, 24), "72");
  SetCaption(cnLabel, txtSG_CN_[1]);
  nameTrees();
}

CurveNumberPage::~CurveNumberPage() = default;

QString CurveNumberPage::curveNumberText() const { return txtSG_CN_[1]->text(); }

QWidget* CurveNumberPage::firstInput() const { return sstOrder_->currentWidget(); }

std::vector<QWidget*> CurveNumberPage::tabOrder() const {
  return {sstOrder_->tabBar(), tvwSoilSeries_,     tvwSoilNo_,         txtSG_CN_[0],
          optDCond_[0],        optDCond_[1],       optDescription_[0], cboDescription_[0],
          optDescription_[1],  cboDescription_[1], optDescription_[2], optDescription_[3],
          cboDescription_[2],  optDescription_[4], optDescription_[5], txtSG_CN_[1],
          cmdExit_};
}

// The trees and their tabs are named by the heading over them and the tabs' captions.
void CurveNumberPage::nameTrees() {
  const QString heading = Label2_->text();
  sstOrder_->setAccessibleName(heading);
  sstOrder_->tabBar()->setAccessibleName(heading);
  for (int i = 0; i < sstOrder_->count(); ++i)
    sstOrder_->widget(i)->setAccessibleName(heading + ", " + sstOrder_->tabText(i));
}

bool CurveNumberPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == tvwSoilSeries_->viewport()) tvwSoilSeries_DblClick();
    if (watched == tvwSoilNo_->viewport()) tvwSoilNo_DblClick();
  }
  if (event->type() == QEvent::KeyPress && (watched == tvwSoilSeries_ || watched == tvwSoilNo_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == tvwSoilSeries_) tvwSoilSeries_DblClick();
      else tvwSoilNo_DblClick();
      return true;
    }
  }
  // The last node is brought into view again when the tree is first shown,
  // with its final size and font.
  if (event->type() == QEvent::Show)
    for (QTreeWidget* tree : {tvwSoilSeries_, tvwSoilNo_})
      if (watched == tree && scrollPending_.remove(tree)) scrollToLast(tree);
  return QFrame::eventFilter(watched, event);
}

void CurveNumberPage::scrollToLast(QTreeWidget* tree) {
  if (tree->topLevelItemCount() == 0) return;
  QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
  while (last->childCount() > 0 && last->isExpanded()) last = last->child(last->childCount() - 1);
  tree->scrollToItem(last);
}

void CurveNumberPage::LoadSoilTrees(const std::string& DataPath, Dialogs& dialogs) {
  *soilTrees_ = waterway::LoadSoilTrees(DataPath);
  for (const SoilTree* tree : {&soilTrees_->NameTree, &soilTrees_->NumberTree})
    if (tree->FileProblem)
      dialogs.showError(this, Q(tree->FileProblem->Title), Q(tree->FileProblem->Text));
  seriesTree();
  numberTree();
}

void CurveNumberPage::showTree(QTreeWidget* widget, const SoilTree& tree) {
  widget->clear();
  QHash<QString, QTreeWidgetItem*> items;
  QTreeWidgetItem* last = nullptr;
  for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
    const SoilNode& node = tree.Nodes[i];
    QTreeWidgetItem* parent = node.ParentKey ? items.value(Q(*node.ParentKey)) : nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(widget);
    item->setText(0, Q(node.Text));
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    items.insert(Q(node.Key), item);
    last = item;
  }
  // The last node added is brought into view; nothing is selected. The view
  // scrolls again once it is shown, when it has its final size and font.
  if (last) {
    for (QTreeWidgetItem* p = last->parent(); p; p = p->parent()) p->setExpanded(true);
    widget->scrollToItem(last);
    if (!widget->isVisible()) scrollPending_.insert(widget);
  }
}

void CurveNumberPage::seriesTree() {
  Label2_->setText(Q(SeriesTitle(soilTrees_->NameTree)));
  nameTrees();
  showTree(tvwSoilSeries_, soilTrees_->NameTree);
}

void CurveNumberPage::numberTree() {
  showTree(tvwSoilNo_, soilTrees_->NumberTree);
}

const SoilRecord* CurveNumberPage::selectedSoil(QTreeWidget* tree) const {
  const auto selected = tree->selectedItems();
  if (selected.isEmpty()) return nullptr;
  const SoilTree& model = tree == tvwSoilSeries_ ? soilTrees_->NameTree : soilTrees_->NumberTree;
  const auto i = selected.first()->data(0, Qt::UserRole).toULongLong();
  if (i >= model.Nodes.size() || !model.Nodes[i].Soil) return nullptr;  // the root or a group
  return &*model.Nodes[i].Soil;
}

void CurveNumberPage::tvwSoilSeries_DblClick() { soilDoubleClicked(tvwSoilSeries_); }

void CurveNumberPage::tvwSoilNo_DblClick() { soilDoubleClicked(tvwSoilNo_); }

void CurveNumberPage::soilDoubleClicked(QTreeWidget* tree) {
  const SoilRecord* soil = selectedSoil(tree);
  if (!soil) return;
  const SoilGroupChoice choice =
      ApplySoilGroup(soil->HydrologicGroup, soil->ErodibilityFactor, optDCond_[0]->isChecked());
  for (auto* option : optDCond_) option->setEnabled(choice.DualGroup);
  emit soilErodibilityChosen(choice.Erodibility, choice.ErodibilityLocked);
  txtSG_CN_[0]->setText(Q(choice.Letter));
  LookupCurveNumber();
  const auto index = tree->selectedItems().first()->data(0, Qt::UserRole).toULongLong();
  const SoilTree& model = tree == tvwSoilSeries_ ? soilTrees_->NameTree : soilTrees_->NumberTree;
  pickedSoil_ = SoilPick{tree->objectName().toStdString(), model.Nodes[index].Key, soil->SoilName,
                         std::to_string(soil->SoilNumber), soil->HydrologicGroup,
                         ShortestText(soil->ErodibilityFactor)};
}

bool CurveNumberPage::pickSoil(const SoilPick& soil) {
  QTreeWidget* tree = soil.Tree == "tvwSoilNo" ? tvwSoilNo_ : soil.Tree == "tvwSoilSeries" ? tvwSoilSeries_ : nullptr;
  if (!tree) return false;
  const SoilTree& model = tree == tvwSoilSeries_ ? soilTrees_->NameTree : soilTrees_->NumberTree;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const auto index = (*it)->data(0, Qt::UserRole).toULongLong();
    if (index >= model.Nodes.size() || !model.Nodes[index].Soil || model.Nodes[index].Key != soil.Key) continue;
    sstOrder_->setCurrentWidget(tree);
    tree->setCurrentItem(*it);
    soilDoubleClicked(tree);
    return true;
  }
  return false;
}

void CurveNumberPage::optDCond_Click(int index) {
  QTreeWidget* visible = sstOrder_->currentIndex() == 0 ? tvwSoilSeries_ : tvwSoilNo_;
  const SoilRecord* soil = selectedSoil(visible);
  if (!soil) return;
  if (auto letter = waterway::optDCond_Click(index, soil->HydrologicGroup))
    txtSG_CN_[0]->setText(Q(*letter));
  LookupCurveNumber();
}

void CurveNumberPage::LookupCurveNumber() {
  int landUse = 0;
  for (int i = 0; i < 6; ++i)
    if (optDescription_[i]->isChecked()) landUse = i;
  const auto enabled = EnabledDescriptionCombo(landUse);
  for (int i = 0; i < 3; ++i) cboDescription_[i]->setEnabled(enabled && *enabled == i);
  const int condition = enabled ? cboDescription_[*enabled]->currentIndex() : -1;
  // A group text without a column in the table leaves the curve number as it is.
  if (auto cn = waterway::LookupCurveNumber(txtSG_CN_[0]->text().toStdString(), landUse, condition))
    txtSG_CN_[1]->setText(QString::number(*cn));
}

}  // namespace waterway::ui
