#pragma once
// The design summary shown after Finish: read-only copies of the main inputs
// and results of the wizard. Closing it ends the program.

#include <QWidget>

#include "design/design_record.h"

class QLabel;

namespace waterway::ui {

class Dialogs;

class frmResults : public QWidget {
  Q_OBJECT
 public:
  explicit frmResults(Dialogs& dialogs, QWidget* parent = nullptr);
  // The whole run behind the summary: what the report and a saved design hold.
  // Each field shows the text of the wizard's field of the same name.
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
};

}  // namespace waterway::ui
