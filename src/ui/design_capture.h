#pragma once
// The wizard's fields as a design record, and a saved design put back into
// the fields the way a user's typing and clicks would put it there.

#include <QString>

#include "design/design_record.h"

class QWidget;

namespace waterway::ui {

// Every text box, option button, check box and list of the wizard by its
// control name, in page order.
DesignRecord CaptureFields(const QWidget& wizard);

// Page by page: the choices are clicked and picked, the texts typed, and the
// page's OK pressed when it is enabled, so that each page's computations run
// as they would for the user. The soil is picked in its tree first.
void RestoreFields(QWidget& wizard, const DesignRecord& design);

// Reads a saved design file; the reason for the user when it is not one.
DesignReading ReadDesignFile(const QString& path);

class Dialogs;
class frmWizardGW;

// The wizard after start-up on a saved design: the fields restored, then the
// buttons as page 0 has them. A file that is not a readable design of this
// program gets a message and leaves the wizard at its initial texts.
bool OpenDesign(frmWizardGW& wizard, Dialogs& dialogs, const QString& path);

}  // namespace waterway::ui
