/*
 * Runs the chart command in-process and checks its JSON against curve samples taken from the
 * library, so the numbers printed must be the very floats of the curves. The output is cut into
 * one piece per curve, and each piece is compared whole with a text rebuilt from the samples,
 * separators included. A second test holds that the command takes nothing after its name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "charts/vr_chart.h"
#include "cli.h"
#include "cli_test_support.h"

namespace waterway::cli {
namespace {

// The text of one curve object, from its "class" key up to the next one.
std::vector<std::string> CurveTexts(const std::string& out) {
  std::vector<std::string> curves;
  const std::string key = "{\"class\": ";
  for (std::size_t at = out.find(key); at != std::string::npos;) {
    const std::size_t next = out.find(key, at + 1);
    // A piece runs up to the next key, so it carries the separator after its curve; for the last
    // one next is npos, and substr then takes the rest of the output.
    curves.push_back(out.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return curves;
}

std::string Number(float value) { return RoundTripText(value); }

TEST(ChartCli, CurvesInClassOrderWithTheFloatsPlotted) {
  auto r = Invoke({"chart"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"curves\": [{\"class\": \"A\", \"startVR\": 2, ", 0), 0u) << r.out;
  const auto curves = CurveTexts(r.out);
  ASSERT_EQ(curves.size(), 5u);
  const char* letters[] = {"A", "B", "C", "D", "E"};
  const char* starts[] = {"2", "0.8", "0.3", "0.1", "0.1"};
  for (std::int16_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(letters[i]);
    const auto samples = RetardanceCurveSamples(i);
    std::string expected = std::string("{\"class\": \"") + letters[i] + "\", \"startVR\": " +
                           starts[i] + ", \"startN\": " + Number(samples.front().N) +
                           ", \"endN\": " + Number(samples.back().N) + ", \"points\": [";
    for (std::size_t k = 0; k < samples.size(); ++k)
      expected += (k ? ", " : "") + std::string("{\"vr\": ") + Number(samples[k].VR) +
                  ", \"n\": " + Number(samples[k].N) + "}";
    // The first four pieces end in a comma and a space, while the last also closes the outer array
    // and object and ends the line.
    expected += i < 4 ? "]}, " : "]}]}\n";
    EXPECT_EQ(curves[i], expected);
  }
  // The two ends of the first curve, as the chart rounds them.
  EXPECT_NE(curves[0].find("\"startN\": 0.1957"), std::string::npos) << curves[0];
  EXPECT_NE(curves[0].find("{\"vr\": 20, \"n\": 0.0528"), std::string::npos) << curves[0];
}

TEST(ChartCli, TakesNoOptionsOrWords) {
  for (auto args : {std::vector<std::string>{"chart", "--class", "A"},
                    std::vector<std::string>{"chart", "A"}}) {
    auto r = Invoke(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: waterway-cli chart"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace waterway::cli
