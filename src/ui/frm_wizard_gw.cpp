#include "frm_wizard_gw.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "dialogs.h"
#include "frm_results.h"
#include "pictures.h"
#include "soils/soil_tree.h"
#include "widgets.h"
#include "wizard_layout.h"

namespace waterway::ui {

frmWizardGW::frmWizardGW(Dialogs& dialogs, QString sampleDatabase, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), sampleDatabase_(std::move(sampleDatabase)) {
  setObjectName("frmWizardGW");
  // A fixed-size window without minimize, maximize or close buttons: the wizard
  // is left only through Cancel, an Exit button or Finish.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kWidth, kHeight);
  setWindowTitle("Runoff Curve Number");
  setStyleSheet(kBlueTextStyle);

  for (int i = 0; i < 3; ++i) {
    auto* page = new QFrame(this);
    page->setObjectName(Indexed("fraStep", i));
    page->setFrameShape(QFrame::NoFrame);
    page->setGeometry(0, 0, kWidth, kPageHeight);
    page->hide();
    fraStep_[i] = page;
  }
  soilTrees_ = std::make_unique<SoilTrees>();
  buildPage0(fraStep_[0]);
  buildPage1(fraStep_[1]);
  buildPage2(fraStep_[2]);
  buildNavigation();
  fraStep_[0]->show();
}

frmWizardGW::~frmWizardGW() = default;

frmResults* frmWizardGW::resultsWindow() const { return results_.data(); }

void frmWizardGW::buildNavigation() {
  const int y = kHeight - 33;
  const char* captions[] = {"Cancel", "< &Back", "&Next >", "&Finish"};
  const int xs[] = {8, 168, 263, kExitX};
  for (int i = 0; i < 4; ++i) {
    cmdButton_[i] = MakeButton(this, Indexed("cmdButton", i), captions[i], QRect(xs[i], y, 89, 25));
    connect(cmdButton_[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  cmdButton_[1]->setEnabled(false);
  cmdButton_[3]->setEnabled(false);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(0, kPageHeight, kWidth, 2);
}

void frmWizardGW::buildPage1(QFrame* page) {
  picShown_ = new QLabel(page);
  picShown_->setObjectName("picShown");
  picShown_->setGeometry(8, 8, 260, 425);
  picShown_->setPixmap(CountyMapPlaceholder());
  picHide_ = new QLabel(page);
  picHide_->setObjectName("picHide");
  picHide_->setGeometry(8, 8, 260, 425);
  picHide_->hide();

  MakeLabel(page, "County Name", QRect(8, 438, 150, 22));
  txtLocation_ = MakeField(page, "txtLocation", QRect(168, 438, 100, 22), "Champaign", false, true);
  MakeLabel(page, "10-year, 24-hr Rainfall (inches)", QRect(8, 464, 190, 22));
  txtSoil_ = MakeField(page, "txtSoil", QRect(198, 464, 70, 22), "4.4", false, true);
  Command2_ = MakeButton(page, "Command2", "USA Precipitation Frequency Data",
                         QRect(8, 492, 260, 32));
  QFont times("Times New Roman", 12);
  times.setStyleHint(QFont::Serif);
  times.setBold(true);
  Command2_->setFont(times);  // its size comes from the window's style
  Command2_->setStyleSheet("background-color: rgb(192, 192, 255);");
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  cmdExit_[2] = MakeButton(page, Indexed("cmdExit", 2), "Exit", QRect(kExitX, 8, 89, 25));
  connect(cmdExit_[2], &QPushButton::clicked, this, [this] { cmdExit_Click(2); });

  auto* heading = MakeLabel(page, "Watershed Information", QRect(278, 42, 234, 24), Qt::AlignCenter);
  SetBold(heading);
  heading->setAutoFillBackground(true);
  heading->setStyleSheet("background-color: white;");

  auto* required = MakeFrame(page, "Watershed (Required)", QRect(278, 74, 234, 150));
  const char* labels[] = {"Slope (%)", "Area (acre)", "Curve Number", "Flow Length (feet)"};
  const char* texts[] = {"3", "100", "", "6500"};
  for (int i = 0; i < 4; ++i) {
    MakeLabel(required, labels[i], QRect(10, 26 + 30 * i, 120, 22));
    txtPFP_[i] = MakeField(required, Indexed("txtPFP", i), QRect(140, 26 + 30 * i, 84, 22), texts[i]);
  }
  txtPFP_[2]->setReadOnly(true);
  txtPFP_[2]->setEnabled(false);

  auto* optional = MakeFrame(page, "Watershed (optional)", QRect(278, 232, 234, 86));
  chkpfp_ = new QCheckBox("Time of Concentration (hour)", optional);
  chkpfp_->setObjectName("chkpfp");
  chkpfp_->setGeometry(10, 24, 214, 22);
  txtPFP_[4] = MakeField(optional, Indexed("txtPFP", 4), QRect(140, 52, 84, 22), "");
  connect(chkpfp_, &QCheckBox::clicked, this, [this] { chkpfp_Click(); });
  for (int i = 0; i < 5; ++i)
    connect(txtPFP_[i], &QLineEdit::textChanged, this, [this, i] { txtPFP_Change(i); });

  cmdCalculate_ = MakeButton(page, "cmdCalculate", "OK", QRect(290, 330, 89, 28));
  cmdCalculate_->setEnabled(false);
  cmdReset_ = MakeButton(page, "cmdReset", "Reset", QRect(411, 330, 89, 28));
  connect(cmdCalculate_, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
  connect(cmdReset_, &QPushButton::clicked, this, [this] { cmdReset_Click(); });

  auto* result = MakeFrame(page, "Result", QRect(278, 370, 234, 90));
  MakeLabel(result, "Peak Flow (cfs)", QRect(10, 24, 214, 22), Qt::AlignCenter);
  txtPeakFlow_ = MakeField(result, "txtPeakFlow", QRect(67, 52, 100, 24), "", false, true);
}

// --- Start-up and navigation ------------------------------------------------

void frmWizardGW::Form_Load() {
  state_.DataPath = SetCurPath().toStdString();
  // The window's close command is taken away by its window flags and by
  // closeEvent; page 0 is already shown with the caption and buttons of step 0.
  state_.CurrentStep = 0;
  seriesTree();
  numberTree();
}

void frmWizardGW::ShowStep(std::int16_t step) {
  for (auto* page : fraStep_) page->hide();
  if (step >= 0 && step < 3) fraStep_[step]->show();
  for (auto* button : cmdButton_) button->setEnabled(true);
  if (step == 2) {
    cmdButton_[3]->setEnabled(true);
    cmdButton_[2]->setEnabled(false);
  } else {
    cmdButton_[3]->setEnabled(false);
    if (step == 0) cmdButton_[1]->setEnabled(false);
  }
  switch (step) {
    case 0:
      setWindowTitle("Runoff Curve Number");
      break;
    case 1:
      setWindowTitle("Peak Flow");
      txtPFP_[2]->setText(txtSG_CN_[1]->text());  // unchanged: no parsing
      cmdButton_[2]->setEnabled(false);
      break;
    case 2:
      setWindowTitle("Dimension for Parabola Channel");
      cmdButton_[3]->setEnabled(false);
      break;
    default:
      break;
  }
}

void frmWizardGW::cmdButton_Click(int index) {
  switch (index) {
    case 0:
      closeWizard();
      break;
    case 1:
      state_.CurrentStep = static_cast<std::int16_t>(state_.CurrentStep - 1);
      ShowStep(state_.CurrentStep);
      break;
    case 2:
      state_.CurrentStep = static_cast<std::int16_t>(state_.CurrentStep + 1);
      ShowStep(state_.CurrentStep);
      break;
    case 3: {
      auto* summary = new frmResults;
      summary->setAttribute(Qt::WA_DeleteOnClose);
      TransferResults(*summary);
      results_ = summary;
      closeWizard();
      summary->show();
      break;
    }
    default:
      break;
  }
}

void frmWizardGW::TransferResults(frmResults& target) const {
  // The summary's fields bear the names of the wizard fields they receive.
  const QString names[] = {"txtPFP(1)",     "txtPFP(2)",     "txtPeakFlow",
                           "txtPV",         "txtRetardance", "txtResults(0)",
                           "txtResults(1)", "txtResults(2)", "txtResults(3)"};
  for (const QString& name : names) {
    auto* from = findChild<QLineEdit*>(name);
    auto* to = target.findChild<QLineEdit*>(name);
    if (from && to) to->setText(from->text());
  }
}

void frmWizardGW::cmdExit_Click(int) { closeWizard(); }

void frmWizardGW::closeWizard() {
  closingAllowed_ = true;
  close();
}

void frmWizardGW::closeEvent(QCloseEvent* event) {
  // The title-bar close button and the window manager's close shortcut do nothing.
  if (closingAllowed_) event->accept();
  else event->ignore();
}

void frmWizardGW::showWarning(const QString& title, const QString& text) {
  dialogs_.showError(this, title, text);
}

}  // namespace waterway::ui
