/*
 * Turns the caller's coordinates into pixels and hands each dot, line or text to the subclass's
 * render hooks, along with the original coordinates. The unit or user scale in force at the moment
 * of the call decides the mapping. The current position is kept in the caller's numbers and is not
 * converted, so a change of unit gives the same numbers a new place.
 */
#include "base/canvas.h"

namespace waterway {

Canvas::Canvas(int widthPixels, int heightPixels, int leftPixels)
    : width_(widthPixels), height_(heightPixels), left_(leftPixels) {}

void Canvas::SetPixelUnit() { unit_ = Unit::Pixel; }
void Canvas::SetTwipUnit() { unit_ = Unit::Twip; }

// ToPixels divides by both spans, so x1 must differ from x2 and y1 from y2.
void Canvas::SetUserScale(double x1, double y1, double x2, double y2) {
  unit_ = Unit::User;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
}

double Canvas::UnitsPerPixelX() const {
  switch (unit_) {
    case Unit::Pixel: return 1;
    case Unit::Twip: return kTwipsPerPixel;
    case Unit::User: return (x2_ - x1_) / width_;
  }
  return 1;
}

double Canvas::UnitsPerPixelY() const {
  switch (unit_) {
    case Unit::Pixel: return 1;
    case Unit::Twip: return kTwipsPerPixel;
    case Unit::User: return (y2_ - y1_) / height_;
  }
  return 1;
}

// With a user scale of (0, 100) to (50, 0) on 200 x 100 pixels, (25, 75) gives x = 25 / 50 * 200 =
// 100 and y = -25 / -100 * 100 = 25.
CanvasPoint Canvas::ToPixels(double x, double y) const {
  if (unit_ == Unit::User)
    return {(x - x1_) / (x2_ - x1_) * width_, (y - y1_) / (y2_ - y1_) * height_};
  return {x / UnitsPerPixelX(), y / UnitsPerPixelY()};
}

double Canvas::ScaleWidth() const { return width_ * UnitsPerPixelX(); }
// Negative under a user scale whose y grows upwards.
double Canvas::ScaleHeight() const { return height_ * UnitsPerPixelY(); }
// The offset within the page is measured in the page's unit: pixels, or 1/1440
// inch while the picture is in 1/1440 inch.
double Canvas::Left() const { return unit_ == Unit::Twip ? left_ * kTwipsPerPixel : left_; }

CanvasPen Canvas::PenIn(std::optional<Colour> colour) const {
  // Works on a copy, so a colour given for one call leaves the stored fore colour alone.
  CanvasPen pen = pen_;
  if (colour) pen.ForeColour = *colour;
  return pen;
}

void Canvas::Point(double x, double y, std::optional<Colour> colour) {
  RenderDot(ToPixels(x, y), PenIn(colour), {x, y});
  current_ = {x, y};
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour) {
  RenderLine(ToPixels(x1, y1), ToPixels(x2, y2), PenIn(colour), {x1, y1}, {x2, y2});
  current_ = {x2, y2};
}

void Canvas::LineTo(double x2, double y2, std::optional<Colour> colour) {
  Line(current_.X, current_.Y, x2, y2, colour);
}

void Canvas::Print(std::string_view text) {
  RenderText(ToPixels(current_.X, current_.Y), text, font_, pen_.ForeColour, current_);
}

std::optional<CanvasFont> Canvas::SelectFont(std::optional<CanvasFont> font) {
  std::optional<CanvasFont> previous = std::move(font_);
  font_ = std::move(font);
  return previous;
}

}  // namespace waterway
