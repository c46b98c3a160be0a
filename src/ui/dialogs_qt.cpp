#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "dialogs.h"

namespace waterway::ui {

void QtDialogs::showError(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

QString QtDialogs::askText(QWidget* parent, const QString& prompt, const QString& title,
                           const QString& defaultText) {
  bool ok = false;
  QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? text : QString();
}

QString QtDialogs::chooseFileName(QWidget* parent, const QString& title, const QString& presetName,
                                  const QString& initialDirectory, const QString& filterName,
                                  const QString& filterPattern) {
  // Qt's own dialog, so that the title, the preset name and the filter show
  // on every desktop; the typed name need not exist.
  QFileDialog dialog(parent, title, initialDirectory);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filterName.trimmed() + " (" + filterPattern + ")");
  dialog.selectFile(presetName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

void QtDialogs::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace waterway::ui
