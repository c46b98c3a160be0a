#include "control_tips.h"

#include <QLabel>
#include <QWidget>

#include "design/controls.h"
#include "widgets.h"

namespace waterway::ui {

QString ControlTip(const Control& control) {
  QString tip = Q(control.Meaning);
  if (!tip.isEmpty()) tip[0] = tip[0].toUpper();
  if (!control.Unit.empty()) tip += " (" + Q(control.Unit) + ")";
  return tip;
}

void SetControlTips(QWidget& window) {
  for (const Control& control : Controls())
    for (QWidget* w : window.findChildren<QWidget*>(Q(control.Name))) w->setToolTip(ControlTip(control));
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() && label->toolTip().isEmpty()) label->setToolTip(label->buddy()->toolTip());
}

}  // namespace waterway::ui
