#include "cli.h"
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace waterway::cli {
namespace {


TEST(Cli, PeakFlowPrintsTheFiguresAsStoredFloats) {
  auto r = Invoke({"peak-flow", "--slope", "3", "--area", "100", "--curve-number", "72",
                "--flow-length", "6500", "--rainfall", "4.4"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"curveNumber\": 72"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"potentialRetention\": 4,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"timeOfConcentrationText\": \"1.7\""), std::string::npos);
  EXPECT_NE(r.out.find("\"peakFlowText\": \"112\""), std::string::npos);
}

TEST(Cli, OptionTextsAreFieldTexts) {
  // " 3 %" reads as 3, as typed into the slope field; "--3" is a value, not an option.
  auto typed = Invoke({"peak-flow", "--slope", " 3 %", "--area", "100", "--curve-number", "72",
                    "--flow-length", "6500", "--rainfall", "4.4", "--tc", "1.5"});
  EXPECT_EQ(typed.status, 0);
  EXPECT_NE(typed.out.find("\"peakFlowText\": \"129\""), std::string::npos) << typed.out;
  EXPECT_EQ(typed.out.find("timeOfConcentrationText"), std::string::npos);
  auto dashes = Invoke({"peak-flow", "--slope", "--3", "--area", "100", "--curve-number", "72",
                     "--flow-length", "6500", "--rainfall", "4.4"});
  EXPECT_EQ(dashes.status, 1);
}

TEST(Cli, FailureKeepsWhatWasWrittenBeforeIt) {
  auto r = Invoke({"peak-flow", "--slope", "3", "--area", "100", "--curve-number", "72",
                "--flow-length", "0", "--rainfall", "4.4"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "{\"error\": \"Please chek your watershed data.\", "
            "\"timeOfConcentrationText\": \"0.0\"}\n");
}

TEST(Cli, UsageErrorsExitTwoWithAMessage) {
  for (auto args : std::vector<std::vector<std::string>>{
           {},
           {"no-such-command"},
           {"peak-flow", "--slope"},
           {"peak-flow", "--slope", "3"},
           {"peak-flow", "--bogus", "1"},
           {"peak-flow", "--slope", "3", "--slope", "4"},
           {"peak-flow", "stray"}}) {
    auto r = Invoke(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Cli, HelpListsTheCommands) {
  auto r = Invoke({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("peak-flow --slope T"), std::string::npos);
}

TEST(Json, EscapesTextsAndWritesFloatsExactly) {
  auto j = Json::Object();
  j.set("t", Json::String("a\"b\\c\n\x01"));
  j.set("r", Json::Number(1.0121877f));
  j.set("n", Json::Null());
  j.set("a", Json::Array().push(Json::Bool(true)).push(Json::Integer(-3)));
  EXPECT_EQ(j.dump(),
            "{\"t\": \"a\\\"b\\\\c\\n\\u0001\", \"r\": 1.0121877, \"n\": null, \"a\": [true, -3]}");
}

}  // namespace
}  // namespace waterway::cli
