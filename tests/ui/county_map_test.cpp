// Page 1's county map: pointing names the county beside a crosshair, a click
// fills in the county and the rainfall at the clicked pixel.

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "picture_box.h"
#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

class CountyMapTest : public QObject {
  Q_OBJECT

  static QWidget* map(const Wizard& w) { return w.find<QWidget>("picShown"); }
  static void moveTo(const Wizard& w, QPointF at) { SendMouse(map(w), QEvent::MouseMove, at); }
  static void press(const Wizard& w, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(map(w), QEvent::MouseButtonPress, at, button);
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void pickingACountyFillsItsNameAndTheRainfallAtThePixel_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("rainfall");
    QTest::newRow("Champaign") << QPointF(200, 182) << Qt::LeftButton << "Champaign" << "4.4";
    QTest::newRow("Alexander, right button") << QPointF(137, 390) << Qt::RightButton << "Alexander" << "5.1";
    QTest::newRow("Lake") << QPointF(207, 20) << Qt::MiddleButton << "Lake" << "4.0";
    // Positions round to the nearest pixel, ties to even.
    QTest::newRow("Alexander from a half pixel") << QPointF(136.5, 389.5) << Qt::LeftButton << "Alexander" << "5.1";
  }
  void pickingACountyFillsItsNameAndTheRainfallAtThePixel() {
    QFETCH(QPointF, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, county);
    QFETCH(QString, rainfall);
    auto w = OnPageOne(WATERWAY_SAMPLE_DATABASE);
    w->type("txtLocation", "x");
    w->type("txtSoil", "x");
    moveTo(*w, at);
    QVERIFY(CrosshairShown(*w));
    QCOMPARE(w->find<QLabel>("lblXY")->text(), county);
    press(*w, at, button);
    QCOMPARE(w->text("txtLocation"), county);
    QCOMPARE(w->text("txtSoil"), rainfall);
    QVERIFY(w->dialogs.messages.empty());
    // OK reads the picked rainfall.
    w->click("cmdCalculate");
    QVERIFY(!w->text("txtPeakFlow").isEmpty());
  }

  // On a border or outside the state no county is under the pointer: the
  // crosshair hides and a click only warns.
  void clickingOffTheCountiesWarnsAndChangesNothing_data() {
    QTest::addColumn<QPointF>("at");
    QTest::newRow("outside the state") << QPointF(3, 3);
    QTest::newRow("Champaign-Vermilion border") << QPointF(-1, -1);  // found below
  }
  void clickingOffTheCountiesWarnsAndChangesNothing() {
    QFETCH(QPointF, at);
    auto w = OnPageOne(WATERWAY_SAMPLE_DATABASE);
    if (at.x() < 0) {
      const QImage& shown = static_cast<PictureBox*>(map(*w))->image();
      int x = 200;
      while (shown.pixelColor(x, 182) != Qt::black) ++x;  // Champaign's east border
      at = QPointF(x, 182);
    }
    moveTo(*w, {200, 182});
    moveTo(*w, at);
    QVERIFY(!CrosshairShown(*w));
    press(*w, at);
    QCOMPARE(w->dialogs.messages.size(), size_t(1));
    QCOMPARE(w->dialogs.messages[0].title, QString("Warning"));
    QCOMPARE(w->dialogs.messages[0].text, QString("Please pick a county in the map."));
    QCOMPARE(w->text("txtLocation"), QString("Champaign"));
    QCOMPARE(w->text("txtSoil"), QString("4.4"));
  }

  void theLabelNamesTheNeighbourAndStandsLeftNearTheEastEdge() {
    auto w = OnPageOne(WATERWAY_SAMPLE_DATABASE);
    auto* label = w->find<QLabel>("lblXY");
    moveTo(*w, {195, 182});
    QCOMPARE(label->text(), QString("Champaign"));
    QCOMPARE(label->pos(), QPoint(207, 194));
    moveTo(*w, {223, 179});
    QCOMPARE(label->text(), QString("Vermilion"));
    QCOMPARE(label->pos(), QPoint(163, 191));
    QCOMPARE(w->find<QWidget>("LinY")->geometry(), QRect(222, 0, 2, 425));  // 2 px, on the pointer
    // A click names the county marked last, the neighbour.
    press(*w, {223, 179});
    QCOMPARE(w->text("txtLocation"), QString("Vermilion"));
  }

  // Leaving the map over the page hides the crosshair; the county stays marked.
  void theFrameHidesTheCrosshairAndKeepsTheMark() {
    auto w = OnPageOne(WATERWAY_SAMPLE_DATABASE);
    moveTo(*w, {200, 182});
    SendMouse(w->find<QWidget>("fraStep(1)"), QEvent::MouseMove, {400, 500});
    QVERIFY(!CrosshairShown(*w));
    press(*w, {150, 150});  // no move since: the click names the marked county
    QCOMPARE(w->text("txtLocation"), QString("Champaign"));
    QVERIFY(w->dialogs.messages.empty());
  }

  // The cursor over a county comes from the database directory, read at
  // start-up: a file spoilt afterwards keeps the cursor read then.
  void theCursorOverACountyIsReadFromTheDatabase() {
    QTemporaryDir dir;
    WriteDatabase(dir.path(), {"Flanagan,154,B,0.28"}, {"Flanagan,154,B,0.28"});
    QVERIFY(QFile::copy(QString(WATERWAY_SAMPLE_DATABASE) + "/HARROW.CUR", dir.path() + "/HARROW.CUR"));
    auto w = OnPageOne(dir.path());
    QWidget* picture = map(*w);
    moveTo(*w, {3, 3});
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    moveTo(*w, {200, 182});
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);
    const QPoint hotspot = picture->cursor().hotSpot();
    QFile::remove(dir.path() + "/HARROW.CUR");
    QFile garbage(dir.path() + "/HARROW.CUR");
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a cursor");
    garbage.close();
    moveTo(*w, {165, 155});
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(picture->cursor().hotSpot(), hotspot);
    moveTo(*w, {3, 3});
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
  }

  // A 20 KB cursor file holding a 2100 x 2100 PNG once ended the wizard the
  // first time the pointer crossed a county ("X11 connection broke").
  void aCursorPictureTooLargeLeavesTheArrow() {
    QTemporaryDir dir;
    WriteDatabase(dir.path(), {"Flanagan,154,B,0.28"}, {"Flanagan,154,B,0.28"});
    for (int side : {2100, 32}) {
      QImage picture(side, side, QImage::Format_ARGB32);
      picture.fill(Qt::transparent);
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      QVERIFY(picture.save(&buffer, "PNG"));
      QByteArray cur("\0\0\2\0\1\0\0\0\0\0\4\0\4\0", 14);
      for (quint32 v : {quint32(png.size()), quint32(22)})
        for (int shift = 0; shift < 32; shift += 8) cur.append(char((v >> shift) & 0xFF));
      cur.append(png);
      QFile file(dir.path() + "/HARROW.CUR");
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(cur);
      file.close();
      auto w = OnPageOne(dir.path());
      moveTo(*w, {200, 182});
      QVERIFY(CrosshairShown(*w));
      QCOMPARE(map(*w)->cursor().shape(), side == 32 ? Qt::BitmapCursor : Qt::ArrowCursor);
    }
  }

  void noCursorFileLeavesTheArrow() {
    auto w = OnPageOne(QString());  // Cancel: no database directory
    moveTo(*w, {200, 182});
    QVERIFY(CrosshairShown(*w));
    QCOMPARE(map(*w)->cursor().shape(), Qt::ArrowCursor);
  }

  // The isohyets are drawn into the map's persistent image at start-up.
  void theIsohyetsAreOnTheShownMap() {
    auto w = OnPageOne(WATERWAY_SAMPLE_DATABASE);
    const QImage& shown = static_cast<PictureBox*>(map(*w))->image();
    for (QPoint p : {QPoint(238, 72), QPoint(155, 144), QPoint(80, 311)})
      QCOMPARE(shown.pixelColor(p), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(200, 182), QColor(196, 252, 119));
    QCOMPARE(shown.pixelColor(2, 2), QColor(119, 168, 136));
  }
};

QTEST_MAIN(CountyMapTest)
#include "county_map_test.moc"
