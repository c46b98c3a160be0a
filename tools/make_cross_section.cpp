// Draws the cross-section picture of the parabolic waterway into a PNG at
// twice its shown size (360 x 174 pixels for 180 x 87), so that it stays sharp
// on screens of two device pixels to one:
//   make_cross_section OUTPUT.png
// The program embeds the result; run this again only to change the drawing.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  const int w = 180, h = 87;
  QImage image(w * 2, h * 2, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(2, 2);

  // The parabola y = a x^2 through the channel edges; the water surface lower.
  const double cx = 90, bottom = 74, top = 14;   // pixels
  const double halfT = 62;                       // half of the top width T at depth D
  const double a = (bottom - top) / (halfT * halfT);
  const double water = 30;                       // water surface: the freeboard lies above it
  const double halft = std::sqrt((bottom - water) / a);

  QPainterPath ground;
  for (int i = 0; i <= 100; ++i) {
    double x = -halfT + 2 * halfT * i / 100.0;
    QPointF pt(cx + x, bottom - a * x * x);
    if (i == 0) ground.moveTo(pt); else ground.lineTo(pt);
  }
  QPainterPath waterArea;
  for (int i = 0; i <= 100; ++i) {
    double x = -halft + 2 * halft * i / 100.0;
    QPointF pt(cx + x, bottom - a * x * x);
    if (i == 0) waterArea.moveTo(pt); else waterArea.lineTo(pt);
  }
  waterArea.closeSubpath();
  p.fillPath(waterArea, QColor(170, 200, 255));
  p.setPen(QPen(QColor(0, 110, 0), 1.6));
  p.drawPath(ground);

  QFont font("DejaVu Sans");
  font.setPixelSize(8);
  p.setFont(font);
  QPen dim(QColor(0, 0, 160), 0.7);
  p.setPen(dim);
  auto arrow = [&](QPointF a1, QPointF b1) {
    p.drawLine(a1, b1);
    const double len = 2.5;
    QLineF l(a1, b1);
    for (auto [from, dir] : {std::pair{a1, l.angle()}, std::pair{b1, l.angle() + 180}}) {
      QLineF head = QLineF::fromPolar(len, dir + 25);
      QLineF head2 = QLineF::fromPolar(len, dir - 25);
      p.drawLine(from, from + head.p2());
      p.drawLine(from, from + head2.p2());
    }
  };
  // T across the top, t across the water surface.
  arrow(QPointF(cx - halfT, top - 6), QPointF(cx + halfT, top - 6));
  p.drawText(QRectF(cx - 10, top - 15, 20, 9), Qt::AlignCenter, "T");
  p.drawLine(QPointF(cx - halft, water), QPointF(cx + halft, water));
  p.drawText(QRectF(cx - 30, water - 10, 20, 9), Qt::AlignCenter, "t");
  // d from the water surface to the bottom, D from the top.
  arrow(QPointF(cx + 6, water), QPointF(cx + 6, bottom));
  p.drawText(QRectF(cx + 8, (water + bottom) / 2 - 5, 10, 9), Qt::AlignLeft, "d");
  arrow(QPointF(cx - 6, top), QPointF(cx - 6, bottom));
  p.drawText(QRectF(cx - 16, (top + bottom) / 2, 10, 9), Qt::AlignLeft, "D");
  p.drawText(QRectF(2, h - 11, w - 4, 10), Qt::AlignCenter, "D = d + 0.3 ft freeboard");
  p.end();
  return image.save(argv[1]) ? 0 : 1;
}
