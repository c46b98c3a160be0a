#pragma once
// A picture control with a persistent image: the core draws into it through
// the canvas interface, and every repaint shows the image as drawn. Pointer
// positions are reported in pixels of the image.
//
// The image keeps its size in pixels whatever the screen: pixel reads, fills
// and pointer positions all work on it. On a screen with more device pixels
// than logical ones the picture is shown from a copy drawn at that ratio: the
// picture given to it (or its finer drawing, when there is one) scaled to
// that ratio, and every dot, line and text drawn again over it at the finer
// resolution, each text kept a pixel inside the picture.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "base/canvas.h"
#include "base/raster.h"
#include "canvas_painter.h"

namespace waterway::ui {

class PictureBox : public QWidget, public Canvas {
  Q_OBJECT

 public:
  // A picture of the given size at (x, y) of its page; the image starts in the
  // background colour.
  PictureBox(QWidget* parent, const QString& name, const QRect& geometry,
             const QColor& background = Qt::white);

  // Replaces the image; the drawing state stays. `finer` gives the same picture
  // drawn at a whole multiple of its size, asked for the first time the picture
  // is shown at a ratio above 1.
  void setPicture(const QImage& picture, std::function<QImage()> finer = {});
  const QImage& image() const { return image_; }
  // The picture as shown at a device pixel ratio: the image itself at 1,
  // otherwise the finer copy.
  QImage shownImage(qreal devicePixelRatio) const;

  // The picture takes the focus with Tab; the arrow keys then move a pointer
  // of its own one pixel (ten with Shift), reported as pointer moves, and
  // Space or Return presses the left button there.
  void enableKeyboardPointer();
  QPoint keyboardPointer() const { return keyboardPointer_; }

 signals:
  void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
  // The keyboard pointer moved, after its pointer move was reported.
  void keyboardPointerMoved();
  // The focus left the picture.
  void keyboardPointerLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  void RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint at) override;
  void RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint atFrom,
                  CanvasPoint atTo) override;
  void RenderText(CanvasPoint topLeft, std::string_view text,
                  const std::optional<CanvasFont>& font, Colour colour, CanvasPoint at) override;

 private:
  using Drawing = report::CanvasDrawing;  // one dot, line or text, in pixels of the image
  void draw(const Drawing& drawing);
  const QImage& finestPicture() const;
  void moveKeyboardPointer(QPoint to);

  QImage image_;
  QImage picture_;                 // what the drawings lie on
  mutable std::function<QImage()> finer_;  // the picture drawn finer, until asked
  mutable QImage finePicture_;     // its answer, at its devicePixelRatio()
  std::vector<Drawing> drawings_;  // in order, since the picture was set
  mutable QImage shown_;           // the finer copy, at shown_.devicePixelRatio()
  QPoint keyboardPointer_;
};

using report::ToQColor;
using report::ToQFont;
// A raster as a 24-bit image.
QImage ToImage(const Raster& raster);

}  // namespace waterway::ui
