#include "charts/vertical_caption.h"

#include <string>

namespace waterway {

CanvasFont VerticalCaptionFont() {
  CanvasFont font;
  font.Face = std::string(kVerticalCaptionFace);
  font.Height = kVerticalCaptionHeight;
  font.Width = kVerticalCaptionWidth;
  font.Escapement = kVerticalCaptionEscapement;
  font.Weight = kVerticalCaptionWeight;
  return font;
}

void clsVWriting::VerticalWriting(Canvas& a) const {
  a.SetTwipUnit();
  const auto previous = a.SelectFont(VerticalCaptionFont());
  // The offset within the page, not within the picture: this is what places the
  // caption a little right of the picture's edge.
  a.SetCurrent(a.Left() + kVerticalCaptionLeftTwips, a.ScaleHeight() / 2);
  a.Print(kVerticalCaptionText);
  a.SelectFont(previous);
}

}  // namespace waterway
