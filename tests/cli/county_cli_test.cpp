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
      {{"county", "-40", "1e6"}, R"({"overCounty": false, "index": 102, "county": ""})"},
  };
  for (const Case& c : cases) {
    Output o = Invoke(c.args);
    EXPECT_EQ(o.status, 0) << c.args[1];
    EXPECT_EQ(o.out, c.out + "\n");
  }
}

TEST(CountyCli, NeedsOnePositionOfNumbers) {
  for (std::vector<std::string> args : {std::vector<std::string>{"county"},
                                        {"county", "200"},
                                        {"county", "200", "182", "5"},
                                        {"county", "200", "x"},
                                        {"county", "1e400", "5"}}) {
    Output o = Invoke(args);
    EXPECT_EQ(o.status, 2) << args.size();
    EXPECT_EQ(o.out, "");
  }
}
