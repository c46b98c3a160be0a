/*
 * Supplies the cross-section picture and the labels that lie on the chart. CrossSectionLabel
 * compares its pixmap's ratio with the screen's before it is shown or painted and has a new one
 * made only when they differ. AddChartLabels works once, from the chart's size at the time of the
 * call, so the chart needs its final size by then.
 */
#include "pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QtMath>

#include "charts/chart_labels.h"
#include "design_report.h"
#include "widgets.h"

namespace waterway::ui {

namespace {

constexpr int kCrossSectionWidth = 180, kCrossSectionHeight = 87;  // pixels as laid out

}  // namespace

QPixmap CrossSectionPicture(qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
  QImage drawn = report::CrossSectionPicture();  // at a ratio of 2
  // Each side is rounded up by itself: a ratio of 1.25 gives 225 x 109 pixels.
  if (ratio != 2)
    drawn = drawn.scaled(qCeil(kCrossSectionWidth * ratio), qCeil(kCrossSectionHeight * ratio),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Tells Qt how many pixels make a logical one, so the picture takes the same room in the layout
  // at each ratio.
  drawn.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(drawn);
}

QString CrossSectionName() { return "Cross-section of the parabolic channel"; }

QString CrossSectionDescription() {
  return "t: top width of the flow; d: center depth of the flow; T: top width with the "
         "freeboard; D: center depth with the freeboard, D = d + 0.3 ft";
}

CrossSectionLabel::CrossSectionLabel(QWidget* parent) : QLabel(parent) {
  setAccessibleName(CrossSectionName());
  setAccessibleDescription(CrossSectionDescription());
}

// The test matters in paintEvent: setPixmap asks for a repaint, so setting it unconditionally
// would make painting call for itself without end.
void CrossSectionLabel::matchScreenRatio() {
  const qreal ratio = devicePixelRatioF();
  if (pixmap().isNull() || pixmap().devicePixelRatio() != ratio) setPixmap(CrossSectionPicture(ratio));
}

void CrossSectionLabel::showEvent(QShowEvent* event) {
  matchScreenRatio();
  QLabel::showEvent(event);
}

void CrossSectionLabel::paintEvent(QPaintEvent* event) {
  // The window may have moved to a screen of another ratio since.
  matchScreenRatio();
  QLabel::paintEvent(event);
}

void AddChartLabels(QWidget* chart) {
  for (int i = 0; i < static_cast<int>(kChartClassLabels.size()); ++i) {
    const ChartClassLabel& letter = kChartClassLabels[i];
    auto* label = new QLabel(QString(QChar(letter.Letter)), chart);
    label->setObjectName(Indexed("lblClass", i));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet("background: transparent;");
    // Sized after the bold font and the style are set, so that the letter is not cut off.
    label->adjustSize();
    label->move(letter.X, letter.Y);
  }
  // A blank holds the place of the superscript, a label of its own.
  const QString before = Q(kChartAxisTitleBeforeSquare);
  auto* title = new QLabel(before + " " + Q(kChartAxisTitleAfterSquare), chart);
  title->setObjectName("lblVRTitle");
  title->setStyleSheet("background: transparent;");
  title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  title->setGeometry(0, chart->height() - kChartAxisTitleTop, chart->width(), kChartAxisTitleHeight);
  auto* square = new QLabel("2", chart);
  square->setObjectName("lblSquare");
  square->setStyleSheet(
      "background: transparent; font-family: 'Times New Roman', serif; font-size: 8px; "
      "font-weight: bold;");
  // Just after "ft" in the centred title, a pixel above its box.
  title->ensurePolished();
  square->ensurePolished();
  const QFontMetrics fm(title->font());
  // Repeats the centring Qt does for the title: in a chart 400 wide, a title of 100 starts at 150,
  // and 60 pixels of text before the square put the superscript at 210. The metrics need the
  // polished font.
  const int start = (chart->width() - fm.horizontalAdvance(title->text())) / 2;
  const int x = start + fm.horizontalAdvance(before);
  square->adjustSize();
  square->move(x, chart->height() - kChartAxisTitleTop - 1);
}

}  // namespace waterway::ui
