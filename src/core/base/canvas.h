#pragma once
// A picture's drawing surface: the drawing state (unit or user scale, fore
// colour, draw width and style, current position, font) and the mapping of
// the caller's coordinates to pixels live here; a subclass renders the
// resulting dots, lines and texts, in pixels, into its persistent image.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace waterway {

// A 24-bit colour as red + 256 x green + 65536 x blue.
using Colour = std::uint32_t;
constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
         65536u * static_cast<Colour>(blue);
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

enum class DrawStyle { Solid, Dotted };

// A created font. Height and width in pixels; escapement in tenths of a
// degree, counter-clockwise (900: the text runs upwards); weight 400 normal,
// 700 bold.
struct CanvasFont {
  std::string Face;
  int Height = 0;
  int Width = 0;
  int Escapement = 0;
  int Weight = 400;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

struct CanvasPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// The pen of one rendered dot, line or text.
struct CanvasPen {
  Colour ForeColour = 0;
  int DrawWidth = 1;  // pixels
  DrawStyle Style = DrawStyle::Solid;
  friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

class Canvas {
 public:
  // The inner area in pixels, and the picture's left offset within its page
  // (pixels), which the caption of the chart measures from.
  Canvas(int widthPixels, int heightPixels, int leftPixels = 0);
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Coordinates: pixels (the start), 1/1440 inch (15 to a pixel at 96 dots per
  // inch), or a user scale given by the top-left and bottom-right corners of
  // the inner area; y grows upwards when y1 > y2.
  void SetPixelUnit();
  void SetTwipUnit();
  void SetUserScale(double x1, double y1, double x2, double y2);

  void SetForeColour(Colour colour) { pen_.ForeColour = colour; }
  void SetDrawWidth(int pixels) { pen_.DrawWidth = pixels; }
  void SetDrawStyle(DrawStyle style) { pen_.Style = style; }
  const CanvasPen& Pen() const { return pen_; }

  // A dot of the draw width centred at (x, y), in the fore colour or the given
  // one; (x, y) becomes the current position.
  void Point(double x, double y, std::optional<Colour> colour = std::nullopt);
  // A line of the draw width and style; the end becomes the current position.
  void Line(double x1, double y1, double x2, double y2,
            std::optional<Colour> colour = std::nullopt);
  void LineTo(double x2, double y2, std::optional<Colour> colour = std::nullopt);

  // The current position, which is also the text position.
  void SetCurrent(double x, double y) { current_ = {x, y}; }
  CanvasPoint Current() const { return current_; }
  // The text in the selected font and the fore colour, its top-left corner at
  // the current position. The position does not move.
  void Print(std::string_view text);

  // Selects a font for the next texts and returns the one selected before; no
  // value stands for the picture's own font.
  std::optional<CanvasFont> SelectFont(std::optional<CanvasFont> font);
  const std::optional<CanvasFont>& Font() const { return font_; }

  // Inner width and height, and the left offset, in the current unit.
  double ScaleWidth() const;
  double ScaleHeight() const;
  double Left() const;

  // A position in the current unit as pixels of the inner area (fractional).
  CanvasPoint ToPixels(double x, double y) const;

 protected:
  // What the subclass draws into its image, in pixels; `at` is where the
  // caller asked, in its own coordinates.
  virtual void RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint at) = 0;
  virtual void RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen,
                          CanvasPoint atFrom, CanvasPoint atTo) = 0;
  virtual void RenderText(CanvasPoint topLeft, std::string_view text,
                          const std::optional<CanvasFont>& font, Colour colour,
                          CanvasPoint at) = 0;

 private:
  enum class Unit { Pixel, Twip, User };
  CanvasPen PenIn(std::optional<Colour> colour) const;
  double UnitsPerPixelX() const;
  double UnitsPerPixelY() const;

  int width_, height_, left_;
  Unit unit_ = Unit::Pixel;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // the user scale's corners
  CanvasPen pen_;
  CanvasPoint current_;
  std::optional<CanvasFont> font_;
};

inline constexpr int kTwipsPerPixel = 15;

}  // namespace waterway
