/*
 * Checks the county command, which turns a map position into the county there, as one line of
 * JSON. A position on the map but over no county still succeeds, with index 102 and an empty name.
 * One off the map, or anything but two finite numbers, is a usage error with nothing on standard
 * output.
 */
#include <gtest/gtest.h>

#include "cli_test_support.h"

using namespace waterway::cli;

TEST(CountyCli, NamesTheCountyUnderThePointer) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"county", "200", "182"}, R"({"overCounty": true, "index": 9, "county": "Champaign"})"},
      {{"county", "136.5", "389.5"}, R"({"overCounty": true, "index": 1, "county": "Alexander"})"},
      {{"county", "162", "176"}, R"({"overCounty": true, "index": 19, "county": "Dewitt"})"},
      {{"county", "3", "3"}, R"({"overCounty": false, "index": 102, "county": ""})"},
      {{"county", "0", "0"}, R"({"overCounty": false, "index": 102, "county": ""})"},
      {{"county", "259.9", "424.9"}, R"({"overCounty": false, "index": 102, "county": ""})"},
  };
  for (const Case& c : cases) {
    Output o = Invoke(c.args);
    EXPECT_EQ(o.status, 0) << c.args[1];
    EXPECT_EQ(o.out, c.out + "\n");
  }
}

TEST(CountyCli, NeedsOnePositionOfNumbers) {
  // The first number must be at least 0 and below 260, the second below 425: 259.9 and 424.9 pass
  // above, while 260 and 425 fail here. 1e400 is too large for a double and is refused as well.
  for (std::vector<std::string> args : {std::vector<std::string>{"county"},
                                        {"county", "200"},
                                        {"county", "200", "182", "5"},
                                        {"county", "200", "x"},
                                        {"county", "1e400", "5"},
                                        // Off the map: once answered as if it were on it.
                                        {"county", "-40", "1e6"},
                                        {"county", "-0.5", "5"},
                                        {"county", "260", "5"},
                                        {"county", "5", "425"},
                                        {"county", "nan", "5"}}) {
    Output o = Invoke(args);
    EXPECT_EQ(o.status, 2) << args.size();
    EXPECT_EQ(o.out, "");
  }
}
