#pragma once
// The design wizard: three pages in one window and the navigation between them.
//
// Data flow: every handler reads the texts of the page fields at the moment it
// runs, hands them to a pure function of the core, and writes the core's
// formatted results back into the fields. The fields are the design state; no
// parsed copy of a field is kept between two user events.

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace waterway {
struct SoilRecord;
struct SoilTree;
struct SoilTrees;
}  // namespace waterway

namespace waterway::ui {

class Dialogs;
class frmResults;

// The wizard-level variables of one run.
struct DesignState {
  std::int16_t CurrentStep = 0;  // page shown: 0, 1 or 2
  std::string DataPath;          // database directory, set once at start-up
};

class frmWizardGW : public QWidget {
  Q_OBJECT

 public:
  // `sampleDatabase` is the directory the database chooser opens in.
  explicit frmWizardGW(Dialogs& dialogs, QString sampleDatabase = QString(),
                       QWidget* parent = nullptr);
  ~frmWizardGW() override;

  // The start-up sequence; runs once, before the window is first shown.
  void Form_Load();

  const DesignState& state() const { return state_; }
  // The summary window that Finish created, if any.
  frmResults* resultsWindow() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Navigation.
  void ShowStep(std::int16_t step);
  void cmdButton_Click(int index);
  void cmdExit_Click(int index);
  void closeWizard();
  void TransferResults(frmResults& target) const;

  // Page 0: soils and curve number.
  QString SetCurPath();
  void seriesTree();
  void numberTree();
  void tvwSoilSeries_DblClick();
  void tvwSoilNo_DblClick();
  void soilDoubleClicked(QTreeWidget* tree);
  void optDCond_Click(int index);
  void LookupCurveNumber();

  // Page 1: peak flow.
  void cmdCalculate_Click();
  void chkpfp_Click();
  void txtPFP_Change(int index);
  void cmdReset_Click();
  void Command2_Click();

  // Page 2: channel.
  void UpdatePermissibleVelocity();
  void cboCover_Click();
  void cboTmpRet_Click();
  void cboRetardance_Click(int index);
  void ApplyVegetalRetardance();
  void ApplySeedingMixture();
  void selectVegetalCondition(int position);
  void setRetardanceMode(bool seedingMixtures);
  void cmdOK_Click();

  void buildPage0(QFrame* page);
  void buildPage1(QFrame* page);
  void buildPage2(QFrame* page);
  void buildNavigation();
  void showWarning(const QString& title, const QString& text);

  Dialogs& dialogs_;
  QString sampleDatabase_;
  DesignState state_;
  bool closingAllowed_ = false;
  QPointer<frmResults> results_;
  // The core's node models behind the two tree widgets; an item's data holds
  // the position of its node.
  std::unique_ptr<SoilTrees> soilTrees_;
  void showTree(QTreeWidget* widget, const SoilTree& tree);
  const SoilRecord* selectedSoil(QTreeWidget* tree) const;

  std::array<QFrame*, 3> fraStep_{};
  std::array<QPushButton*, 4> cmdButton_{};
  std::array<QPushButton*, 3> cmdExit_{};

  // Page 0.
  QLabel* Label2_ = nullptr;
  QTabWidget* sstOrder_ = nullptr;
  QTreeWidget* tvwSoilSeries_ = nullptr;
  QTreeWidget* tvwSoilNo_ = nullptr;
  std::array<QLineEdit*, 2> txtSG_CN_{};
  std::array<QRadioButton*, 2> optDCond_{};
  std::array<QRadioButton*, 6> optDescription_{};
  std::array<QComboBox*, 3> cboDescription_{};

  // Page 1.
  QLabel* picShown_ = nullptr;
  QLabel* picHide_ = nullptr;
  QLineEdit* txtLocation_ = nullptr;
  QLineEdit* txtSoil_ = nullptr;
  std::array<QLineEdit*, 5> txtPFP_{};
  QCheckBox* chkpfp_ = nullptr;
  QLineEdit* txtPeakFlow_ = nullptr;
  QPushButton* cmdCalculate_ = nullptr;
  QPushButton* cmdReset_ = nullptr;
  QPushButton* Command2_ = nullptr;

  // Page 2.
  QComboBox* cboCover_ = nullptr;
  QLineEdit* txtChS_ = nullptr;
  std::array<QRadioButton*, 3> optSoils_{};
  QLineEdit* txtPV_ = nullptr;
  std::array<QRadioButton*, 2> optRet_{};
  QComboBox* cboTmpRet_ = nullptr;
  std::array<QComboBox*, 2> cboRetardance_{};
  QLabel* lblRate_ = nullptr;
  QLineEdit* txtRate_ = nullptr;
  QLineEdit* txtRetardance_ = nullptr;
  std::array<QLineEdit*, 4> txtResults_{};
  QLabel* picVR_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QLabel* Picture1_ = nullptr;
};

}  // namespace waterway::ui
