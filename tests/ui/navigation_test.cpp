// The wizard's pages, its navigation buttons and the ways out of it.

#include <QAbstractButton>
#include <QCloseEvent>
#include <QTest>

#include "frm_results.h"
#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

// Drives a whole wizard through clicks and checks which page shows, which navigation buttons are
// enabled and how a run ends. Each test builds its own Wizard, so no wizard state passes from one
// test to the next, and cleanup() then checks that no window outlived it. buttons() condenses the
// enabled states of the four navigation buttons into one string, so a test can compare them
// together after a step. The slots ending in _data supply rows to the test of the same name, which
// runs once for each row.
class NavigationTest : public QObject {
  Q_OBJECT

  static QString buttons(const Wizard& w) {
    // One digit per button in index order, 1 for enabled: "1010" means that buttons 0 and 2 are
    // enabled while 1 and 3 are not.
    QString s;
    for (int i = 0; i < 4; ++i)
      s += w.find<QAbstractButton>(QString("cmdButton(%1)").arg(i))->isEnabled() ? "1" : "0";
    return s;
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void startsOnPageZero() {
    Wizard w;
    QCOMPARE(w.window->windowTitle(), QString("Runoff Curve Number"));
    QCOMPARE(ShownPage(w), 0);
    QCOMPARE(buttons(w), QString("1010"));  // Cancel, Back, Next, Finish
    QCOMPARE(w.window->size(), QSize(520, 570));
    QCOMPARE(w.find<QAbstractButton>("cmdButton(1)")->text(), QString("< &Back"));
  }

  // Every entry into a page sets the caption and the buttons of that page.
  void buttonStatesOnEveryEntry() {
    Wizard w;
    w.click("cmdButton(2)");
    QCOMPARE(w.window->windowTitle(), QString("Peak Flow"));
    QCOMPARE(ShownPage(w), 1);
    QCOMPARE(buttons(w), QString("1100"));
    // Next is disabled on entry, so OK has to succeed before the next click can lead to page 2.
    w.click("cmdCalculate");
    QCOMPARE(buttons(w), QString("1110"));
    w.click("cmdButton(2)");
    QCOMPARE(w.window->windowTitle(), QString("Dimension for Parabola Channel"));
    QCOMPARE(ShownPage(w), 2);
    QCOMPARE(buttons(w), QString("1100"));
    w.click("cmdButton(1)");
    QCOMPARE(ShownPage(w), 1);
    // Next needs a new successful OK on each visit, even with the same peak flow shown.
    QCOMPARE(buttons(w), QString("1100"));
    QCOMPARE(w.text("txtPeakFlow"), QString("112"));
    w.click("cmdButton(1)");
    QCOMPARE(w.window->windowTitle(), QString("Runoff Curve Number"));
    QCOMPARE(buttons(w), QString("1010"));
    w.click("cmdButton(2)");
    QCOMPARE(buttons(w), QString("1100"));
  }

  void curveNumberIsCopiedUnchanged_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("number") << "80";
    QTest::newRow("empty") << "";
    QTest::newRow("text") << "abc";
    // Leading, inner and trailing blanks show that the copy neither trims nor parses the text.
    QTest::newRow("blanks") << "  7 2 ";
  }
  void curveNumberIsCopiedUnchanged() {
    QFETCH(QString, typed);
    Wizard w;
    w.find<QLineEdit>("txtSG_CN(1)")->setText(typed);
    w.click("cmdButton(2)");
    QCOMPARE(w.text("txtPFP(2)"), typed);
    // The copy runs the change rule: OK follows the required fields.
    QCOMPARE(w.find<QAbstractButton>("cmdCalculate")->isEnabled(), !typed.isEmpty());
  }

  void titleBarCloseDoesNothing() {
    Wizard w;
    QCloseEvent event;
    // sendEvent() delivers at once, so the flag can be read right after it. A close event starts
    // out accepted, so the refusal has to come from the window.
    QApplication::sendEvent(w.window.get(), &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(w.window->isVisible());
    QVERIFY(!(w.window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
  }

  void cancelAndExitEndTheRun_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel on page 0") << 0 << "cmdButton(0)";
    QTest::newRow("cancel on page 2") << 2 << "cmdButton(0)";
    QTest::newRow("exit on page 0") << 0 << "cmdExit(1)";
    QTest::newRow("exit on page 1") << 1 << "cmdExit(2)";
    QTest::newRow("exit on page 2") << 2 << "cmdExit(0)";
  }
  void cancelAndExitEndTheRun() {
    QFETCH(int, page);
    QFETCH(QString, button);
    Wizard w;
    w.goToPage(page);
    w.click(button);
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.window->resultsWindow() == nullptr);
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!top->isVisible());
  }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
