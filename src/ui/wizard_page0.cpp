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

#include "dialogs.h"
#include "frm_wizard_gw.h"
#include "widgets.h"
#include "wizard_layout.h"

namespace waterway::ui {

// Lays the page out at fixed pixel positions. A control inside a frame is placed relative to that
// frame, so moving a frame moves its contents. Every control ends up with the page as parent or
// ancestor, so Qt deletes them together and the members are plain pointers that own nothing.
void frmWizardGW::buildPage0(QFrame* page) {
  Label2_ = MakeLabel(page, "Soil Series for Illinois", QRect(8, 8, 185, 20), Qt::AlignCenter);
  Label2_->setObjectName("Label2");
  SetBold(Label2_);

  sstOrder_ = new QTabWidget(page);
  sstOrder_->setObjectName("sstOrder");
  sstOrder_->setGeometry(8, 32, 185, 465);
  // The loop runs over the addresses of the two members because it assigns them. The trees are
  // made without a parent; addTab below hands them to the tab widget, which then owns them.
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
  sstOrder_->addTab(tvwSoilSeries_, "Alphabetical");
  sstOrder_->addTab(tvwSoilNo_, "Numerical");
  connect(tvwSoilSeries_, &QTreeWidget::itemDoubleClicked, this, [this] { tvwSoilSeries_DblClick(); });
  connect(tvwSoilNo_, &QTreeWidget::itemDoubleClicked, this, [this] { tvwSoilNo_DblClick(); });

  // The index tells the handler which page's Exit was pressed: 1 here, 0 on page 2.
  cmdExit_[1] = MakeButton(page, Indexed("cmdExit", 1), "Exit", QRect(kExitX, 8, 89, 25));
  connect(cmdExit_[1], &QPushButton::clicked, this, [this] { cmdExit_Click(1); });

  auto* groupFrame = MakeFrame(page, QString(), QRect(203, 40, 309, 96));
  MakeLabel(groupFrame, "Hydrologic Soil Group", QRect(10, 12, 150, 22));
  txtSG_CN_[0] = MakeField(groupFrame, Indexed("txtSG_CN", 0), QRect(170, 12, 60, 22), "A", true);
  auto* drainage = new QButtonGroup(groupFrame);
  optDCond_[0] = MakeOption(groupFrame, drainage, Indexed("optDCond", 0), "Drained Conditon",
                            QRect(10, 44, 200, 20));
  optDCond_[1] = MakeOption(groupFrame, drainage, Indexed("optDCond", 1), "Undrained Conditon",
                            QRect(10, 68, 200, 20));
  // setChecked emits toggled but not clicked, so presetting an option runs no handler.
  optDCond_[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    optDCond_[i]->setEnabled(false);
    // i is captured by value; a reference would dangle once the loop has ended.
    connect(optDCond_[i], &QRadioButton::clicked, this, [this, i] { optDCond_Click(i); });
  }

  auto* description = MakeFrame(page, "Description", QRect(203, 146, 309, 270));
  auto* landUse = new QButtonGroup(description);
  const char* uses[] = {"Cultivated", "Pasture or range", "Meadow",
                        "Woods or Forest", "Farmstead", "Roads"};
  for (int i = 0; i < 6; ++i) {
    optDescription_[i] = MakeOption(description, landUse, Indexed("optDescription", i), uses[i],
                                    QRect(10, 28 + 40 * i, 120, 22));
    connect(optDescription_[i], &QRadioButton::clicked, this, [this] { LookupCurveNumber(); });
  }
  // Checked while the lists below do not exist yet. That is harmless because the lookup hangs on
  // clicked, which setChecked does not emit; with toggled it would run too early.
  optDescription_[0]->setChecked(true);
  const QStringList lists[] = {
      {"Without Conservation Treatment", "With Convservation Treatment"},
      {"Poor Condition", "Good Condition"},
      {"Thin Stand, Poor Cover, No mulch", "Good Cover"}};
  // Shown as text only: ListCombo starts with index -1, even where the text equals an item.
  const char* initial[] = {"Without Conservation Treatment", "Poor Condition",
                           "Thin Stand, Poor Cover, No Mulch"};
  const int rows[] = {0, 1, 3};  // level with the land use each list qualifies
  for (int i = 0; i < 3; ++i) {
    // For i = 2 the row is 3, so the list starts at 27 + 120 = 147 and is 24 high; option 3 starts
    // at 148 and is 22 high. Both are centred on 159.
    auto* combo = new ListCombo(description, Indexed("cboDescription", i),
                                QRect(132, 27 + 40 * rows[i], 170, 24), lists[i], initial[i]);
    // Only the first list starts enabled, to match land use 0 checked above.
    combo->setEnabled(i == 0);
    // activated comes from the user's choice alone, so setShownText and selectIndex can change a
    // list without starting a lookup.
    connect(combo, &QComboBox::activated, this, [this] { LookupCurveNumber(); });
    cboDescription_[i] = combo;
  }

  auto* cnFrame = MakeFrame(page, QString(), QRect(203, 426, 309, 71));
  MakeLabel(cnFrame, "Runoff Curve Number", QRect(10, 10, 289, 22), Qt::AlignCenter);
  txtSG_CN_[1] = MakeField(cnFrame, Indexed("txtSG_CN", 1), QRect(114, 38, 80, 24), "72");
}

QString frmWizardGW::SetCurPath() { return QString(); }
void frmWizardGW::seriesTree() {}
void frmWizardGW::numberTree() {}
void frmWizardGW::tvwSoilSeries_DblClick() {}
void frmWizardGW::tvwSoilNo_DblClick() {}
void frmWizardGW::soilDoubleClicked(QTreeWidget*) {}
void frmWizardGW::optDCond_Click(int) {}
void frmWizardGW::LookupCurveNumber() {}

}  // namespace waterway::ui
