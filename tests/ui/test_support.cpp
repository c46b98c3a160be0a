#include "test_support.h"

#include <QAbstractButton>
#include <QStyleFactory>
#include <QTest>

namespace waterway::ui::test {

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

void Wizard::type(const QString& name, const QString& text) const {
  auto* field = find<QLineEdit>(name);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

QString ChosenIn(const QString& directory) {
  return directory + "/Press Open after Selecting Directory";
}

}  // namespace waterway::ui::test
