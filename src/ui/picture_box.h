#pragma once
// A picture control with a persistent image: the core draws into it through
// the canvas interface, and every repaint shows the image as drawn. Pointer
// positions are reported in pixels of the image.

#include <QImage>
#include <QWidget>

#include "app/canvas.h"
#include "app/raster.h"

namespace waterway::ui {

class PictureBox : public QWidget, public Canvas {
  Q_OBJECT

 public:
  // A picture of the given size at (x, y) of its page; the image starts in the
  // background colour.
  PictureBox(QWidget* parent, const QString& name, const QRect& geometry,
             const QColor& background = Qt::white);

  void setPicture(const QImage& picture);  // replaces the image, drawing state stays
  const QImage& image() const { return image_; }

 signals:
  void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

  void RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint at) override;
  void RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint atFrom,
                  CanvasPoint atTo) override;
  void RenderText(CanvasPoint topLeft, std::string_view text,
                  const std::optional<CanvasFont>& font, Colour colour, CanvasPoint at) override;

 private:
  QImage image_;
};

QColor ToQColor(Colour colour);
// A raster as a 24-bit image.
QImage ToImage(const Raster& raster);
// The Qt font of a created font: the face or its usual substitute, scaled so
// that its cell is the given height and its average character the given width.
QFont ToQFont(const CanvasFont& font);

}  // namespace waterway::ui
