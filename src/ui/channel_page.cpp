#include "channel_page.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "channel/channel_design.h"
#include "channel/permissible_velocity.h"
#include "channel/retardance.h"
#include "charts/vertical_caption.h"
#include "charts/vr_chart.h"
#include "dialogs.h"
#include "picture_box.h"
#include "pictures.h"
#include "widgets.h"
#include "wizard_layout.h"

namespace waterway::ui {

namespace {

QStringList CoverConditionNames(int cover) {
  QStringList names;
  for (int i : ConditionsOfCover(cover)) names << Q(VegetalConditions[i].Text);
  return names;
}

QStringList VegetalConditionNames() {
  QStringList names;
  for (const auto& c : VegetalConditions) names << Q(c.Text);
  return names;
}

QStringList SeedingMixtureNames() {
  QStringList names;
  for (const auto& m : SeedingMixtures) names << Q(m.Text);
  return names;
}

}  // namespace

ChannelPage::ChannelPage(QWidget* parent, Dialogs& dialogs, std::function<QString()> peakFlowText)
    : QFrame(parent), dialogs_(dialogs), peakFlowText_(std::move(peakFlowText)) {
  setObjectName(Indexed("fraStep", 2));
  setFrameShape(QFrame::NoFrame);
  setGeometry(0, 0, kWidth, kPageHeight);
  QFrame* page = this;
  cmdExit_ = MakeClosingButton(page, Indexed("cmdExit", 0), "Exit", QRect(kExitX, 6, 89, 25));

  auto* velocity = MakeFrame(page, "Permissible Velocity", QRect(8, 34, 222, 184));
  auto* coverLabel = MakeLabel(velocity, "Cover", QRect(8, 22, 46, 22));
  cboCover_ = new ListCombo(velocity, Indexed("cboCover", 0), QRect(56, 22, 158, 22),
                            Texts(kCovers), "Bermuda grass");
  SetCaption(coverLabel, cboCover_);
  auto* slopeLabel = MakeLabel(velocity, "Channel slope (%)", QRect(8, 50, 120, 22));
  txtChS_ = MakeField(velocity, "txtChS", QRect(144, 50, 70, 22), "3");
  SetCaption(slopeLabel, txtChS_);
  auto* soils = new QButtonGroup(velocity);
  const int soilRows[] = {1, 2, 0};  // resistant first, as the frame lists them
  for (int i = 0; i < 3; ++i) {
    optSoils_[i] = MakeOption(velocity, soils, Indexed("optSoils", i), Q(kSoilErodibilities[i]),
                              QRect(8, 78 + 22 * soilRows[i], 206, 20));
    optSoils_[i]->setEnabled(false);
  }
  optSoils_[2]->setChecked(true);
  auto* velocityLabel = MakeLabel(velocity, "Permissible velocity (f/s)", QRect(8, 148, 134, 22));
  txtPV_ = MakeField(velocity, "txtPV", QRect(144, 148, 70, 22), "8");
  SetCaption(velocityLabel, txtPV_);

  auto* retardance = MakeFrame(page, "Retardance", QRect(236, 34, 276, 184));
  auto* mode = new QButtonGroup(retardance);
  optRet_[0] = MakeOption(retardance, mode, Indexed("optRet", 0), "Classification of vegetal cover",
                          QRect(8, 20, 260, 20));
  cboTmpRet_ = new ListCombo(retardance, "cboTmpRet", QRect(8, 42, 260, 22),
                             CoverConditionNames(0), "Bermuda grass (Good stand, cut)");
  cboRetardance_[0] = new ListCombo(retardance, Indexed("cboRetardance", 0), QRect(8, 42, 260, 22),
                                    VegetalConditionNames(), "Bermuda grass (Good stand, tall)");
  cboRetardance_[0]->hide();
  // The lists have no labels of their own: the options above them name them.
  cboTmpRet_->setAccessibleName(optRet_[0]->text());
  cboRetardance_[0]->setAccessibleName("Vegetal cover and stand");
  optRet_[1] = new WrappingOption("Grass seeding mixtures suitable throughtout Illinois", retardance);
  optRet_[1]->setObjectName(Indexed("optRet", 1));
  optRet_[1]->setGeometry(8, 64, 260, 30);
  mode->addButton(optRet_[1]);
  optRet_[0]->setChecked(true);
  optRet_[1]->setEnabled(false);
  cboRetardance_[1] = new ListCombo(retardance, Indexed("cboRetardance", 1), QRect(8, 94, 260, 22),
                                    SeedingMixtureNames(), "Recommended mixtures");
  cboRetardance_[1]->setEnabled(false);
  cboRetardance_[1]->setAccessibleName(optRet_[1]->text());
  lblRate_ = MakeLabel(retardance, "Rate, pounds per acre", QRect(8, 120, 150, 22));
  lblRate_->setObjectName("lblRate");
  lblRate_->setEnabled(false);
  txtRate_ = MakeField(retardance, "txtRate", QRect(170, 120, 98, 22), "");
  txtRate_->setEnabled(false);
  SetCaption(lblRate_, txtRate_);
  auto* retardanceLabel = MakeLabel(retardance, "Retardance", QRect(8, 150, 150, 22));
  txtRetardance_ = MakeField(retardance, "txtRetardance", QRect(170, 150, 98, 22), "D", true);
  SetCaption(retardanceLabel, txtRetardance_);

  picVR_ = new PictureBox(page, "picVR", QRect(8, 224, 400, 210));
  AddChartLabels(picVR_);
  picVR_->setAccessibleName("Chart of Manning's n against VR");
  picVR_->setAccessibleDescription(
      "Manning's n against VR, the product of velocity and hydraulic radius (ft2/s), on "
      "logarithmic axes, for the retardance classes A to E");

  cmdOK_ = MakeButton(page, "cmdOK", "OK", QRect(418, 308, 89, 41));
  cmdOK_->setAccessibleName("Size channel");
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  Picture1_ = new CrossSectionLabel(page);
  Picture1_->setObjectName("Picture1");
  Picture1_->setGeometry(8, 440, 180, 87);

  auto* results = MakeFrame(page, QString(), QRect(196, 440, 316, 87));
  const char* resultLabels[] = {"Top Width, t (ft)", "Center depth, d (feet)",
                                "Top Width, T (ft)", "Center depth, D(feet)"};
  for (int i = 0; i < 4; ++i) {
    int x = 8 + 154 * (i % 2), y = 4 + 42 * (i / 2);
    auto* label = MakeLabel(results, resultLabels[i], QRect(x, y, 146, 18), Qt::AlignCenter);
    txtResults_[i] = MakeField(results, Indexed("txtResults", i), QRect(x + 33, y + 18, 80, 20), "",
                               true, true);
    SetCaption(label, txtResults_[i]);
    txtResults_[i]->setAccessibleDescription(kSectionDimensionDescriptions[i]);
  }
  // Return in a field or a list sizes the channel.
  PressOnReturn({cboCover_, txtChS_, txtPV_, cboTmpRet_, cboRetardance_[1], txtRate_, txtRetardance_,
                 txtResults_[0], txtResults_[1], txtResults_[2], txtResults_[3]},
                cmdOK_);

  connect(cboCover_, &QComboBox::activated, this, [this] { cboCover_Click(); });
  connect(cboTmpRet_, &QComboBox::activated, this, [this] { cboTmpRet_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(cboRetardance_[i], &QComboBox::activated, this, [this, i] { cboRetardance_Click(i); });
  connect(txtChS_, &QLineEdit::textChanged, this, [this] { UpdatePermissibleVelocity(); });
  for (auto* option : optSoils_)
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) UpdatePermissibleVelocity();
    });
}

ChannelPage::~ChannelPage() = default;

QWidget* ChannelPage::firstInput() const { return cboCover_; }

std::vector<QWidget*> ChannelPage::tabOrder() const {
  return {cboCover_,   txtChS_,           optSoils_[2],      optSoils_[0],      optSoils_[1],
          txtPV_,      optRet_[0],        cboTmpRet_,        cboRetardance_[0], optRet_[1],
          cboRetardance_[1], txtRate_,    txtRetardance_,    cmdOK_,            txtResults_[0],
          txtResults_[1], txtResults_[2], txtResults_[3],    cmdExit_};
}

void ChannelPage::VerticalWriting() { clsVWriting().VerticalWriting(*picVR_); }

void ChannelPage::DrawGridLines() { clsDrawGrid().DrawGridLines(*picVR_); }

void ChannelPage::setSoilErodibility(SoilErodibility erodibility, bool locked) {
  for (auto* option : optSoils_) option->setEnabled(!locked);
  // Selecting the option acts like the user's click on it: the permissible
  // velocity is recomputed when the selection changes.
  optSoils_[static_cast<int>(erodibility)]->setChecked(true);
}

void ChannelPage::setRetardanceMode(bool seedingMixtures) {
  optRet_[seedingMixtures ? 1 : 0]->setChecked(true);
  cboTmpRet_->setEnabled(!seedingMixtures);
  optRet_[0]->setEnabled(!seedingMixtures);
  for (QWidget* w : std::initializer_list<QWidget*>{cboRetardance_[1], optRet_[1], txtRate_, lblRate_})
    w->setEnabled(seedingMixtures);
}

void ChannelPage::UpdatePermissibleVelocity() {
  // Vegetal-cover mode first; "Grass mixture" switches to seeding mixtures below.
  setRetardanceMode(false);

  int erodibility = 2;
  for (int i = 0; i < 3; ++i)
    if (optSoils_[i]->isChecked()) erodibility = i;
  const PermissibleVelocityResult result = waterway::UpdatePermissibleVelocity(
      cboCover_->currentIndex(), txtChS_->text().toStdString(),
      static_cast<SoilErodibility>(erodibility));

  if (result.SeedingMixtureMode) {
    setRetardanceMode(true);
    static_cast<ListCombo*>(cboRetardance_[1])->setShownText(Q(kSeedingModeMixtureText));
    txtRate_->setText(Q(kSeedingModeRateText));
    txtRetardance_->setText(Q(kSeedingModeRetardanceText));
  }
  if (result.Warning) dialogs_.showError(this, Q(result.Warning->Title), Q(result.Warning->Text));
  txtPV_->setText(QString::fromStdString(result.PermissibleVelocityText));
}

void ChannelPage::cboCover_Click() {
  UpdatePermissibleVelocity();
  const int cover = cboCover_->currentIndex();
  if (cover < 0 || cover == kGrassMixture) return;
  auto* conditions = static_cast<ListCombo*>(cboTmpRet_);
  conditions->clear();
  conditions->addItems(CoverConditionNames(cover));
  conditions->setShownText(conditions->itemText(0));
  selectVegetalCondition(ConditionsOfCover(cover).front());
}

void ChannelPage::cboTmpRet_Click() {
  const int cover = std::max(cboCover_->currentIndex(), 0);
  const auto offered = ConditionsOfCover(cover);
  const int n = cboTmpRet_->currentIndex();
  if (n < 0 || n >= static_cast<int>(offered.size())) return;
  selectVegetalCondition(offered[n]);
}

void ChannelPage::selectVegetalCondition(int position) {
  // Selecting in the list fires its own handler, then the vegetal class is
  // applied once more, so that it is the class that stays.
  static_cast<ListCombo*>(cboRetardance_[0])->selectIndex(position);
  cboRetardance_Click(0);
  ApplyVegetalRetardance();
}

void ChannelPage::cboRetardance_Click(int) {
  ApplyVegetalRetardance();
  ApplySeedingMixture();
}

void ChannelPage::ApplyVegetalRetardance() {
  if (auto letter = VegetalRetardance(cboRetardance_[0]->currentIndex()))
    txtRetardance_->setText(Q(*letter));
}

void ChannelPage::ApplySeedingMixture() {
  const SeedingMixtureChoice choice = LookupSeedingMixture(cboRetardance_[1]->currentIndex());
  if (choice.Warning) {
    if (optRet_[1]->isChecked()) dialogs_.showError(this, Q(choice.Warning->Title), Q(choice.Warning->Text));
    return;
  }
  txtRate_->setText(Q(choice.Rate));
  txtRetardance_->setText(Q(choice.RetardanceClass));
}

void ChannelPage::cmdOK_Click() {
  const std::string peakFlow = peakFlowText_().toStdString();
  const std::string velocity = txtPV_->text().toStdString();
  const std::string slope = txtChS_->text().toStdString();
  const std::string retardance = txtRetardance_->text().toStdString();
  const ChannelDesign design = DesignChannel(
      {peakFlow, velocity, slope, retardance}, [this](const InputBoxRequest& question) {
        return dialogs_.askText(this, Q(question.Prompt), Q(question.Title), Q(question.DefaultText))
            .toStdString();
      });
  hydraulicRadius_ = design.HydraulicRadius;
  emit channelSized(design.FinishEnabled);
  for (int i = 0; i < 4; ++i) txtResults_[i]->setText(QString::fromStdString(design.Results[i]));
  if (design.Error) dialogs_.showError(this, Q(design.Error->Title), Q(design.Error->Text));
}

}  // namespace waterway::ui
