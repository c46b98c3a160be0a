#pragma once
// The pictures of the windows.

#include <QLabel>
#include <QPixmap>
#include <array>

class QWidget;

namespace waterway::ui {

// The cross-section of the parabolic channel with t, d, T, D and the 0.3 ft
// freeboard, 180 x 87 pixels as laid out, for a screen of the given device
// pixel ratio (by default the highest of the screens). It is drawn at twice
// that size: at a ratio of 2 shown as drawn, at others scaled smoothly.
QPixmap CrossSectionPicture(qreal devicePixelRatio = 0);

// What the cross-section shows, for screen readers.
QString CrossSectionName();
QString CrossSectionDescription();
// What the fields of t, d, T and D hold: the letters differ only in case, which
// a screen reader may not say.
inline constexpr std::array<const char*, 4> kSectionDimensionDescriptions = {
    "Top width of the flow", "Center depth of the flow", "Top width with 0.3 ft of freeboard",
    "Center depth with 0.3 ft of freeboard"};

// The cross-section picture, which takes the pixel ratio of the screen it is
// on each time it is painted. It is made when first shown or painted: the
// wizard starts on another page.
class CrossSectionLabel : public QLabel {
 public:
  explicit CrossSectionLabel(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void matchScreenRatio();
};

// The fixed labels placed on the chart picture: the class letters next to their
// curves, the horizontal axis title and the superscript 2 of its unit.
void AddChartLabels(QWidget* chart);

}  // namespace waterway::ui
