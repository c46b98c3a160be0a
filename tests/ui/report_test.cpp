// The summary's report and saved design, and a saved design opened again.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "design_capture.h"
#include "scratch_filesystem.h"
#include "frm_results.h"
#include "test_support.h"

using namespace waterway;
using namespace waterway::ui;
using namespace waterway::ui::test;

class ReportTest : public QObject {
  Q_OBJECT

  static frmResults* Finish(Wizard& w) {
    w.sizeChannel();
    w.click("cmdButton(3)");
    return w.window->resultsWindow();
  }
  static void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static QString PdfText(const QString& pdf, int& pages) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QString out = info.readAllStandardOutput();
    const auto at = out.indexOf("Pages:");
    pages = at < 0 ? 0 : out.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished();
    return text.readAllStandardOutput();
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils are not installed");
  }

  // The report of a run that pressed only Next and OK holds every figure.
  void theReportHoldsTheDesign_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("Save PDF") << false;
    QTest::newRow("Print to PDF") << true;
  }
  void theReportHoldsTheDesign() {
    QFETCH(bool, print);
    QTemporaryDir dir;
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    const Owned summary(Finish(w));
    QVERIFY(summary);
    const QString pdf = dir.path() + "/report.pdf";
    if (print) {
      w.dialogs.printToPdf = pdf;
      Click(summary, "cmdPrint");
    } else {
      w.dialogs.savedFile = dir.path() + "/report";  // the suffix is added
      Click(summary, "cmdSavePdf");
    }
    int pages = 0;
    const QString text = PdfText(pdf, pages);
    QCOMPARE(pages, 1);
    for (const char* figure : {"72", "112 cfs", "1.7 h", "8 ft/s", "D", "14 ft", "0.5 ft",
                               "17 ft", "0.8 ft", "Champaign", "1.0122 ft", "class D",
                               "40.40 cfs", "t 13, d 1.6, T 15, D 1.9 ft"})
      QVERIFY2(text.contains(figure), figure);
    QVERIFY(w.dialogs.messages.empty());
  }

  // The summary says in one line whether the sized section carries the peak flow.
  void theSummaryShowsTheSectionCheck() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    const Owned summary(Finish(w));
    auto* line = summary->findChild<QLabel*>("lblSectionCheck");
    QVERIFY(line && !line->isHidden());
    QCOMPARE(line->text(), QString("Section check: does not carry the peak flow: 36 % (at most 40 cfs at 8 ft/s)"));
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(204, 0, 0));
  }

  void cancelledDialogsWriteNothing() {
    QTemporaryDir dir;
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    const Owned summary(Finish(w));
    for (const char* button : {"cmdPrint", "cmdSavePdf", "cmdSaveDesign"}) Click(summary, button);
    QCOMPARE(w.dialogs.saveDialogs.size(), size_t(2));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(w.dialogs.messages.empty());
  }

  // Save Design, then the wizard on that file and Finish, shows the same summary.
  void aSavedDesignOpensAgain() {
    QTemporaryDir dir;
    QStringList before;
    {
      Wizard w(WATERWAY_SAMPLE_DATABASE);
      w.doubleClick("tvwSoilSeries", "Flanagan");
      w.click("cmdButton(2)");
      w.type("txtPFP(1)", "250");
      w.click("cmdCalculate");
      w.click("cmdButton(2)");
      w.pick("cboCover(0)", 3);
      w.click("cmdOK");
      w.click("cmdButton(3)");
      const Owned summary(w.window->resultsWindow());
      before = FieldTexts(*summary);
      w.dialogs.savedFile = dir.path() + "/mine";
      Click(summary, "cmdSaveDesign");
    }
    const QString file = dir.path() + "/mine.waterway.json";
    QVERIFY(QFile::exists(file));
    Wizard again(WATERWAY_SAMPLE_DATABASE);
    QVERIFY(OpenDesign(*again.window, again.dialogs, file));
    QVERIFY(again.dialogs.messages.empty());
    QCOMPARE(again.text("txtSG_CN(1)"), QString("81"));
    QCOMPARE(again.text("txtSG_CN(0)"), QString("B"));  // the soil was picked again, not typed
    // A reopened design whose OKs both ran is ready: page 2, results, Finish.
    QCOMPARE(ShownPage(again), 2);
    QVERIFY(again.find<QWidget>("cmdButton(3)")->isEnabled());
    QCOMPARE(again.text("txtResults(2)"), before.filter("txtResults(2)=").value(0).section('=', 1));
    // Back follows the wizard's own rules: page 1 asks for its OK again.
    again.click("cmdButton(1)");
    QCOMPARE(ShownPage(again), 1);
    QVERIFY(!again.find<QWidget>("cmdButton(2)")->isEnabled());
    again.click("cmdCalculate");
    again.click("cmdButton(2)");
    QVERIFY(!again.find<QWidget>("cmdButton(3)")->isEnabled());
    again.click("cmdOK");
    again.click("cmdButton(3)");
    const Owned summary(again.window->resultsWindow());
    QCOMPARE(FieldTexts(*summary), before);
  }

  // A design whose peak flow failed opens on page 1, where it stopped.
  void aDesignThatStoppedOpensWhereItStopped() {
    QTemporaryDir dir;
    QFile file(dir.filePath("stopped.waterway.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"j({"format": "waterway-design", "version": 1, "txtPFP(0)": "0"})j");
    file.close();
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    QVERIFY(OpenDesign(*w.window, w.dialogs, file.fileName()));
    QCOMPARE(ShownPage(w), 1);
    QVERIFY(!w.find<QWidget>("cmdButton(2)")->isEnabled());
    QCOMPARE(w.dialogs.messages.size(), std::size_t(1));  // "Please chek your watershed data."
  }

  void unreadableDesignsKeepTheInitialValues_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray("\x89PNG garbage") << "not readable JSON";
    QTest::newRow("another format") << QByteArray("{\"format\": \"x\", \"version\": 1}") << "not a saved design";
    QTest::newRow("newer") << QByteArray("{\"format\": \"waterway-design\", \"version\": 7}") << "newer version";
  }
  void unreadableDesignsKeepTheInitialValues() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile f(dir.path() + "/d.waterway.json");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    QVERIFY(!OpenDesign(*w.window, w.dialogs, f.fileName()));
    QCOMPARE(w.dialogs.messages.size(), size_t(1));
    QVERIFY2(w.dialogs.messages[0].text.contains(reason), qPrintable(w.dialogs.messages[0].text));
    QCOMPARE(w.text("txtPFP(1)"), QString("100"));
    QVERIFY(!OpenDesign(*w.window, w.dialogs, dir.path()));  // a directory
  }

  // Save Design on a full disk once left a 0-byte file in place of the old
  // design and said nothing; Save PDF left a truncated report.
  void aFailedSaveKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    for (bool full : {true, false})
      for (const char* kind : {"design", "report"}) {
        const bool design = QString(kind) == "design";
        QTest::addRow("%s, %s", kind, full ? "full disk" : "read-only directory")
            << full << (design ? "cmdSaveDesign" : "cmdSavePdf") << (design ? "old.waterway.json" : "old.pdf")
            << (design ? "The design could not be saved to \"%1\": %2." : "The report could not be written to \"%1\": %2.");
      }
  }
  void aFailedSaveKeepsTheOldFileAndSaysWhy() {
    QFETCH(bool, full);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, message);
    using testing_support::ScratchFileSystem;
    const std::string old = "the old file, byte for byte\n";
    ScratchFileSystem fs(full ? ScratchFileSystem::Kind::Full : ScratchFileSystem::Kind::ReadOnly,
                         name.toStdString(), old);
    if (!fs.available()) QSKIP(fs.why().c_str());
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    const Owned summary(Finish(w));
    const QString path = QString::fromStdString(fs.file(name.toStdString()));
    w.dialogs.savedFile = path;
    Click(summary, button.toLatin1().constData());
    QCOMPARE(fs.read(name.toStdString()), old);
    QCOMPARE(fs.names(), std::vector<std::string>{name.toStdString()});
    QCOMPARE(w.dialogs.messages.size(), size_t(1));
    const QString reason = full ? "No space left on device" : ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    QCOMPARE(w.dialogs.messages[0].text, message.arg(path, reason));
  }

  // Hostile texts in every field load without a crash; the pages' own checks answer.
  void hostileTextsInEveryFieldLoad() {
    QTemporaryDir dir;
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    DesignRecord hostile = CaptureFields(*w.window);
    const std::string texts[] = {"1e400", "-1", "\xE2\x80\xAE", std::string(20000, '9'), "&HFFFFFFFF", "nan"};
    int i = 0;
    for (DesignField& f : hostile.Fields)
      if (std::holds_alternative<std::string>(f.Value)) f.Value = texts[i++ % 6];
      else if (std::holds_alternative<ListChoice>(f.Value)) f.Value = ListChoice{1000, "x"};
    hostile.Soil = SoilPick{"tvwSoilNo", "x", "\"", "99999", "Z", "-1"};
    QFile file(dir.path() + "/h.waterway.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteDesignJson(hostile)));
    file.close();
    w.dialogs.answers = {"0", "-1", "1e400"};
    QVERIFY(OpenDesign(*w.window, w.dialogs, file.fileName()));
    for (const auto& m : w.dialogs.messages) QVERIFY(!m.text.isEmpty());
    for (const char* name : {"txtPeakFlow", "txtResults(0)", "txtResults(1)", "txtResults(2)", "txtResults(3)"}) {
      const QString t = w.text(name);
      QVERIFY2(!t.contains("inf", Qt::CaseInsensitive) && !t.contains("nan", Qt::CaseInsensitive), qPrintable(t));
    }
  }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
