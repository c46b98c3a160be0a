/*
 * Holds a picture that can be drawn on and repainted at different screen ratios. The canvas calls
 * all end in draw, which paints into image_ and also records the drawing, so that shownImage can
 * replay the list over a scaled picture_. That result is cached in shown_ until the ratio or the
 * picture changes. Mouse and arrow keys both set keyboardPointer_ and emit mouseMoved, so a
 * listener needs no second path for the keyboard.
 */
#include "picture_box.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

#include "widgets.h"

namespace waterway::ui {


// The raster's colours are read as one run, row after row, so the source pointer carries on from
// line to line and is not set back.
QImage ToImage(const Raster& raster) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  const Colour* pixel = raster.Pixels().data();
  for (int y = 0; y < raster.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < raster.Width(); ++x, ++pixel) line[x] = qRgb(RedOf(*pixel), GreenOf(*pixel), BlueOf(*pixel));
  }
  return image;
}


PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry,
                       const QColor& background)
    : QWidget(parent),
      Canvas(geometry.width(), geometry.height(), geometry.x()),
      image_(geometry.size(), QImage::Format_RGB32) {
  setObjectName(name);
  setGeometry(geometry);
  image_.fill(background);
  // QImage shares its data until one copy is written to, so the first drawing detaches image_ and
  // picture_ keeps the bare background.
  picture_ = image_;
  // Without tracking, Qt would report moves only while a button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The recorded drawings, the finer picture and the cached copy all belong to the old picture and
// go together; any one left behind would show up again at ratios above 1.
void PictureBox::setPicture(const QImage& picture, std::function<QImage()> finer) {
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  picture_ = image_;
  finer_ = std::move(finer);
  finePicture_ = QImage();
  drawings_.clear();
  shown_ = QImage();
  update();
}

const QImage& PictureBox::finestPicture() const {
  if (finer_) {
    QImage fine = finer_().convertToFormat(QImage::Format_RGB32);
    // For a 500 x 600 picture, a finer one of 1000 x 1200 gives 2 and is taken, while 1000 x 1199
    // is refused. A null answer gives 0.
    const int multiple = picture_.width() > 0 ? fine.width() / picture_.width() : 0;
    // Anything but the same picture at a whole multiple is not used.
    if (multiple > 1 && fine.size() == picture_.size() * multiple) {
      fine.setDevicePixelRatio(multiple);
      finePicture_ = fine;
    }
    // Cleared after a refused answer too, so the function is asked only once for each picture.
    finer_ = nullptr;
  }
  return finePicture_.isNull() ? picture_ : finePicture_;
}

QImage PictureBox::shownImage(qreal devicePixelRatio) const {
  if (devicePixelRatio <= 1) return image_;
  if (shown_.isNull() || shown_.devicePixelRatio() != devicePixelRatio) {
    // Rounded up so that no edge is lost: 101 pixels at a ratio of 1.25 need 127.
    const QSize size(qCeil(image_.width() * devicePixelRatio), qCeil(image_.height() * devicePixelRatio));
    const QImage& picture = finestPicture();
    // A whole multiple of the picture's own ratio repeats each of its pixels,
    // so that the borders of the map stay hard; between them it is interpolated.
    const qreal multiple = devicePixelRatio / picture.devicePixelRatio();
    // At a screen ratio of 3, a picture of ratio 1 gives 3 and its pixels are repeated; one of
    // ratio 2 gives 1.5 and is smoothed.
    const bool whole = multiple == std::floor(multiple);
    shown_ = picture.size() == size ? picture.copy()
                                    : picture.scaled(size, Qt::IgnoreAspectRatio,
                                                     whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    // Set before the replay, because a QPainter on the image then works in logical pixels, the
    // unit the drawings are kept in.
    shown_.setDevicePixelRatio(devicePixelRatio);
    for (const Drawing& d : drawings_) report::PaintCanvasDrawing(shown_, d);
  }
  return shown_;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The device's ratio, not the widget's: rendering into an image of logical
  // pixels shows the image itself.
  const QTransform& toDevice = p.deviceTransform();
  const qreal ratio = std::hypot(toDevice.m11(), toDevice.m12());
  // Rounded to two decimals because shownImage compares ratios exactly: a tiny difference in the
  // transform would rebuild the copy.
  p.drawImage(QPointF(0, 0), shownImage(qRound(ratio * 100) / 100.0));
  if (hasFocus() && focusPolicy() != Qt::NoFocus) {
    // Where the keyboard pointer is, inside a focus frame round the picture.
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    const QPointF at = QPointF(keyboardPointer_) + QPointF(0.5, 0.5);
    p.setRenderHint(QPainter::Antialiasing);
    // The wider white ring under the black one keeps the mark visible on dark and light parts of
    // the picture.
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(at, 4, 4);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(at, 4, 4);
  }
}

// The focus policy is also the switch the key, focus and paint handlers test. Tab focus means that
// a click does not take the focus.
void PictureBox::enableKeyboardPointer() {
  setFocusPolicy(Qt::TabFocus);
  keyboardPointer_ = QPoint(image_.width() / 2, image_.height() / 2);
}

// A target outside is held at the edge, so x -3 becomes 0. The signals are sent even when the
// position stays the same, which focusInEvent relies on.
void PictureBox::moveKeyboardPointer(QPoint to) {
  keyboardPointer_ = QPoint(qBound(0, to.x(), image_.width() - 1), qBound(0, to.y(), image_.height() - 1));
  emit mouseMoved(Qt::NoButton, Qt::NoModifier, static_cast<float>(keyboardPointer_.x()),
                  static_cast<float>(keyboardPointer_.y()));
  emit keyboardPointerMoved();
  update();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (focusPolicy() == Qt::NoFocus) return QWidget::keyPressEvent(event);
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPoint by;
  switch (event->key()) {
    case Qt::Key_Left: by = {-step, 0}; break;
    case Qt::Key_Right: by = {step, 0}; break;
    case Qt::Key_Up: by = {0, -step}; break;
    case Qt::Key_Down: by = {0, step}; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key presses once; its repeats end here.
      if (event->isAutoRepeat()) return;
      emit mousePressed(Qt::LeftButton, Qt::NoModifier, static_cast<float>(keyboardPointer_.x()),
                        static_cast<float>(keyboardPointer_.y()));
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
  moveKeyboardPointer(keyboardPointer_ + by);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The county under the keyboard pointer is found anew, so that a press
  // right away picks it and not the one the mouse left marked.
  if (focusPolicy() != Qt::NoFocus) moveKeyboardPointer(keyboardPointer_);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit keyboardPointerLeft();
  update();
}

// The keyboard pointer takes the rounded position, held inside the image, so the arrow keys go on
// from the mouse. The signal carries the position as it came, which can lie outside during a drag.
void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  keyboardPointer_ = QPoint(qBound(0, qRound(at.x()), image_.width() - 1),
                            qBound(0, qRound(at.y()), image_.height() - 1));
  emit mouseMoved(event->buttons(), event->modifiers(), static_cast<float>(at.x()),
                  static_cast<float>(at.y()));
  if (hasFocus()) update();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mousePressed(event->button(), event->modifiers(), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
}

// A null shown_ needs no painting: when the copy is made, it gets this drawing from the list. The
// list grows until setPicture clears it.
void PictureBox::draw(const Drawing& drawing) {
  report::PaintCanvasDrawing(image_, drawing);
  if (!shown_.isNull()) report::PaintCanvasDrawing(shown_, drawing);
  drawings_.push_back(drawing);
  update();
}

void PictureBox::RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint) {
  draw({Drawing::Kind::Dot, centre, centre, pen, {}, {}});
}

void PictureBox::RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint,
                            CanvasPoint) {
  draw({Drawing::Kind::Line, from, to, pen, {}, {}});
}

void PictureBox::RenderText(CanvasPoint topLeft, std::string_view text,
                            const std::optional<CanvasFont>& font, Colour colour, CanvasPoint) {
  // The picture's own font is the window's, as its style sheet sets it, even
  // before the window is first shown.
  ensurePolished();
  CanvasPen pen;
  pen.ForeColour = colour;
  // The font is settled now and stored, so a later replay uses the same one even if the widget's
  // font has changed.
  draw({Drawing::Kind::Text, topLeft, topLeft, pen, Q(text), font ? ToQFont(*font) : this->font(),
        font ? font->Escapement : 0});
}

}  // namespace waterway::ui
