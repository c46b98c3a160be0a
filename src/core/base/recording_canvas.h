#pragma once
// A canvas that draws nothing and keeps every dot, line and text in order, with
// the pen, font and the caller's coordinates: what drawing code is tested on,
// and what the headless tool reads a drawing from.

#include <string>
#include <vector>

#include "base/canvas.h"

namespace waterway {

struct CanvasOp {
  enum class Kind { Dot, Line, Text };
  Kind What = Kind::Dot;
  CanvasPoint From, To;          // the caller's coordinates (To = From for dots, texts)
  CanvasPoint PixelFrom, PixelTo;  // the same in pixels of the inner area
  CanvasPen Pen;
  std::string Text;
  std::optional<CanvasFont> Font;
};

class RecordingCanvas : public Canvas {
 public:
  using Canvas::Canvas;
  std::vector<CanvasOp> Ops;

 protected:
  void RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint at) override {
    Ops.push_back({CanvasOp::Kind::Dot, at, at, centre, centre, pen, {}, {}});
  }
  void RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint atFrom,
                  CanvasPoint atTo) override {
    Ops.push_back({CanvasOp::Kind::Line, atFrom, atTo, from, to, pen, {}, {}});
  }
  void RenderText(CanvasPoint topLeft, std::string_view text,
                  const std::optional<CanvasFont>& font, Colour colour, CanvasPoint at) override {
    CanvasPen pen = Pen();
    pen.ForeColour = colour;
    Ops.push_back({CanvasOp::Kind::Text, at, at, topLeft, topLeft, pen, std::string(text), font});
  }
};

}  // namespace waterway
