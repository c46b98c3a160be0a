#pragma once
// The coarse layout of the wizard window, in pixels.

namespace waterway::ui {

inline constexpr int kWidth = 520;       // inner width of the window
inline constexpr int kHeight = 570;      // inner height of the window
inline constexpr int kPageHeight = 530;  // the page area above the navigation row
inline constexpr int kExitX = kWidth - 97;  // the pages' Exit buttons sit at the top right

}  // namespace waterway::ui
