// Page 1, "Peak Flow": the watershed fields, OK, Reset and the
// precipitation-frequency page.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "app/settings.h"
#include "dialogs.h"
#include "frm_wizard_gw.h"
#include "hydrology/peak_flow.h"
#include "widgets.h"

namespace waterway::ui {

void frmWizardGW::cmdCalculate_Click() {
  const std::string slope = txtPFP_[0]->text().toStdString();
  const std::string area = txtPFP_[1]->text().toStdString();
  const std::string cn = txtPFP_[2]->text().toStdString();
  const std::string length = txtPFP_[3]->text().toStdString();
  const std::string rain = txtSoil_->text().toStdString();
  const std::string tc = txtPFP_[4]->text().toStdString();
  std::optional<std::string_view> given;
  if (chkpfp_->isChecked()) given = tc;

  PeakFlowOutcome outcome = CalculatePeakFlow(slope, area, cn, length, rain, given);
  // A computed Tc is shown as soon as it is known, even when the peak flow then fails.
  if (outcome.TimeOfConcentrationText)
    txtPFP_[4]->setText(QString::fromStdString(*outcome.TimeOfConcentrationText));
  if (!outcome.ok()) {
    showWarning(Q(kWatershedDataMessage.Title), Q(kWatershedDataMessage.Text));
    return;
  }
  txtPeakFlow_->setText(QString::fromStdString(outcome.PeakFlowText));
  cmdButton_[2]->setEnabled(true);
}

void frmWizardGW::chkpfp_Click() {
  if (chkpfp_->isChecked()) {
    txtPFP_[4]->setEnabled(true);
    txtPFP_[4]->setFocus();
    txtPFP_[4]->selectAll();
  } else {
    txtPFP_[4]->setEnabled(false);
  }
}

void frmWizardGW::txtPFP_Change(int) {
  bool ready = true;
  for (int i = 0; i < 4; ++i) ready = ready && !txtPFP_[i]->text().isEmpty();
  if (chkpfp_->isChecked()) ready = ready && !txtPFP_[4]->text().isEmpty();
  cmdCalculate_->setEnabled(ready);
}

void frmWizardGW::cmdReset_Click() {
  for (int i : {0, 1, 3}) txtPFP_[i]->setText(QString());
  cmdCalculate_->setEnabled(false);
}

void frmWizardGW::Command2_Click() { dialogs_.openUrl(QUrl(PrecipitationFrequencyUrl)); }

}  // namespace waterway::ui
