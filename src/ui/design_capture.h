#pragma once
// The wizard's design as a record, and a saved design opened in the wizard by
// the same replay of the page rules that a headless run uses.

#include <QString>

#include "design/design_record.h"

namespace waterway::ui {

class Dialogs;
class frmWizardGW;

// Every control of the wizard by its name, in page order.
DesignRecord CaptureFields(const frmWizardGW& wizard);

// Reads a saved design file; the reason for the user when it is not one.
DesignReading ReadDesignFile(const QString& path);

// The wizard after start-up on a saved design: the design replayed through the
// page rules, then the page where it stopped (page 2 with Finish enabled when
// both OKs ran). A file that is not a readable
// design of this program gets a message and leaves the wizard at its initial
// texts; entries that could not be applied are named in one message.
bool OpenDesign(frmWizardGW& wizard, Dialogs& dialogs, const QString& path);

}  // namespace waterway::ui
