#pragma once
// The five vegetal retardance classes and their n-VR curves. A grass lining's
// Manning's n depends on V·R (ft²/s) and the class:
// 1/n = 6 ln(V·R) + C, with C = 2.3 c + 2.1 from the class constant c. Each
// class's curve holds from its start VR on.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace waterway {

// One class per curve index 0..4, in the order A to E.
struct RetardanceCurve {
  std::string_view RetardanceClass;  // "A" to "E"
  float Constant;                    // c
  float CurveStartVR;                // ft²/s, the lowest V·R of the curve
};
inline constexpr std::array<RetardanceCurve, 5> kRetardanceCurves = {{
    {"A", -0.5f, 2.0f},
    {"B", 2.0f, 0.8f},
    {"C", 5.0f, 0.3f},
    {"D", 7.0f, 0.1f},
    {"E", 11.0f, 0.1f},
}};

// The curve index 0..4 of a class letter, compared exactly and case-sensitively;
// none for any other text.
std::optional<std::int16_t> RetardanceCurveIndex(std::string_view letter);

// C = 2.3 c + 2.1 in double from the class's float constant c, the term the
// solver's velocity residual uses: 0.95, 6.7, 13.6, 18.2, 27.4. classIndex 0..4.
double CurveOffset(std::int16_t classIndex);

}  // namespace waterway
