// The wizard under the X server's own pointer and keyboard events (xdotool
// moves the pointer, clicks and presses keys), on Qt's xcb platform: the path
// of a real click or key press, which QTest's events sent straight to a
// widget do not take.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

namespace {

// Runs xdotool with these arguments; the window's events are handled
// meanwhile, as they are while a user clicks or types.
bool Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForStarted()) return false;
  QDeadlineTimer deadline(10000);
  while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(10);
  return xdotool.state() == QProcess::NotRunning && xdotool.exitStatus() == QProcess::NormalExit &&
         xdotool.exitCode() == 0;
}

// Moves the pointer to a point of the widget and clicks the left button there.
bool ClickAt(QWidget* w, QPoint at) {
  const QPoint global = w->mapToGlobal(at);
  return Xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                  "click", "1"});
}

}  // namespace

class RealInputTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QFAIL("this test needs an X display (run_on_xvfb.sh)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QFAIL("xdotool is not installed");
  }

  void clickingAListsTextOpensIt_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::newRow("a land-use condition") << 0 << "cboDescription(0)" << 1;
    QTest::newRow("the cover") << 2 << "cboCover(0)" << 3;
    QTest::newRow("the vegetal condition") << 2 << "cboTmpRet" << 2;
  }
  // A click on the text of a closed list opens it and leaves it open (the
  // release that followed the press closed it again); a click on an item then
  // picks it and closes the list.
  void clickingAListsTextOpensIt() {
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, item);
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.goToPage(page);
    auto* combo = w.find<QComboBox>(list);
    QVERIFY(combo->isVisible() && combo->isEnabled());
    // Left of the arrow, on the text.
    QVERIFY(ClickAt(combo, QPoint(combo->width() / 3, combo->height() / 2)));
    // Once the release has come, and longer than a double click lasts.
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QVERIFY2(combo->view()->isVisible(), "the list closed again");

    QAbstractItemView* view = combo->view();
    const QRect itemRect = view->visualRect(view->model()->index(item, 0));
    QVERIFY(ClickAt(view->viewport(), itemRect.center()));
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), item);
    QCOMPARE(combo->currentText(), combo->itemText(item));
  }

  // The keyboard's Alt+N and Alt+F with Next and Finish disabled leave the
  // focused field as it was (they typed "n" and "f" there); with Next enabled
  // Alt+N goes on.
  void accessKeysOfDisabledButtonsDoNothing() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.goToPage(1);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtPFP(0)"));
    QVERIFY(!w.find<QAbstractButton>("cmdButton(2)")->isEnabled());
    QVERIFY(Xdotool({"key", "--clearmodifiers", "alt+n", "alt+f"}));
    QTest::qWait(100);
    QCOMPARE(w.text("txtPFP(0)"), QString("3"));
    QCOMPARE(ShownPage(w), 1);
    w.click("cmdCalculate");
    QVERIFY(w.find<QAbstractButton>("cmdButton(2)")->isEnabled());
    QVERIFY(Xdotool({"key", "--clearmodifiers", "alt+n"}));
    QTRY_COMPARE(ShownPage(w), 2);
  }
};

QTEST_MAIN(RealInputTest)
#include "real_input_test.moc"
