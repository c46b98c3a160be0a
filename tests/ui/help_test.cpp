// Help in the program: F1 shows a short page on the page in front, built
// into the program, in one help window that closes with its window.

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include "frm_results.h"
#include "help_window.h"
#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

namespace {

// F1 in the window, once it has the keyboard.
HelpWindow* PressF1(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) qFatal("the window did not become active");
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
  return window->findChild<HelpWindow*>();
}

// The texts of the labels that stand for a field of the window or page.
QStringList FieldLabels(const QWidget* area) {
  QStringList labels;
  for (const QLabel* label : area->findChildren<QLabel*>())
    if (label->buddy()) labels << label->text().trimmed();
  return labels;
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  // Each page's help names the page and every field label on it.
  void f1ShowsTheHelpOfThePageInFront() {
    const HelpTopic topics[] = {HelpTopic::CurveNumber, HelpTopic::PeakFlow, HelpTopic::Channel};
    for (int page = 0; page < 3; ++page) {
      Wizard w(WATERWAY_SAMPLE_DATABASE);
      w.goToPage(page);
      HelpWindow* help = PressF1(w.window.get());
      QVERIFY2(help, "F1 opened no help");
      QVERIFY(help->isVisible());
      QCOMPARE(help->browser()->source(), HelpSource(topics[page]));
      const QString text = help->browser()->toPlainText();
      QVERIFY(text.startsWith(w.window->windowTitle()));
      const QStringList labels = FieldLabels(w.find<QWidget>(QString("fraStep(%1)").arg(page)));
      QVERIFY(labels.size() >= 2);
      for (const QString& label : labels) QVERIFY2(text.contains(label), qPrintable(label));
      QCOMPARE(ShownPage(w), page);  // F1 changes nothing in the wizard
    }
  }

  // One help window follows the pages and goes with the wizard.
  void oneHelpWindowFollowsThePages() {
    auto w = std::make_unique<Wizard>(WATERWAY_SAMPLE_DATABASE);
    HelpWindow* first = PressF1(w->window.get());
    QVERIFY(first);
    w->goToPage(1);
    QCOMPARE(PressF1(w->window.get()), first);
    QCOMPARE(first->browser()->source(), HelpSource(HelpTopic::PeakFlow));
    QCOMPARE(w->window->findChildren<HelpWindow*>().size(), qsizetype(1));
    QVERIFY(first->isWindow());
    QPointer<HelpWindow> gone = first;
    w.reset();
    QVERIFY(gone.isNull());
  }

  void theSummaryHasItsOwnHelp() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    w.sizeChannel();
    w.click("cmdButton(3)");
    frmResults* summary = w.window->resultsWindow();
    QVERIFY(summary);
    HelpWindow* help = PressF1(summary);
    QVERIFY(help);
    QCOMPARE(help->browser()->source(), HelpSource(HelpTopic::Summary));
    const QString text = help->browser()->toPlainText();
    QVERIFY(text.startsWith(summary->windowTitle()));
    for (const QString& label : FieldLabels(summary)) QVERIFY2(text.contains(label), qPrintable(label));
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
