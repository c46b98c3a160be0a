// How the wizard's controls look: a disabled control shows its text in the
// platform's disabled colour, never in the blue of an enabled one.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

namespace {

// Pixels of the blue of field texts and captions (anti-aliased edges aside).
int BluePixels(QWidget* w) {
  const QImage image = w->grab().toImage();
  int blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 110 && c.green() < 110) ++blue;
    }
  return blue;
}

bool ShowsText(QWidget* w) {
  return qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
         (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
         qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w);
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  // Every control of the three pages and the navigation buttons, disabled one
  // at a time (the pages disable most of them at some point): its text is in
  // the disabled colour of its palette, which is the platform's.
  void disabledControlsShowTheDisabledColour() {
    for (int page = 0; page < 3; ++page) {
      Wizard w(WATERWAY_SAMPLE_DATABASE);
      w.goToPage(page);
      QList<QWidget*> controls;
      for (QWidget* c : w.find<QWidget>(QString("fraStep(%1)").arg(page))->findChildren<QWidget*>())
        if (ShowsText(c) && c->isVisible()) controls << c;
      for (int i = 0; i < 4; ++i) controls << w.find<QWidget>(QString("cmdButton(%1)").arg(i));
      QVERIFY(controls.size() > 20);
      int blueWhenEnabled = 0;
      for (QWidget* c : controls) {
        const QString name = c->objectName().isEmpty() ? c->metaObject()->className() + QString(" ") +
                                                             c->property("text").toString()
                                                       : c->objectName();
        const bool wasEnabled = c->isEnabled();
        auto* field = qobject_cast<QLineEdit*>(c);
        const QString text = field ? field->text() : QString();
        if (field && text.isEmpty()) field->setText("88");  // an empty field shows no colour
        c->setEnabled(true);
        if (BluePixels(c) > 0) ++blueWhenEnabled;
        c->setEnabled(false);
        QVERIFY2(!c->isEnabled(), qPrintable(name));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
          QVERIFY2(c->palette().color(QPalette::Disabled, role) ==
                       QApplication::palette(c).color(QPalette::Disabled, role),
                   qPrintable(name));
        QVERIFY2(BluePixels(c) == 0, qPrintable(name));
        c->setEnabled(wasEnabled);
        if (field) field->setText(text);
      }
      QVERIFY(blueWhenEnabled > 10);  // the check above would see blue text
    }
  }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
