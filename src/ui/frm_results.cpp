#include "frm_results.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pictures.h"
#include "widgets.h"

namespace waterway::ui {

frmResults::frmResults(QWidget* parent) : QWidget(parent) {
  setObjectName("frmResults");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Design for a grassed waterway");
  setFixedSize(395, 250);
  setStyleSheet(kBlueTextStyle);

  auto* inputs = new QGroupBox(this);
  inputs->setGeometry(8, 8, 186, 200);
  const char* names[] = {"txtPFP(1)", "txtPFP(2)", "txtPeakFlow", "txtPV", "txtRetardance"};
  const char* labels[] = {"Area (acre)", "Curve Number", "Peak Flow (cfs)",
                          "Permissible velocity (f/s)", "Retardance"};
  for (int i = 0; i < 5; ++i) {
    MakeLabel(inputs, labels[i], QRect(6, 12 + 37 * i, 112, 30)) ->setWordWrap(true);
    inputs_[i] = MakeField(inputs, names[i], QRect(120, 16 + 37 * i, 58, 22), "", true);
  }

  auto* picture = new QLabel(this);
  picture->setObjectName("Picture1");
  picture->setGeometry(204, 8, 180, 87);
  picture->setPixmap(CrossSectionPicture());

  auto* results = new QGroupBox(this);
  results->setGeometry(202, 100, 185, 108);
  const char* resultLabels[] = {"t (feet)", "d (feet)", " T (feet)", "D (feet)"};
  for (int i = 0; i < 4; ++i) {
    int x = 8 + 88 * (i % 2), y = 6 + 50 * (i / 2);
    auto* label = MakeLabel(results, resultLabels[i], QRect(x, y, 80, 18), Qt::AlignCenter);
    label->setObjectName(QString("lblResults(%1)").arg(i));
    results_[i] = MakeField(results, QString("txtResults(%1)").arg(i), QRect(x + 5, y + 20, 70, 22),
                            "", true, true);
  }

  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("cmdExit");
  exit->setGeometry(395 - 97, 250 - 33, 89, 25);
  connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmResults::setSummary(const DesignSummary& summary) {
  const QString* inputs[] = {&summary.Area, &summary.CurveNumber, &summary.PeakFlow,
                             &summary.PermissibleVelocity, &summary.Retardance};
  for (int i = 0; i < 5; ++i) inputs_[i]->setText(*inputs[i]);
  for (int i = 0; i < 4; ++i) results_[i]->setText(summary.Results[i]);
}

void frmResults::cmdExit_Click() { close(); }

}  // namespace waterway::ui
