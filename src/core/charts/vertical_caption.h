#pragma once
// The chart's vertical axis caption "Manning's n", written upwards with a
// rotated bold font along the left edge of the chart picture.

#include <string_view>

#include "base/canvas.h"

namespace waterway {

inline constexpr std::string_view kVerticalCaptionText = "Manning's n";

inline constexpr std::string_view kVerticalCaptionFace = "Times New Roman";
inline constexpr int kVerticalCaptionHeight = 15;      // pixels
inline constexpr int kVerticalCaptionWidth = 5;        // average character width, pixels
inline constexpr int kVerticalCaptionEscapement = 900;  // tenths of a degree: upwards
inline constexpr int kVerticalCaptionWeight = 700;     // bold

// The caption font: no italic, underline or strike-out.
CanvasFont VerticalCaptionFont();

// Added, in 1/1440 inch, to the picture's left offset to give the caption's x.
inline constexpr int kVerticalCaptionLeftTwips = 10;

// Keeps no state; create one for the call.
class clsVWriting {
 public:
  // Switches the picture to 1/1440 inch and prints the caption at x = its left
  // offset + 10, y = half its height, in the caption font; the font selected
  // before is selected back afterwards. The picture stays in 1/1440 inch.
  void VerticalWriting(Canvas& a) const;
};

}  // namespace waterway
