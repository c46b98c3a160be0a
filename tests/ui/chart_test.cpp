// Page 2's VR chart: drawn once at start-up into the picture's persistent
// image, before the page is first shown, and still there after repaints.

#include <QTest>

#include "base/numeric.h"
#include "charts/vr_chart.h"
#include "picture_box.h"
#include "test_support.h"

using namespace waterway;
using namespace waterway::ui;
using namespace waterway::ui::test;

class ChartTest : public QObject {
  Q_OBJECT

  // Points on each class's curve, in pixels of the picture.
  static std::vector<QPoint> CurvePixels(const PictureBox& chart) {
    std::vector<QPoint> points;
    for (std::int16_t c = 0; c < 5; ++c)
      for (const CurveSample& s : RetardanceCurveSamples(c)) {
        const CanvasPoint p = chart.ToPixels(Log10(s.VR), Log10(s.N));
        points.emplace_back(qRound(p.X), qRound(p.Y));  // pixel positions are pixel centres
      }
    return points;
  }
  static bool dark(QColor c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; }
  static int darkCount(const QImage& image, const std::vector<QPoint>& points) {
    int n = 0;
    for (QPoint p : points) n += dark(image.pixelColor(p));
    return n;
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void theChartIsDrawnBeforeThePageIsShownAndSurvivesRepaints() {
    Wizard w(WATERWAY_SAMPLE_DATABASE);
    auto* chart = w.find<PictureBox>("picVR");
    QVERIFY(!chart->isVisible());  // page 2 not shown yet
    const std::vector<QPoint> curve = CurvePixels(*chart);
    QVERIFY(curve.size() > 900);
    QCOMPARE(darkCount(chart->image(), curve), static_cast<int>(curve.size()));

    w.goToPage(2);
    auto* page = w.find<QWidget>("fraStep(2)");
    page->hide();
    page->show();
    // What the picture paints, without the letters and titles laid over it.
    QImage shown(chart->size(), QImage::Format_RGB32);
    chart->render(&shown, {}, {}, QWidget::DrawWindowBackground);
    QCOMPARE(darkCount(shown, curve), static_cast<int>(curve.size()));
    // Blue axis numbers and the caption at the left edge are in the picture too.
    int blue = 0, captionInk = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        if (x < 30 && y > 30 && y < 105) captionInk += dark(c);
      }
    QVERIFY(blue > 100);
    QVERIFY(captionInk > 40);
    // The caption's font was selected back: the picture's own font prints the numbers.
    QVERIFY(!chart->Font());
  }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
