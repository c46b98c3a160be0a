#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli.h"
#include "cli_test_support.h"

namespace waterway::cli {
namespace {

TEST(RainfallCli, EstimatesAtPixelsInTheOrderGiven) {
  auto r = Invoke({"rainfall", "200", "182", "137", "390"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"inverted\": true, \"points\": ["
            "{\"x\": 200, \"y\": 182, \"estimate\": 4.393714586169945, \"shownRainfall\": \"4.4\"}, "
            "{\"x\": 137, \"y\": 390, \"estimate\": 5.053385165454615, \"shownRainfall\": \"5.1\"}"
            "]}\n");
  EXPECT_EQ(r.err, "");
}

TEST(RainfallCli, TheMapsCornersAreOnIt) {
  auto r = Invoke({"rainfall", "0", "0", "259", "424", "207", "20"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("{\"x\": 259, \"y\": 424, \"estimate\": "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("{\"x\": 207, \"y\": 20, \"estimate\": 3.9629035870192317, "
                       "\"shownRainfall\": \"4.0\"}"),
            std::string::npos)
      << r.out;
}

TEST(RainfallCli, GridCoversTheWholeMap) {
  auto r = Invoke({"rainfall", "--grid"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"inverted\": true, \"min\": 3.926510676828129, \"max\": 5.128409808700901, "
            "\"shownMin\": \"3.9\", \"shownMax\": \"5.1\"}\n");
}

TEST(RainfallCli, MalformedPixelsAreUsageErrors) {
  for (auto args : std::vector<std::vector<std::string>>{
           {"rainfall"},
           {"rainfall", "200"},
           {"rainfall", "200", "182", "137"},
           {"rainfall", "--grid", "200", "182"},
           {"rainfall", "200", "182", "--grid"},
           {"rainfall", "--grid", "--grid"},
           {"rainfall", "32768", "0"},
           // Off the map: -32768 -32768 once answered 4.5 in.
           {"rainfall", "-32768", "-32768"},
           {"rainfall", "-1", "0"},
           {"rainfall", "260", "0"},
           {"rainfall", "0", "425"},
           {"rainfall", "0", "-1"},
           {"rainfall", "200", "182", "0", "32767"},
           {"rainfall", "0", "-32769"},
           {"rainfall", "200.0", "182"},
           {"rainfall", "+200", "182"},
           {"rainfall", "200", "1e2"},
           {"rainfall", "20x", "182"},
           {"rainfall", "", "182"},
           {"rainfall", " 200", "182"},
           {"rainfall", "99999999999", "1"},
           {"rainfall", "--x", "1"}}) {
    auto r = Invoke(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "") << testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: waterway-cli rainfall"), std::string::npos) << r.err;
  }
}

TEST(RainfallCli, HelpListsIt) {
  auto r = Invoke({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("rainfall X Y [X Y]... | rainfall --grid"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace waterway::cli
