// Page 0: the database chooser, the soil trees, the soil selection and the
// land use that give the curve number.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

class CurveNumberPageTest : public QObject {
  Q_OBJECT

  static QRadioButton* option(const Wizard& w, const char* name) {
    return w.find<QRadioButton>(name);
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void chooserShowsItsTextsAndOpensInTheSampleDatabase() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    QCOMPARE(w.dialogs.fileDialogs.size(), size_t(1));
    const auto& d = w.dialogs.fileDialogs[0];
    QCOMPARE(d.title, QString("Select the directory with the Waterway database"));
    QCOMPARE(d.presetName, QString("Press Open after Selecting Directory"));
    QCOMPARE(d.filterName, QString("Enter the Name and Location of the Waterway Database "));
    QCOMPARE(d.filterPattern, QString("*.dir"));
    QCOMPARE(d.initialDirectory, QString(WATERWAY_SAMPLE_DATABASE));
    QCOMPARE(QString::fromStdString(w.window->state().DataPath), QString(WATERWAY_SAMPLE_DATABASE));
    QCOMPARE(w.find<QLabel>("Label2")->text(), QString("Soil Series for Illinois"));
    auto* names = w.find<QTreeView>("tvwSoilSeries");
    QCOMPARE(ChildTexts(names, NodeAt(names, {0})),
             QStringList({"    A", "    C", "    D", "    F", "    I", "    L", "    M", "    S"}));
    auto* numbers = w.find<QTreeView>("tvwSoilNo");
    QCOMPARE(ChildTexts(numbers, NodeAt(numbers, {0})), QStringList({"1~100", "101~200", "301~400"}));
    QCOMPARE(ChildTexts(numbers, NodeAt(numbers, {0, 1})), QStringList({"134", "152", "154", "171"}));
  }

  // Cancel gives an empty DataPath: both trees fall back to the texture classes.
  void cancelledChooserGivesTheTextureClasses() {
    Wizard w;
    QCOMPARE(QString::fromStdString(w.window->state().DataPath), QString());
    QCOMPARE(w.find<QLabel>("Label2")->text(), QString("Soil Texture Classes"));
    auto* names = w.find<QTreeView>("tvwSoilSeries");
    QCOMPARE(ChildTexts(names, {}), QStringList({"Soil Name"}));
    QCOMPARE(ChildTexts(names, NodeAt(names, {0})),
             QStringList({"    A", "    C", "    F", "    L", "    S", "    V"}));
    QCOMPARE(names->model()->rowCount(NodeAt(names, {0, 0})), 0);
    // The last node added is in view: its group is expanded, nothing is selected.
    const QModelIndex v = NodeAt(names, {0, 5});
    QCOMPARE(ChildTexts(names, v).last(), QString("Very finesand"));
    QVERIFY(names->isExpanded(v));
    QVERIFY(!names->selectionModel()->hasSelection());
    auto* numbers = w.find<QTreeView>("tvwSoilNo");
    QCOMPARE(ChildTexts(numbers, NodeAt(numbers, {0})), QStringList({"1~100", "101~200"}));
    QCOMPARE(numbers->model()->rowCount(NodeAt(numbers, {0, 1})), 18);
  }

  void doubleClickingASoilSetsGroupCurveNumberAndErodibility() {
    Wizard w;
    w.doubleClick("tvwSoilSeries", "Silt loam");  // group B, factor 0.42
    QCOMPARE(w.text("txtSG_CN(0)"), QString("B"));
    QCOMPARE(w.text("txtSG_CN(1)"), QString("81"));
    QVERIFY(option(w, "optSoils(1)")->isChecked());
    for (const char* o : {"optSoils(0)", "optSoils(1)", "optSoils(2)"})
      QVERIFY(!option(w, o)->isEnabled());
    QVERIFY(!option(w, "optDCond(0)")->isEnabled());
    // The erodibility drives page 2's permissible velocity.
    QCOMPARE(w.text("txtPV"), QString("6"));
    w.doubleClick("tvwSoilNo", "104");  // Loamy sand, factor 0.1
    QVERIFY(option(w, "optSoils(2)")->isChecked());
    QCOMPARE(w.text("txtSG_CN(0)"), QString("A"));
    QCOMPARE(w.text("txtPV"), QString("8"));
  }

  // With more soils than the tree shows, the last node is in view once the
  // window is shown.
  void theLastNodeIsInViewWithALongDatabase() {
    QTemporaryDir dir;
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QString("Soil%1,%2,B,0.3").arg(i, 3, 10, QChar('0')).arg(i + 1);
    WriteDatabase(dir.path(), lines, lines);
    Wizard w(dir.path());
    QApplication::processEvents();
    for (const char* name : {"tvwSoilSeries", "tvwSoilNo"}) {
      auto* tree = w.find<QTreeView>(name);
      w.find<QTabWidget>("sstOrder")->setCurrentWidget(tree);
      QApplication::processEvents();
      const QAbstractItemModel* model = tree->model();
      const QModelIndex group = NodeAt(tree, {0, model->rowCount(NodeAt(tree, {0})) - 1});
      const QModelIndex last = model->index(model->rowCount(group) - 1, 0, group);
      QVERIFY2(tree->viewport()->rect().contains(tree->visualRect(last)), name);
    }
  }

  // A double-click anywhere in the tree, below the nodes too, takes the
  // selected node.
  void doubleClickBelowTheNodesTakesTheSelectedSoil() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    auto* tree = w.find<QTreeView>("tvwSoilSeries");
    tree->setCurrentIndex(FindNode(tree, "Sable"));
    const QPoint below(20, tree->viewport()->height() - 5);
    QVERIFY(!tree->indexAt(below).isValid());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(w.text("txtSG_CN(0)"), QString("B"));  // B/D, drained
    QVERIFY(option(w, "optDCond(0)")->isEnabled());
  }

  // The closed condition lists show their whole initial texts.
  void conditionListsShowTheirWholeTexts() {
    Wizard w;
    for (int i = 0; i < 3; ++i) {
      auto* combo = w.find<QComboBox>(QString("cboDescription(%1)").arg(i));
      QLineEdit* field = combo->lineEdit();
      // A line edit keeps 2 pixels on each side of its text.
      QVERIFY2(field->fontMetrics().horizontalAdvance(combo->currentText()) <= field->contentsRect().width() - 4,
               qPrintable(combo->currentText()));
    }
  }

  void doubleClickingAGroupDoesNothing() {
    Wizard w;
    w.find<QLineEdit>("txtSG_CN(1)")->setText("55");
    w.doubleClick("tvwSoilSeries", "    A");
    w.doubleClick("tvwSoilNo", "1~100");
    w.doubleClick("tvwSoilNo", "Soil Number");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("55"));
    QCOMPARE(w.text("txtSG_CN(0)"), QString("A"));
  }

  // B/D drained, then undrained, then a single group, then A/D still undrained.
  void drainageChoiceCarriesOverBetweenSoils() {
    QTemporaryDir dir;
    WriteDatabase(dir.path(), {"Aaa,10,A/D,0.3", "Bbb,20,B/D,9999", "Ccc,30,C,0.2"},
                  {"Aaa,10,A/D,0.3", "Bbb,20,B/D,9999", "Ccc,30,C,0.2"});
    Wizard w(dir.path());
    w.doubleClick("tvwSoilSeries", "Bbb");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("B"));
    QVERIFY(option(w, "optDCond(1)")->isEnabled());
    // No factor recorded: the user chooses the erodibility.
    QVERIFY(option(w, "optSoils(0)")->isChecked());
    QVERIFY(option(w, "optSoils(2)")->isEnabled());
    w.click("optDCond(1)");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("D"));
    QCOMPARE(w.text("txtSG_CN(1)"), QString("91"));
    w.doubleClick("tvwSoilSeries", "Ccc");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("C"));
    QVERIFY(!option(w, "optDCond(0)")->isEnabled());
    QVERIFY(!option(w, "optSoils(0)")->isEnabled());
    w.doubleClick("tvwSoilSeries", "Aaa");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("D"));
    w.click("optDCond(0)");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("A"));
    QCOMPARE(w.text("txtSG_CN(1)"), QString("72"));
  }

  // The drainage click reads the selected soil of the visible tab's tree.
  void drainageClickUsesTheVisibleTree() {
    QTemporaryDir dir;
    WriteDatabase(dir.path(), {"Bbb,20,B/D,0.3", "Ccc,30,C/D,0.3"}, {"Bbb,20,B/D,0.3", "Ccc,30,C/D,0.3"});
    Wizard w(dir.path());
    w.doubleClick("tvwSoilSeries", "Bbb");
    w.find<QTabWidget>("sstOrder")->setCurrentIndex(1);
    w.doubleClick("tvwSoilNo", "30");
    w.click("optDCond(1)");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("D"));
    w.find<QTabWidget>("sstOrder")->setCurrentIndex(0);
    w.click("optDCond(0)");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("B"));  // Bbb, selected in the name tree
  }

  void landUseEnablesItsConditionList() {
    Wizard w;
    auto* pasture = w.find<QComboBox>("cboDescription(1)");
    QVERIFY(w.find<QComboBox>("cboDescription(0)")->isEnabled());
    QVERIFY(!pasture->isEnabled());
    QCOMPARE(w.find<QComboBox>("cboDescription(2)")->currentText(),
             QString("Thin Stand, Poor Cover, No Mulch"));
    w.click("optDescription(1)");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("68"));
    QVERIFY(pasture->isEnabled());
    w.pick("cboDescription(1)", 1);
    QCOMPARE(w.text("txtSG_CN(1)"), QString("39"));
    w.click("optDescription(2)");
    QVERIFY(!pasture->isEnabled());
    QCOMPARE(w.text("txtSG_CN(1)"), QString("30"));
    w.click("optDescription(1)");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("39"));  // the earlier choice applies again
    w.click("optDescription(5)");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("74"));
    for (int i = 0; i < 3; ++i)
      QVERIFY(!w.find<QComboBox>(QString("cboDescription(%1)").arg(i))->isEnabled());
  }

  // A soil file of arbitrary bytes starts the wizard with the trees its records give.
  void binaryFilesStartTheWizard() {
    QTemporaryDir dir;
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919) % 256));
    bytes.append("\"open quote,12,B,abc\r\n");
    for (const char* name : {"/soilnameg.csv", "/soilnog.csv"}) {
      QFile f(dir.path() + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    Wizard w(dir.path());
    QCOMPARE(w.find<QLabel>("Label2")->text(), QString("Soil Series for Illinois"));
    QCOMPARE(NodeAt(w.find<QTreeView>("tvwSoilSeries"), {0}).data().toString(), QString("Soil Name"));
    QCOMPARE(NodeAt(w.find<QTreeView>("tvwSoilNo"), {0}).data().toString(), QString("Soil Number"));
  }

  // A malformed group from a soil file has no column: the curve number stays.
  void groupWithoutAColumnKeepsTheCurveNumber() {
    QTemporaryDir dir;
    WriteDatabase(dir.path(), {"Zed,5,Z,0.3", "Bbb,20,b,0.3"}, {});
    Wizard w(dir.path());
    w.click("optDescription(4)");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("59"));
    w.doubleClick("tvwSoilSeries", "Zed");
    QCOMPARE(w.text("txtSG_CN(0)"), QString("Z"));
    QCOMPARE(w.text("txtSG_CN(1)"), QString("59"));
    w.doubleClick("tvwSoilSeries", "Bbb");
    QCOMPARE(w.text("txtSG_CN(1)"), QString("59"));
  }
};

QTEST_MAIN(CurveNumberPageTest)
#include "curve_number_page_test.moc"
