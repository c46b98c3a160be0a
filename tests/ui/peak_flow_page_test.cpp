// Page 1: the watershed fields, OK, Reset and the web-page button.

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>

#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

// Fills in the watershed fields of a wizard already brought to page 1, presses OK and reads back
// the two outputs, the time of concentration in txtPFP(4) and the peak flow in txtPeakFlow. Two
// rules run through the tests: the change rule, which enables OK while the required fields hold
// text, and the calculation, which shows one message when it fails. The tick box chkpfp ties them
// together, since it turns txtPFP(4) from an output into a required input. OnPageOne() gives each
// test a fresh wizard, so an earlier success has to be produced inside the test that needs one.
class PeakFlowPageTest : public QObject {
  Q_OBJECT

  static bool enabled(const Wizard& w, const char* name) {
    return w.find<QWidget>(name)->isEnabled();
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void okWithInitialTexts() {
    auto w = OnPageOne();
    QVERIFY(enabled(*w, "cmdCalculate"));
    w->click("cmdCalculate");
    QCOMPARE(w->text("txtPFP(4)"), QString("1.7"));
    QCOMPARE(w->text("txtPeakFlow"), QString("112"));
    QVERIFY(enabled(*w, "cmdButton(2)"));
    QVERIFY(w->dialogs.messages.empty());
  }

  void givenTimeOfConcentration() {
    auto w = OnPageOne();
    w->click("chkpfp");
    auto* tc = w->find<QLineEdit>("txtPFP(4)");
    QVERIFY(tc->isEnabled());
    // Focus can only be expected where the platform has given the application an active window, so
    // without one this check passes.
    QVERIFY(tc->hasFocus() || !QApplication::activeWindow());
    QTest::keyClicks(tc, "1.5");
    w->click("cmdCalculate");
    QCOMPARE(w->text("txtPFP(4)"), QString("1.5"));  // a given Tc is not rewritten
    // The shorter time raises the peak: 1.5 gives 129, where the computed 1.7 gives 112.
    QCOMPARE(w->text("txtPeakFlow"), QString("129"));
  }

  // A computed Tc is offered, rounded, for editing when the box is ticked later.
  void tickingOffersTheLastComputedTc() {
    auto w = OnPageOne();
    w->click("cmdCalculate");
    w->click("chkpfp");
    // Comparing the selection rather than the text also checks that the whole value is selected,
    // so that typing replaces it.
    QCOMPARE(w->find<QLineEdit>("txtPFP(4)")->selectedText(), QString("1.7"));
    w->click("chkpfp");
    QVERIFY(!enabled(*w, "txtPFP(4)"));
  }

  void failuresShowTheMessageAndKeepWhatWasWritten_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tcAfter");
    QTest::newRow("slope 0") << "txtPFP(0)" << "0" << "1.7";
    // A blank counts as text, so OK stays enabled and the failure comes from the calculation
    // itself.
    QTest::newRow("slope empty by blanks") << "txtPFP(0)" << " " << "1.7";
    // The time of concentration is written before the peak flow is worked out, so this failure
    // leaves a new 0.0 beside the old 112.
    QTest::newRow("flow length 0 writes Tc first") << "txtPFP(3)" << "0" << "0.0";
    QTest::newRow("area overflow") << "txtPFP(1)" << "1e400" << "1.7";
    QTest::newRow("area beyond float") << "txtPFP(1)" << "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF" << "1.7";
  }
  void failuresShowTheMessageAndKeepWhatWasWritten() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, tcAfter);
    auto w = OnPageOne();
    w->click("cmdCalculate");  // an earlier success on this visit: 1.7 and 112, Next enabled
    w->type(field, text);
    w->click("cmdCalculate");
    // One message in all: the successful first OK showed none.
    QCOMPARE(w->dialogs.messages.size(), size_t(1));
    QCOMPARE(w->dialogs.messages[0].title, QString("Warning"));
    QCOMPARE(w->dialogs.messages[0].text, QString("Please chek your watershed data."));
    QCOMPARE(w->text("txtPFP(4)"), tcAfter);
    QCOMPARE(w->text("txtPeakFlow"), QString("112"));
    QVERIFY(enabled(*w, "cmdButton(2)"));  // Next keeps its state
  }

  void failureBeforeAnySuccessLeavesNextDisabled() {
    auto w = OnPageOne();
    w->type("txtPFP(0)", "0");
    w->click("cmdCalculate");
    QCOMPARE(w->dialogs.messages.size(), size_t(1));
    // QString() equals an empty text, so this says that no peak flow was written.
    QCOMPARE(w->text("txtPeakFlow"), QString());
    QVERIFY(!enabled(*w, "cmdButton(2)"));
  }

  void changeRuleFollowsTheRequiredFields() {
    auto w = OnPageOne();
    w->find<QLineEdit>("txtPFP(3)")->clear();
    QVERIFY(!enabled(*w, "cmdCalculate"));
    w->type("txtPFP(3)", " ");  // blanks count as a text
    QVERIFY(enabled(*w, "cmdCalculate"));
    // Ticking alone does not re-evaluate; the next change of a field does.
    w->click("chkpfp");
    QVERIFY(enabled(*w, "cmdCalculate"));
    // With the box ticked the still empty txtPFP(4) is required, so a change in another field is
    // enough to disable OK.
    w->type("txtPFP(0)", "4");
    QVERIFY(!enabled(*w, "cmdCalculate"));
    w->type("txtPFP(4)", "2");
    QVERIFY(enabled(*w, "cmdCalculate"));
  }

  // Entering the page writes the curve number and runs the change rule, even
  // when the text stays the same.
  void enteringThePageRunsTheChangeRule() {
    auto w = OnPageOne();
    w->find<QLineEdit>("txtPFP(4)")->clear();
    w->click("chkpfp");
    QVERIFY(enabled(*w, "cmdCalculate"));  // the tick alone does not re-evaluate
    w->click("cmdButton(1)");
    w->click("cmdButton(2)");
    QVERIFY(!enabled(*w, "cmdCalculate"));
  }

  void precipitationButtonIsInTwelvePointBoldSerif() {
    auto w = OnPageOne();
    const QFont f = w->find<QWidget>("Command2")->font();
    QCOMPARE(f.pointSize(), 12);
    QVERIFY(f.bold());
    // QFontInfo describes the font actually found, which depends on the machine, so either the
    // style hint or the family name may show the serif.
    QCOMPARE(QFontInfo(f).styleHint() == QFont::Serif || QFontInfo(f).family().contains("Serif"), true);
  }

  void tickedWithEmptyTcFails() {
    auto w = OnPageOne();
    w->click("chkpfp");
    QVERIFY(enabled(*w, "cmdCalculate"));  // not re-evaluated by the tick
    // OK is still enabled from before the tick, so the click reaches the calculation, which has to
    // refuse the empty time itself.
    w->click("cmdCalculate");
    QCOMPARE(w->dialogs.messages.size(), size_t(1));
  }

  void resetEmptiesTheWatershedButKeepsTheResult() {
    auto w = OnPageOne();
    w->click("cmdCalculate");
    w->click("cmdReset");
    for (const char* f : {"txtPFP(0)", "txtPFP(1)", "txtPFP(3)"}) QCOMPARE(w->text(f), QString());
    // The curve number comes from page 0 and is not part of what Reset empties.
    QCOMPARE(w->text("txtPFP(2)"), QString("72"));
    QCOMPARE(w->text("txtPFP(4)"), QString("1.7"));
    QCOMPARE(w->text("txtPeakFlow"), QString("112"));
    QVERIFY(!enabled(*w, "cmdCalculate"));
    QVERIFY(enabled(*w, "cmdButton(2)"));
  }

  void precipitationFrequencyPageOpensOverHttps() {
    auto w = OnPageOne();
    w->click("Command2");
    QCOMPARE(w->dialogs.openedUrls.size(), size_t(1));
    QCOMPARE(w->dialogs.openedUrls[0].scheme(), QString("https"));
    QCOMPARE(w->dialogs.openedUrls[0].path(), QString("/hdsc/pfds/"));
  }

  // No text, however odd, crashes, hangs or shows inf/nan.
  void oddTextsGiveAResultOrTheMessage() {
    const QString odd[] = {"", "   ", "1e400", "&HFFFF", "--3", QString(10000, '9'),
                           QString(10000, 'x'), "nan", "inf", "-0", "1e-45", "\t\n"};
    for (int field : {0, 1, 3, 4}) {
      for (const QString& text : odd) {
        // A fresh wizard for each pair, 4 fields by 12 texts, keeps one odd text from affecting
        // the next.
        auto w = OnPageOne();
        if (field == 4) w->click("chkpfp");
        w->find<QLineEdit>(QString("txtPFP(%1)").arg(field))->setText(text);
        w->find<QLineEdit>("txtSoil")->setText(field == 0 ? text : "4.4");
        // The change rule may have disabled OK, as it does for the empty text; then there is
        // nothing to calculate and the outputs are checked as they stand.
        if (enabled(*w, "cmdCalculate")) w->click("cmdCalculate");
        for (const char* out : {"txtPFP(4)", "txtPeakFlow"}) {
          // With the box ticked this field is the input, so a typed "inf" or "nan" would otherwise
          // fail the check below.
          if (field == 4 && QString(out) == "txtPFP(4)") continue;  // what was typed stays
          QString shown = w->text(out);
          QVERIFY2(!shown.contains("inf", Qt::CaseInsensitive) && !shown.contains("nan", Qt::CaseInsensitive),
                   qPrintable(shown));
        }
        QVERIFY(w->dialogs.messages.size() <= 1);
      }
    }
  }
};

QTEST_MAIN(PeakFlowPageTest)
#include "peak_flow_page_test.moc"
