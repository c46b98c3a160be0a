#pragma once
// The design summary shown after Finish: read-only copies of the main inputs
// and results of the wizard. Closing it ends the program.

#include <QWidget>

namespace waterway::ui {

class frmResults : public QWidget {
  Q_OBJECT
 public:
  explicit frmResults(QWidget* parent = nullptr);

 private:
  void cmdExit_Click();
};

}  // namespace waterway::ui
