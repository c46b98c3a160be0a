// The drop-down lists under a real pointer: the X server's own press and
// release (xdotool moves the pointer and clicks), on Qt's xcb platform.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

class ListClickTest : public QObject {
  Q_OBJECT

  // Moves the pointer to a point of the widget and clicks the left button there.
  static bool ClickAt(QWidget* w, QPoint at) {
    const QPoint global = w->mapToGlobal(at);
    QProcess xdotool;
    xdotool.start("xdotool", {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                              "click", "1"});
    // The window's events are handled meanwhile, as they are while a user clicks.
    if (!xdotool.waitForStarted()) return false;
    QDeadlineTimer deadline(10000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(10);
    return xdotool.state() == QProcess::NotRunning && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
  }

 private slots:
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
  // A click on the text of a closed list opens it and leaves it open; a click
  // on an item then picks it and closes the list.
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
};

QTEST_MAIN(ListClickTest)
#include "list_click_test.moc"
