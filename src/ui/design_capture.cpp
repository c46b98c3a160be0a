#include "design_capture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include "channel_page.h"
#include "curve_number_page.h"
#include "dialogs.h"
#include "frm_wizard_gw.h"
#include "peak_flow_page.h"
#include "widgets.h"

namespace waterway::ui {
namespace {

void Choose(QWidget& wizard, const DesignRecord& design, const QString& name) {
  const FieldValue* value = design.Find(name.toStdString());
  if (!value) return;
  QWidget* w = wizard.findChild<QWidget*>(name);
  if (!w || !w->isEnabled()) return;
  if (auto* option = qobject_cast<QRadioButton*>(w)) {
    if (std::get_if<bool>(value) && *std::get_if<bool>(value) && !option->isChecked()) option->click();
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    if (auto* on = std::get_if<bool>(value); on && *on != check->isChecked()) check->click();
  } else if (auto* list = qobject_cast<QComboBox*>(w)) {
    const ListChoice* choice = std::get_if<ListChoice>(value);
    if (choice && choice->Index >= 0 && choice->Index < list->count()) {
      list->setCurrentIndex(choice->Index);
      emit list->activated(choice->Index);
    }
  }
}

void Type(QWidget& wizard, const DesignRecord& design, const QString& name) {
  auto* field = wizard.findChild<QLineEdit*>(name);
  const FieldValue* value = design.Find(name.toStdString());
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!field || !text || field->isReadOnly() || !field->isEnabled()) return;
  field->setText(Q(*text));
}

void Press(QWidget& wizard, const char* name) {
  auto* button = wizard.findChild<QAbstractButton*>(name);
  if (button && button->isEnabled()) button->click();
}

}  // namespace

DesignRecord CaptureFields(const QWidget& wizard) {
  DesignRecord r;
  for (QWidget* w : wizard.findChildren<QWidget*>()) {
    const std::string key = w->objectName().toStdString();
    if (!IsControlName(key)) continue;
    if (auto* field = qobject_cast<QLineEdit*>(w)) r.Set(key, field->text().toStdString());
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) r.Set(key, button->isChecked());
    else if (auto* list = qobject_cast<QComboBox*>(w))
      r.Set(key, ListChoice{list->currentIndex(), list->currentText().toStdString()});
  }
  if (auto* soils = wizard.findChild<CurveNumberPage*>()) r.Soil = soils->pickedSoil();
  if (auto* map = wizard.findChild<PeakFlowPage*>()) r.MapPixel = map->pickedPixel();
  if (auto* channel = wizard.findChild<ChannelPage*>()) r.HydraulicRadius = channel->hydraulicRadius();
  return r;
}

void RestoreFields(QWidget& wizard, const DesignRecord& design) {
  // Page 0: the soil, then its drainage, the land use and its condition, and
  // the curve number as it was last shown.
  if (auto* soils = wizard.findChild<CurveNumberPage*>(); soils && design.Soil) soils->pickSoil(*design.Soil);
  for (const char* name : {"optDCond(0)", "optDCond(1)"}) Choose(wizard, design, name);
  for (int i = 0; i < 6; ++i) Choose(wizard, design, Indexed("optDescription", i));
  for (int i = 0; i < 3; ++i) Choose(wizard, design, Indexed("cboDescription", i));
  Type(wizard, design, "txtSG_CN(1)");

  // Page 1: the county and rainfall, the watershed and its given time of
  // concentration, then OK.
  for (const char* name : {"txtLocation", "txtSoil", "txtPFP(0)", "txtPFP(1)", "txtPFP(3)"})
    Type(wizard, design, name);
  // The curve number as Next brings it over.
  auto* map = wizard.findChild<PeakFlowPage*>();
  auto* soils = wizard.findChild<CurveNumberPage*>();
  if (map && soils) map->setCurveNumberText(soils->curveNumberText());
  Choose(wizard, design, "chkpfp");
  Type(wizard, design, "txtPFP(4)");
  Press(wizard, "cmdCalculate");

  // Page 2: cover, slope, soil erodibility, the retardance choices, the texts
  // as they were last shown, then OK.
  Choose(wizard, design, "cboCover(0)");
  Type(wizard, design, "txtChS");
  for (int i = 0; i < 3; ++i) Choose(wizard, design, Indexed("optSoils", i));
  for (const char* name : {"optRet(0)", "cboTmpRet", "optRet(1)", "cboRetardance(1)"})
    Choose(wizard, design, name);
  for (const char* name : {"txtPV", "txtRate", "txtRetardance"}) Type(wizard, design, name);
  Press(wizard, "cmdOK");
}

DesignReading ReadDesignFile(const QString& path) {
  DesignReading r;
  const QFileInfo info(path);
  QFile file(path);
  if (!info.isFile()) {
    r.Error = "The saved design \"" + path.toStdString() + "\" is not a file that can be read.";
    return r;
  }
  if (info.size() > static_cast<qint64>(kMaxDesignFileBytes)) {
    r.Error = "The file \"" + path.toStdString() + "\" is too large to be a saved design.";
    return r;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    r.Error = "The saved design \"" + path.toStdString() + "\" cannot be read.";
    return r;
  }
  const QByteArray bytes = file.read(kMaxDesignFileBytes + 1);
  return ReadDesignJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace waterway::ui

namespace waterway::ui {

bool OpenDesign(frmWizardGW& wizard, Dialogs& dialogs, const QString& path) {
  const DesignReading reading = ReadDesignFile(path);
  if (!reading.Record) {
    dialogs.showError(&wizard, "Warning", Q(reading.Error) + "\nThe wizard starts with its initial values.");
    return false;
  }
  RestoreFields(wizard, *reading.Record);
  // The pages' OK buttons enabled Next and Finish on the way.
  wizard.returnToFirstStep();
  return true;
}

}  // namespace waterway::ui
