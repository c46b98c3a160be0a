// The wizard on a screen of two device pixels to one logical pixel, as at
// 200 % scaling, and with the desktop's fonts: the pictures drawn at the
// screen's ratio, every text in the room it is given.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "hydrology/county_map.h"
#include "picture_box.h"
#include "pictures.h"
#include "test_support.h"
#include "widgets.h"

using namespace waterway;
using namespace waterway::ui;
using namespace waterway::ui::test;

class DisplayTest : public QObject {
  Q_OBJECT

  // Texts that do not fit the room they are shown in, as "control 'text' needs n, has m".
  static QStringList clipped(QWidget* window) {
    QStringList found;
    auto check = [&](QWidget* w, const QString& text, int needed, int room) {
      if (needed > room)
        found << QString("%1 '%2' needs %3, has %4").arg(w->objectName(), text).arg(needed).arg(room);
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
      if (l->text().isEmpty()) continue;
      const QRect r = l->contentsRect();
      if (l->wordWrap()) {
        check(l, l->text(), l->heightForWidth(r.width()), r.height());
      } else {
        check(l, l->text(), l->fontMetrics().horizontalAdvance(l->text()), r.width());
        check(l, l->text(), l->fontMetrics().height(), r.height());
      }
    }
    // The county names, in the pointer's label and the county field.
    auto* pointerLabel = window->findChild<QLabel*>("lblXY");
    auto* county = window->findChild<QLineEdit*>("txtLocation");
    for (const CountyEntry& c : CountyTable()) {
      const QString name = Q(c.CountyName);
      check(pointerLabel, name, pointerLabel->fontMetrics().horizontalAdvance(name), pointerLabel->contentsRect().width());
      check(county, name, county->fontMetrics().horizontalAdvance(name) + 4, county->contentsRect().width());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      if (b->objectName().startsWith("qt_") || b->parent()->inherits("QTabBar")) continue;
      const QString text = QString(b->text()).remove('&');
      if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) {
        QStyleOptionButton o;
        o.initFrom(b);
        const int indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, b) + 6;
        const QRect area = b->rect().adjusted(indicator, 0, 0, 0);
        const QRect need = b->fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, text);
        check(b, text, need.width(), area.width());
        check(b, text, need.height(), b->height());
      } else {
        check(b, text, b->fontMetrics().horizontalAdvance(text) + 8, b->width());
      }
    }
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
      check(c, c->currentText(), c->fontMetrics().horizontalAdvance(c->currentText()) + 4,
            c->lineEdit()->contentsRect().width());
      // The items in the opened list.
      c->showPopup();
      for (int i = 0; i < c->count(); ++i)
        check(c, c->itemText(i), c->view()->sizeHintForIndex(c->model()->index(i, 0)).width(),
              c->view()->viewport()->width());
      c->hidePopup();
    }
    for (QTabBar* t : window->findChildren<QTabBar*>())
      for (int i = 0; i < t->count(); ++i)
        check(t, t->tabText(i),
              t->fontMetrics().horizontalAdvance(t->tabText(i)) +
                  t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t),
              t->tabRect(i).width());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
      check(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 10, g->width());
    return found;
  }
  // What a picture paints at a device pixel ratio, without the labels laid over it.
  static QImage painted(QWidget* picture, qreal ratio) {
    QImage shown(picture->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    picture->render(&shown, {}, {}, QWidget::DrawWindowBackground);
    return shown;
  }
  // Aligned 2 x 2 blocks of device pixels that are not of one colour: detail
  // finer than a logical pixel, which an enlarged picture cannot have.
  static int finerThanAPixel(const QImage& shown) {
    int n = 0;
    for (int y = 0; y + 1 < shown.height(); y += 2)
      for (int x = 0; x + 1 < shown.width(); x += 2) {
        const QRgb c = shown.pixel(x, y);
        n += shown.pixel(x + 1, y) != c || shown.pixel(x, y + 1) != c || shown.pixel(x + 1, y + 1) != c;
      }
    return n;
  }

 public:
  static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void theScreenHasTwoDevicePixelsToOne() {
    Wizard w;
    QCOMPARE(w.window->devicePixelRatioF(), 2.0);
    QCOMPARE(w.window->size(), QSize(520, 570));  // the layout keeps its logical size
  }

  void theCrossSectionAtEachRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
  }
  void theCrossSectionAtEachRatio() {
    QFETCH(qreal, ratio);
    const QPixmap picture = CrossSectionPicture(ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // 180 x 87 as laid out, to the device pixel.
    QVERIFY(std::abs(picture.deviceIndependentSize().width() - 180) < 1);
    QVERIFY(std::abs(picture.deviceIndependentSize().height() - 87) < 1);
  }

  // Drawn at twice the size: at a ratio of 2 the picture is shown as drawn,
  // on the wizard and, as the screen's ratio, by default.
  void theCrossSectionIsDrawnForTwoToOne() {
    QCOMPARE(CrossSectionPicture().size(), QSize(360, 174));
    Wizard w;
    w.goToPage(2);
    auto* section = w.find<QLabel>("Picture1");
    QCOMPARE(section->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(section->pixmap().size(), QSize(360, 174));
    QVERIFY(finerThanAPixel(section->grab().toImage()) > 100);
  }

  // The map and the chart paint their finer copies; the image that the pixel
  // logic reads keeps its logical size.
  void theMapAndTheChartAreDrawnAtTheScreensRatio() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    w.goToPage(2);
    for (const char* name : {"picShown", "picVR"}) {
      auto* picture = w.find<PictureBox>(name);
      QCOMPARE(picture->image().size(), picture->size());
      QCOMPARE(picture->shownImage(1), picture->image());
      const QImage shown = picture->shownImage(2);
      QCOMPARE(shown.size(), picture->size() * 2);
      QCOMPARE(shown.devicePixelRatio(), 2.0);
      QCOMPARE(painted(picture, 2).convertToFormat(QImage::Format_RGB32),
               shown.convertToFormat(QImage::Format_RGB32));
      // The lines and texts are drawn again at the finer resolution, not enlarged.
      QVERIFY2(finerThanAPixel(shown) > 500, name);
      // Painted into an image of logical pixels, the picture is its image.
      QCOMPARE(painted(picture, 1).convertToFormat(QImage::Format_RGB32), picture->image());
    }
    // Under the drawings the map is its fine artwork, not the 1x map enlarged:
    // a county's colour and the isohyets' red where the 1x map has them, and
    // the fine map's own pixels elsewhere (a county border, smooth at 2x).
    auto* map = w.find<PictureBox>("picShown");
    const QImage shown = map->shownImage(2);
    for (QPoint p : {QPoint(200, 182), QPoint(2, 2), QPoint(238, 72), QPoint(155, 144)})
      for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        QCOMPARE(shown.pixelColor(2 * p + d), map->image().pixelColor(p));
    const QImage fine = ToImage(LoadFineShownMap());
    int blended = 0, shownAsDrawn = 0;
    for (int y = 0; y < fine.height(); ++y)
      for (int x = 0; x < fine.width(); ++x) {
        const QColor c = fine.pixelColor(x, y);
        if (c == Qt::black || c == QColor(196, 252, 119) || c == QColor(119, 168, 136) || c == Qt::red) continue;
        ++blended;
        shownAsDrawn += shown.pixel(x, y) == fine.pixel(x, y);
      }
    QVERIFY(blended > 5000);
    // All but those under the isohyets drawn at start-up.
    QVERIFY2(shownAsDrawn > blended * 7 / 10, qPrintable(QString("%1 of %2").arg(shownAsDrawn).arg(blended)));
  }

  // The pixel logic reads the 1x map: the image stays the 1x picture whatever
  // the ratios it was shown at.
  void theFineMapLeavesTheImageAlone() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    auto* map = w.find<PictureBox>("picShown");
    const QImage before = map->image();
    for (qreal ratio : {2.0, 1.5, 3.0}) QCOMPARE(map->shownImage(ratio).devicePixelRatio(), ratio);
    QCOMPARE(map->image(), before);
    QCOMPARE(map->image().size(), QSize(kMapWidth, kMapHeight));
  }

  // At 2x a text reaching over a side of a picture moves in, one wholly outside
  // stays out; the 1x image keeps the text where it was asked for.
  void aTextOverASideMovesInAtTheFinerRatioOnly() {
    const QRect geometry(0, 0, 100, 30);
    PictureBox over(nullptr, "over", geometry), beyond(nullptr, "beyond", geometry);
    for (PictureBox* box : {&over, &beyond}) box->SetForeColour(Rgb(0, 0, 255));
    over.SetCurrent(85, 5);
    over.Print("20.0");
    beyond.SetCurrent(120, 5);
    beyond.Print("50.0");
    const auto inkColumns = [](const QImage& image) {
      int first = image.width(), last = -1;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) != qRgb(255, 255, 255)) first = qMin(first, x), last = qMax(last, x);
      return std::pair{first, last};
    };
    QCOMPARE(inkColumns(over.image()).second, 99);  // at 1x over the side, as asked
    QVERIFY(inkColumns(over.image()).first >= 84);
    const auto [first, last] = inkColumns(over.shownImage(2).convertToFormat(QImage::Format_RGB32));
    QVERIFY2(last <= 197, qPrintable(QString::number(last)));  // a pixel of margin
    QVERIFY(first < 2 * 85 + 12);
    // The "50.0" beyond the chart's right side once came in over its "20.0".
    QCOMPARE(inkColumns(beyond.shownImage(2).convertToFormat(QImage::Format_RGB32)).second, -1);
  }

  // The chart's "20.0" ended on the picture's last column at 2x as at 1x,
  // touching its right side.
  void theChartsNumbersKeepClearOfThePicturesSides() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    auto* chart = w.find<PictureBox>("picVR");
    const QImage shown = chart->shownImage(2).convertToFormat(QImage::Format_RGB32);
    const QRgb background = shown.pixel(shown.width() - 1, 0);
    for (int x : {0, 1, shown.width() - 2, shown.width() - 1})
      for (int y = 0; y < shown.height(); ++y)
        QVERIFY2(shown.pixel(x, y) == background, qPrintable(QString("%1, %2").arg(x).arg(y)));
  }

  // Between whole ratios the map is interpolated, and still drawn over at that ratio.
  void aRatioBetweenWholeOnes() {
    Wizard w;
    auto* map = w.find<PictureBox>("picShown");
    const QImage shown = map->shownImage(1.5);
    QCOMPARE(shown.size(), QSize(390, 638));
    QCOMPARE(shown.devicePixelRatio(), 1.5);
    QCOMPARE(shown.pixelColor(300, 273), map->image().pixelColor(200, 182));  // inside Champaign
  }

  void everyTextFitsAtTheWindowsFont() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    const QStringList found = clipped(w.window.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
  }

  // A larger desktop font leaves the window its own size and font.
  void aLargerDesktopFontChangesNothing() {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPixelSize(20);
    QApplication::setFont(large);
    {
      Wizard w(WATERWAY_SAMPLE_DATABASE);
      QCOMPARE(w.window->size(), QSize(520, 570));
      for (const char* name : {"Label3(1)", "txtPFP(0)", "cboCover(0)", "picVR", "optRet(1)"})
        QCOMPARE(w.find<QWidget>(name)->font().pixelSize(), 11);
      const QStringList found = clipped(w.window.get());
      QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    }
    QApplication::setFont(desktop);
  }
};

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
