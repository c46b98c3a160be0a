#pragma once
// The program writes no file that the user did not choose, and keeps nothing
// between runs.

namespace waterway::ui {

// Sends Qt's own user settings (the file dialogs' history) where none can be
// written. Before the first dialog; the wizard's start calls it, and so does
// the directory chooser.
void KeepNoQtSettings();

}  // namespace waterway::ui
