#include "picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "widgets.h"

namespace waterway::ui {

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QImage ToImage(const Raster& raster) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  for (int y = 0; y < raster.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < raster.Width(); ++x) {
      const Colour c = *raster.Pixel(x, y);
      line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return image;
}

QFont ToQFont(const CanvasFont& font) {
  QFont f(Q(font.Face));
  f.setStyleHint(QFont::Serif);
  f.setWeight(font.Weight >= 700 ? QFont::Bold : QFont::Normal);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  if (font.Height > 0) {
    // A positive height is the cell height, internal leading included.
    f.setPixelSize(font.Height);
    const qreal cell = QFontMetricsF(f).height();
    if (cell > font.Height) f.setPixelSize(qMax(1, qRound(font.Height * font.Height / cell)));
  }
  if (font.Width > 0) {
    const qreal average = QFontMetricsF(f).averageCharWidth();
    if (average > 0) f.setStretch(qBound(1, qRound(100 * font.Width / average), 4000));
  }
  return f;
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry,
                       const QColor& background)
    : QWidget(parent),
      Canvas(geometry.width(), geometry.height(), geometry.x()),
      image_(geometry.size(), QImage::Format_RGB32) {
  setObjectName(name);
  setGeometry(geometry);
  image_.fill(background);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture) {
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mouseMoved(event->buttons(), event->modifiers(), static_cast<float>(at.x()),
                  static_cast<float>(at.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mousePressed(event->button(), event->modifiers(), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
}

namespace {

QPen PenOf(const CanvasPen& pen) {
  QPen q(ToQColor(pen.ForeColour));
  q.setWidth(qMax(1, pen.DrawWidth));
  q.setStyle(pen.Style == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  q.setCapStyle(Qt::FlatCap);
  return q;
}

}  // namespace

void PictureBox::RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint) {
  QPainter p(&image_);
  const double w = qMax(1, pen.DrawWidth);
  p.fillRect(QRectF(centre.X - w / 2, centre.Y - w / 2, w, w), ToQColor(pen.ForeColour));
  update();
}

void PictureBox::RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint,
                            CanvasPoint) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, pen.DrawWidth > 1);
  p.setPen(PenOf(pen));
  // Pixel (i, j) covers [i, i + 1) x [j, j + 1): a line through pixel positions
  // runs through the pixels' centres.
  p.drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(to.X + 0.5, to.Y + 0.5));
  update();
}

void PictureBox::RenderText(CanvasPoint topLeft, std::string_view text,
                            const std::optional<CanvasFont>& font, Colour colour, CanvasPoint) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(ToQColor(colour));
  p.setFont(font ? ToQFont(*font) : this->font());
  p.translate(topLeft.X, topLeft.Y);
  // The escapement turns the text counter-clockwise about its top-left corner.
  if (font && font->Escapement != 0) p.rotate(-font->Escapement / 10.0);
  const QFontMetricsF fm(p.font());
  p.drawText(QPointF(0, fm.ascent()), Q(text));
  update();
}

}  // namespace waterway::ui
