#pragma once
// Bisection to the resolution of a double, shared by the channel's double
// precision methods.

namespace waterway {

// The smallest x in [lo, hi] for which the monotone `holds` is true, given that
// it holds at hi, to the resolution of a double.
template <class Predicate>
double FirstWhere(double lo, double hi, Predicate holds) {
  if (holds(lo)) return lo;
  // !holds(lo), holds(hi); any double interval closes within about 2100 halvings.
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) return hi;
    if (holds(mid)) hi = mid;
    else lo = mid;
  }
}

}  // namespace waterway
