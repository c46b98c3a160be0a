#pragma once
// The pictures of the windows.

#include <QPixmap>

class QWidget;

namespace waterway::ui {

// The cross-section of the parabolic channel with t, d, T, D and the 0.3 ft
// freeboard (about 180 x 87 pixels), shown on page 2 and in the summary.
QPixmap CrossSectionPicture();

// The fixed labels placed on the chart picture: the class letters next to their
// curves, the horizontal axis title and the superscript 2 of its unit.
void AddChartLabels(QWidget* chart);

}  // namespace waterway::ui
