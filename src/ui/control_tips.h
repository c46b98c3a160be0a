#pragma once
// Tooltips of the controls: what each one means and in which unit, from the
// table of controls.

#include <QString>

class QWidget;

namespace waterway {
struct Control;
}

namespace waterway::ui {

// "Average watershed slope (percent)": the meaning with a capital, then the unit.
QString ControlTip(const Control& control);

// Every control of the window that the table names, and the label that stands
// for it, gets its tooltip.
void SetControlTips(QWidget& window);

}  // namespace waterway::ui
