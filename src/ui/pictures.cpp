#include "pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QtMath>

#include "design_report.h"

namespace waterway::ui {

namespace {

constexpr int kCrossSectionWidth = 180, kCrossSectionHeight = 87;  // pixels as laid out

}  // namespace

QPixmap CrossSectionPicture(qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
  QImage drawn = report::CrossSectionPicture();  // at a ratio of 2
  if (ratio != 2)
    drawn = drawn.scaled(qCeil(kCrossSectionWidth * ratio), qCeil(kCrossSectionHeight * ratio),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
  const char* letters[] = {"A", "B", "C", "D", "E"};
  const int xs[] = {256, 216, 184, 152, 128};
  const int ys[] = {64, 80, 88, 96, 120};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(letters[i], chart);
    label->setObjectName(QString("lblClass(%1)").arg(i));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet("background: transparent;");
    label->adjustSize();
    label->move(xs[i], ys[i]);
  }
  auto* title = new QLabel("VR, Product of Velocity and Hydraulic Radius (ft /s)", chart);
  title->setObjectName("lblVRTitle");
  title->setStyleSheet("background: transparent;");
  title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  title->setGeometry(0, chart->height() - 18, chart->width(), 16);
  auto* square = new QLabel("2", chart);
  square->setObjectName("lblSquare");
  square->setStyleSheet(
      "background: transparent; font-family: 'Times New Roman', serif; font-size: 8px; "
      "font-weight: bold;");
  // Just after "ft" in the centred title.
  title->ensurePolished();
  square->ensurePolished();
  const QFontMetrics fm(title->font());
  const QString text = title->text();
  const int start = (chart->width() - fm.horizontalAdvance(text)) / 2;
  const int x = start + fm.horizontalAdvance(text.left(text.indexOf("ft ") + 2));
  square->adjustSize();
  square->move(x, chart->height() - 19);
}

}  // namespace waterway::ui
