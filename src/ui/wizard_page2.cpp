// Page 2, "Dimension for Parabola Channel": permissible velocity, retardance
// and the sizing of the channel.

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

#include "pictures.h"

namespace waterway::ui {

namespace {
QStringList CoverNames() { return {}; }
QStringList CoverConditionNames(int) { return {}; }
QStringList VegetalConditionNames() { return {}; }
QStringList SeedingMixtureNames() { return {}; }
}  // namespace

// Builds the controls first and makes nearly all connections at the end, so that the starting
// values set on the way trigger no handler. Only the Exit and OK buttons are connected at once,
// since nothing here clicks them.
void frmWizardGW::buildPage2(QFrame* page) {
  cmdExit_[0] = MakeButton(page, Indexed("cmdExit", 0), "Exit", QRect(kExitX, 6, 89, 25));
  connect(cmdExit_[0], &QPushButton::clicked, this, [this] { cmdExit_Click(0); });

  auto* velocity = MakeFrame(page, "Permissible Velocity", QRect(8, 34, 246, 184));
  MakeLabel(velocity, "Cover", QRect(8, 22, 60, 22));
  cboCover_ = new ListCombo(velocity, Indexed("cboCover", 0), QRect(70, 22, 168, 22),
                            CoverNames(), "Bermuda grass");
  MakeLabel(velocity, "Channel slope (%)", QRect(8, 50, 120, 22));
  // The starting slope 3, soil option 2 and velocity 8 belong together: the velocity command gives
  // 8 for that slope and soil with no cover picked. Change one and the others need checking.
  txtChS_ = MakeField(velocity, "txtChS", QRect(150, 50, 88, 22), "3");
  auto* soils = new QButtonGroup(velocity);
  const char* soilCaptions[] = {"Moderately resistant soils", "Easily eroded soils",
                                "Erosion resistant soils"};
  // The index of an option is its identity and the row only its place. Option 2 sits at y = 78,
  // option 0 at 100 and option 1 at 122, so reordering the rows must not renumber the options.
  const int soilRows[] = {1, 2, 0};  // resistant first, as the frame lists them
  for (int i = 0; i < 3; ++i) {
    optSoils_[i] = MakeOption(velocity, soils, Indexed("optSoils", i), soilCaptions[i],
                              QRect(8, 78 + 22 * soilRows[i], 230, 20));
    optSoils_[i]->setEnabled(false);
  }
  // Disabled options can still be checked from code. The toggled connections are made further
  // down, so this check does not start an update while txtPV_ is still to be created.
  optSoils_[2]->setChecked(true);
  MakeLabel(velocity, "Permissible velocity (f/s)", QRect(8, 148, 140, 22));
  txtPV_ = MakeField(velocity, "txtPV", QRect(150, 148, 88, 22), "8");

  auto* retardance = MakeFrame(page, "Retardance", QRect(262, 34, 250, 184));
  auto* mode = new QButtonGroup(retardance);
  optRet_[0] = MakeOption(retardance, mode, Indexed("optRet", 0), "Classification of vegetal cover",
                          QRect(8, 20, 234, 20));
  cboTmpRet_ = new ListCombo(retardance, "cboTmpRet", QRect(8, 42, 234, 22),
                             CoverConditionNames(0), "Bermuda grass (Good stand, cut)");
  // Takes the same rectangle as cboTmpRet_. Being created later it would lie on top and cover it,
  // so it starts hidden; code that shows one of the two has to hide the other.
  cboRetardance_[0] = new ListCombo(retardance, Indexed("cboRetardance", 0), QRect(8, 42, 234, 22),
                                    VegetalConditionNames(), "Bermuda grass (Good stand, tall)");
  cboRetardance_[0]->hide();
  optRet_[1] = MakeOption(retardance, mode, Indexed("optRet", 1),
                          "Grass seeding mixtures suitable throughtout Illinois",
                          QRect(8, 70, 234, 20));
  optRet_[0]->setChecked(true);
  // The mixture half starts disabled as a whole: this option, its list, the rate label and the
  // rate field.
  optRet_[1]->setEnabled(false);
  cboRetardance_[1] = new ListCombo(retardance, Indexed("cboRetardance", 1), QRect(8, 92, 234, 22),
                                    SeedingMixtureNames(), "Recommended mixtures");
  cboRetardance_[1]->setEnabled(false);
  lblRate_ = MakeLabel(retardance, "Rate, pounds per acre", QRect(8, 120, 150, 22));
  lblRate_->setObjectName("lblRate");
  lblRate_->setEnabled(false);
  txtRate_ = MakeField(retardance, "txtRate", QRect(160, 120, 82, 22), "");
  txtRate_->setEnabled(false);
  MakeLabel(retardance, "Retardance", QRect(8, 150, 150, 22));
  txtRetardance_ = MakeField(retardance, "txtRetardance", QRect(160, 150, 82, 22), "D", true);

  picVR_ = new QLabel(page);
  picVR_->setObjectName("picVR");
  picVR_->setGeometry(8, 224, 400, 210);
  picVR_->setAutoFillBackground(true);
  // A style sheet without a selector also reaches the child widgets, so labels placed on the chart
  // get the white background too.
  picVR_->setStyleSheet("background-color: white;");
  AddChartLabels(picVR_);

  cmdOK_ = MakeButton(page, "cmdOK", "OK", QRect(418, 308, 89, 41));
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  Picture1_ = new QLabel(page);
  Picture1_->setObjectName("Picture1");
  // The bottom edge is 440 + 87 = 527, just inside the page height of 530. The label does not
  // scale its picture, so the pixmap has to fit this size.
  Picture1_->setGeometry(8, 440, 180, 87);
  Picture1_->setPixmap(CrossSectionPicture());

  auto* results = MakeFrame(page, QString(), QRect(196, 440, 316, 87));
  const char* resultLabels[] = {"Top Width, t (ft)", "Center depth, d (feet)",
                                "Top Width, T (ft)", "Center depth, D(feet)"};
  for (int i = 0; i < 4; ++i) {
    // Two columns by two rows: i = 3 gives x = 8 + 154 = 162 and y = 4 + 42 = 46. The field is 80
    // wide and starts 33 further in, which centres it under its 146 wide label.
    int x = 8 + 154 * (i % 2), y = 4 + 42 * (i / 2);
    MakeLabel(results, resultLabels[i], QRect(x, y, 146, 18), Qt::AlignCenter);
    txtResults_[i] = MakeField(results, Indexed("txtResults", i), QRect(x + 33, y + 18, 80, 20), "",
                               true, true);
  }

  connect(cboCover_, &QComboBox::activated, this, [this] { cboCover_Click(); });
  connect(cboTmpRet_, &QComboBox::activated, this, [this] { cboTmpRet_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(cboRetardance_[i], &QComboBox::activated, this, [this, i] { cboRetardance_Click(i); });
  // textChanged also fires when code sets a different text, so a slope filled in by the program
  // updates the velocity just as typing does.
  connect(txtChS_, &QLineEdit::textChanged, this, [this] { UpdatePermissibleVelocity(); });
  // toggled, unlike clicked, also reports a choice made by code.
  for (auto* option : optSoils_)
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      // A change of option toggles two buttons, the old one off and the new one on. Acting on the
      // one switched on gives one update per change, made when the new choice is in place.
      if (on) UpdatePermissibleVelocity();
    });
}

void frmWizardGW::UpdatePermissibleVelocity() {}
void frmWizardGW::cboCover_Click() {}
void frmWizardGW::cboTmpRet_Click() {}
void frmWizardGW::cboRetardance_Click(int) {}
void frmWizardGW::ApplyVegetalRetardance() {}
void frmWizardGW::ApplySeedingMixture() {}
void frmWizardGW::cmdOK_Click() {}

}  // namespace waterway::ui
