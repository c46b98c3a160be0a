// The save and print dialogs of the summary window.

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "dialogs.h"

namespace waterway::ui {

// Without a real dialog nothing is chosen: no file, no printer.
QString Dialogs::chooseSaveFileName(QWidget*, const QString&, const QString&, const QString&) {
  return QString();
}
bool Dialogs::choosePrinter(QWidget*, QPrinter&) { return false; }

QString QtDialogs::chooseSaveFileName(QWidget* parent, const QString& title,
                                      const QString& suggestedName, const QString& filter) {
  QFileDialog dialog(parent, title, QDir::homePath());
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace waterway::ui
