#include "frm_results.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QFile>
#include <QPrinter>

#include "design_report.h"
#include "dialogs.h"
#include "pictures.h"
#include "widgets.h"
#include "app/safe_file.h"
#include "channel/section_check.h"

namespace waterway::ui {

frmResults::frmResults(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  setObjectName("frmResults");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Design for a grassed waterway");
  setFixedSize(kWidth, kHeight);
  setStyleSheet(kBlueTextStyle);

  auto* inputs = new QGroupBox(this);
  inputs->setGeometry(8, 8, 186, 200);
  const char* names[] = {"txtPFP(1)", "txtPFP(2)", "txtPeakFlow", "txtPV", "txtRetardance"};
  const char* labels[] = {"Area (acre)", "Curve Number", "Peak Flow (cfs)",
                          "Permissible velocity (f/s)", "Retardance"};
  for (int i = 0; i < 5; ++i) {
    QLabel* label = MakeLabel(inputs, labels[i], QRect(6, 12 + 37 * i, 112, 30));
    label->setWordWrap(true);
    SetCaption(label, MakeField(inputs, names[i], QRect(120, 16 + 37 * i, 58, 22), "", true));
  }

  auto* picture = new CrossSectionLabel(this);
  picture->setObjectName("Picture1");
  picture->setGeometry(204, 8, 180, 87);

  auto* results = new QGroupBox(this);
  results->setGeometry(202, 100, 185, 108);
  const char* resultLabels[] = {"t (feet)", "d (feet)", " T (feet)", "D (feet)"};
  for (int i = 0; i < 4; ++i) {
    int x = 8 + 88 * (i % 2), y = 6 + 50 * (i / 2);
    auto* label = MakeLabel(results, resultLabels[i], QRect(x, y, 80, 18), Qt::AlignCenter);
    label->setObjectName(Indexed("lblResults", i));
    QLineEdit* field =
        MakeField(results, Indexed("txtResults", i), QRect(x + 5, y + 20, 70, 22), "", true, true);
    SetCaption(label, field);
    field->setAccessibleDescription(kSectionDimensionDescriptions[i]);
  }

  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("cmdExit");
  exit->setGeometry(kWidth - 97, kHeight - 33, 89, 25);
  connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  // Whether the sized section carries the peak flow, under the fields.
  lblSectionCheck_ = new QLabel(this);
  lblSectionCheck_->setObjectName("lblSectionCheck");
  lblSectionCheck_->setGeometry(8, 211, kWidth - 16, 30);
  lblSectionCheck_->setWordWrap(true);
  lblSectionCheck_->hide();
  lblSectionCheck_->setAccessibleName("Section check");

  // The report and the saved design, beside Exit.
  const struct {
    const char* name;
    const char* caption;
    void (frmResults::*click)();
  } buttons[] = {{"cmdPrint", "Print...", &frmResults::cmdPrint_Click},
                 {"cmdSavePdf", "Save PDF...", &frmResults::cmdSavePdf_Click},
                 {"cmdSaveDesign", "Save Design...", &frmResults::cmdSaveDesign_Click}};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(buttons[i].caption, this);
    button->setObjectName(buttons[i].name);
    button->setGeometry(8 + 96 * i, kHeight - 33, 89, 25);
    connect(button, &QPushButton::clicked, this, buttons[i].click);
  }
}

void frmResults::setDesign(const DesignRecord& design) {
  design_ = design;
  for (QLineEdit* field : findChildren<QLineEdit*>())
    field->setText(Q(design.Text(field->objectName().toStdString())));
  const auto check = SectionCheckOf(design);
  lblSectionCheck_->setVisible(check.has_value());
  if (check) {
    const SectionCheckLine line = SummarizeSectionCheck(*check);
    lblSectionCheck_->setText(Q(line.Text));
    lblSectionCheck_->setStyleSheet(line.BelowPeakFlow ? "color: rgb(204, 0, 0);" : "");
  }
}

void frmResults::cmdExit_Click() { close(); }

namespace {

// The chosen name with the suffix of its kind, when the user left it out.
QString WithSuffix(QString path, const QString& suffix) {
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

void frmResults::cmdPrint_Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  if (!dialogs_.choosePrinter(this, printer)) return;
  if (!report::PrintDesignReport(design_, printer, report::CrossSectionPicture()))
    dialogs_.showError(this, "Warning", "The design report could not be printed.");
}

void frmResults::cmdSavePdf_Click() {
  QString path = dialogs_.chooseSaveFileName(this, "Save the design report as PDF",
                                             "waterway-design.pdf", "PDF files (*.pdf)");
  if (path.isEmpty()) return;
  path = WithSuffix(path, ".pdf");
  if (auto problem = report::WriteDesignReportPdf(design_, path, report::CrossSectionPicture()))
    dialogs_.showError(this, "Warning", *problem);
}

void frmResults::cmdSaveDesign_Click() {
  QString path = dialogs_.chooseSaveFileName(this, "Save the design", "design.waterway.json",
                                             "Waterway designs (*.waterway.json)");
  if (path.isEmpty()) return;
  path = WithSuffix(path, Q(kDesignFileSuffix));
  // Written whole or not at all: a failed save leaves an older file as it was.
  if (auto problem = WriteFileReplacing(QFile::encodeName(path).toStdString(), WriteDesignJson(design_)))
    dialogs_.showError(this, "Warning",
                       QString("The design could not be saved to \"%1\": %2.").arg(path, Q(*problem)));
}

}  // namespace waterway::ui
