#include "test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QTreeWidget>
#include <QStyleFactory>
#include <QTest>

namespace waterway::ui::test {

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer) {
  if (printToPdf.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printToPdf);
  return true;
}

Wizard::Wizard(const QString& database) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  if (!database.isEmpty()) dialogs.chosenFile = ChosenIn(database);
  window = std::make_unique<frmWizardGW>(dialogs, QString(WATERWAY_SAMPLE_DATABASE));
  window->Form_Load();
  window->show();
}

Wizard::~Wizard() {
  window.reset();
  for (QWidget* w : QApplication::topLevelWidgets()) delete w;  // a summary left open
}

void Wizard::click(const QString& name) const {
  auto* button = find<QAbstractButton>(name);
  if (!button->isEnabled()) qFatal("%s is disabled", qPrintable(name));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

void Wizard::goToPage(int page) const {
  if (page >= 1) click("cmdButton(2)");
  if (page >= 2) {
    click("cmdCalculate");
    click("cmdButton(2)");
  }
}

void Wizard::sizeChannel() const {
  goToPage(2);
  click("cmdOK");
}

void Wizard::type(const QString& name, const QString& text) const {
  auto* field = find<QLineEdit>(name);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void Wizard::doubleClick(const QString& treeName, const QString& nodeText) const {
  auto* tree = find<QTreeWidget>(treeName);
  auto items = tree->findItems(nodeText, Qt::MatchExactly | Qt::MatchRecursive);
  if (items.isEmpty()) qFatal("no node %s in %s", qPrintable(nodeText), qPrintable(treeName));
  QTreeWidgetItem* item = items.first();
  for (auto* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void Wizard::pick(const QString& comboName, int index) const {
  auto* combo = find<QComboBox>(comboName);
  if (!combo->isEnabled()) qFatal("%s is disabled", qPrintable(comboName));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

QString WriteDatabase(const QString& directory, const QStringList& nameLines,
                      const QStringList& numberLines) {
  for (auto [file, lines] : {std::pair{"/soilnameg.csv", nameLines}, std::pair{"/soilnog.csv", numberLines}}) {
    QFile f(directory + file);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(f.fileName()));
    for (const QString& line : lines) f.write((line + "\r\n").toLatin1());
  }
  return directory;
}

QString ChosenIn(const QString& directory) {
  return directory + "/Press Open after Selecting Directory";
}

}  // namespace waterway::ui::test
