#pragma once
// Sizing of a parabolic grassed waterway: a search over the ratio k of the
// flow's top width to its center depth, from 21 upward in steps of 0.1, for
// the first channel that is at most 2.5 ft deep with 0.3 ft of freeboard and
// whose rounded top width exceeds 20 times its rounded depth.

#include <optional>

#include "base/user_message.h"

namespace waterway {

struct ParabolicChannel {
  float Ratio = 0;        // k, top width over center depth of the flow, that passed
  long RatiosTried = 0;   // how many k were tried, from 21 on
  float TopWidth = 0;     // t (ft), of the flow, unrounded
  float CenterDepth = 0;  // d (ft), of the flow, unrounded
  float TopWidthWithFreeboard = 0;     // T (ft), rounded to whole feet
  float CenterDepthWithFreeboard = 0;  // D = d + 0.3 (ft), rounded to tenths
};

inline constexpr UserMessage kChannelSizingMessage = {
    kWarningTitle,
    "No parabolic channel can be sized for this peak flow (cfs) and permissible velocity. "
    "Please check the peak flow."};

// Sizes the channel for the peak flow Q (cfs) at the permissible velocity V
// (ft/s) and the hydraulic radius R (ft), all above 0. The flow area is Q/V;
// the wetted perimeter is taken as t + 0.67 d²/t. k is accumulated in single
// precision (after 42 steps from 21 it is 25.200016), and the ratio test uses
// T rounded to whole feet and D to tenths.
// No value when an input is not above 0, when Q/V does not fit a float, or when
// the search cannot end: past 2^21, adding 0.1 in single precision no longer
// changes k (flows of a few ten-thousandths of a cfs, or a flow area millions
// of times the hydraulic radius).
std::optional<ParabolicChannel> SizeParabolicChannel(float peakFlow, float velocity,
                                                     float hydraulicRadius);

}  // namespace waterway
