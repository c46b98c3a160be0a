#pragma once
// The design summary shown after Finish: read-only copies of the main inputs
// and results of the wizard. Closing it ends the program.

#include <QString>
#include <QWidget>
#include <array>

#include "app/design_record.h"

class QLabel;
class QLineEdit;

namespace waterway::ui {

// What Finish copies into the summary: the field texts as the wizard shows them.
struct DesignSummary {
  QString Area;                 // txtPFP(1), acres
  QString CurveNumber;          // txtPFP(2)
  QString PeakFlow;             // txtPeakFlow, cfs
  QString PermissibleVelocity;  // txtPV, ft/s
  QString Retardance;           // txtRetardance
  std::array<QString, 4> Results;  // txtResults(0..3): t, d, T, D in feet
};

class Dialogs;

class frmResults : public QWidget {
  Q_OBJECT
 public:
  explicit frmResults(Dialogs& dialogs, QWidget* parent = nullptr);
  void setSummary(const DesignSummary& summary);
  // The whole run behind the summary: what the report and a saved design hold.
  void setDesign(const DesignRecord& design);
  const DesignRecord& design() const { return design_; }

 private:
  void cmdExit_Click();
  void cmdPrint_Click();
  void cmdSavePdf_Click();
  void cmdSaveDesign_Click();

  static constexpr int kWidth = 395, kHeight = 282;
  Dialogs& dialogs_;
  DesignRecord design_;
  QLabel* lblSectionCheck_ = nullptr;
  std::array<QLineEdit*, 5> inputs_{};
  std::array<QLineEdit*, 4> results_{};
};

}  // namespace waterway::ui
