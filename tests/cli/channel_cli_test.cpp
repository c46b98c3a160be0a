#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_test_support.h"

namespace waterway::cli {
namespace {


std::vector<std::string> Channel(std::string peakFlow, std::string velocity, std::string slope,
                                 std::string retardance, std::vector<std::string> answers = {}) {
  std::vector<std::string> args = {"channel",         "--peak-flow",  peakFlow,
                                   "--velocity",      velocity,       "--channel-slope",
                                   slope,             "--retardance", retardance};
  for (auto& a : answers) {
    args.push_back("--answer");
    args.push_back(a);
  }
  return args;
}

TEST(ChannelCli, VelocityDefaults) {
  auto r = Invoke({"velocity", "--cover", "-1", "--slope", "3", "--soil", "2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\"permissibleVelocity\": \"8\", \"coverGroup\": 1, \"slopeRange\": 1}\n");
}

TEST(ChannelCli, VelocityNotRecommendedKeepsWhatWasWritten) {
  auto alfalfa = Invoke({"velocity", "--cover", "6", "--slope", "6", "--soil", "1"});
  EXPECT_EQ(alfalfa.status, 1);
  EXPECT_EQ(alfalfa.out,
            "{\"error\": \"Please pick a suitable cover.\", \"permissibleVelocity\": \"Not "
            "recommended\", \"coverGroup\": 3, \"slopeRange\": 2}\n");
  // The mixture mode was already switched on before the lookup failed.
  auto mixture = Invoke({"velocity", "--cover", "11", "--slope", "12", "--soil", "2"});
  EXPECT_EQ(mixture.status, 1);
  EXPECT_NE(mixture.out.find("\"seedingMixture\": \"Smooth bromegrass, Tall fescue\", "
                             "\"rate\": \"10, 20\", \"retardance\": \"B\""),
            std::string::npos)
      << mixture.out;
}

TEST(ChannelCli, VelocityOfAMixtureOnGentleSlope) {
  auto r = Invoke({"velocity", "--cover", "11", "--slope", "3", "--soil", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"permissibleVelocity\": \"4\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"retardance\": \"B\""), std::string::npos) << r.out;
}

TEST(ChannelCli, RetardanceByConditionOrMixture) {
  auto condition = Invoke({"retardance", "--condition", "12"});
  EXPECT_EQ(condition.status, 0);
  EXPECT_EQ(condition.out, "{\"retardance\": \"D\"}\n");
  auto mixture = Invoke({"retardance", "--mixture", "7"});
  EXPECT_EQ(mixture.status, 0);
  EXPECT_EQ(mixture.out, "{\"retardance\": \"A\", \"rate\": \"20, 5\"}\n");
  auto heading = Invoke({"retardance", "--mixture", "6"});
  EXPECT_EQ(heading.status, 1);
  EXPECT_EQ(heading.out, "{\"error\": \"Please pick one of list.\"}\n");
}

TEST(ChannelCli, ChannelDefaults) {
  auto r = Invoke(Channel("112", "8", "3", "D"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"hydraulicRadius\": 1.0121877, \"newtonSteps\": 4, \"questionsAsked\": 0, "
            "\"ratio\": 25.200016, \"topWidth\": 13.81685, \"centerDepth\": 0.54828733, "
            "\"topWidthWithFreeboard\": 17, \"centerDepthWithFreeboard\": 0.8, "
            "\"t\": \"14\", \"d\": \"0.5\", \"T\": \"17\", \"D\": \"0.8\"}\n");
}

TEST(ChannelCli, AnswersFeedTheInputBoxInOrder) {
  auto r = Invoke(Channel("112", "2", "5", "E", {"0.002", "2.5"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"questionsAsked\": 2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"hydraulicRadius\": 0.15841365"), std::string::npos) << r.out;
}

TEST(ChannelCli, NoAnswerLeftIsCancel) {
  auto r = Invoke(Channel("112", "2", "5", "E"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "{\"error\": \"The hydraulic radius solve was cancelled.\", \"newtonSteps\": 2, "
            "\"questionsAsked\": 1, \"t\": \"\", \"d\": \"\", \"T\": \"\", \"D\": \"\"}\n");
}

TEST(ChannelCli, MendedFaultsEmptyTheResults) {
  auto slope = Invoke(Channel("112", "8", "3 %", "D"));
  EXPECT_EQ(slope.status, 1);
  EXPECT_EQ(slope.out,
            "{\"error\": \"Please enter the channel slope (%) as a number greater than 0.\", "
            "\"newtonSteps\": 0, \"questionsAsked\": 0, "
            "\"t\": \"\", \"d\": \"\", \"T\": \"\", \"D\": \"\"}\n");
  // The radius was found before the sizing failed.
  auto tiny = Invoke(Channel("0.0001", "8", "3", "D"));
  EXPECT_EQ(tiny.status, 1);
  EXPECT_NE(tiny.out.find("\"error\": \"No parabolic channel can be sized"), std::string::npos);
  EXPECT_NE(tiny.out.find("\"hydraulicRadius\": 1.0121877"), std::string::npos);
  EXPECT_NE(tiny.out.find("\"t\": \"\", \"d\": \"\", \"T\": \"\", \"D\": \"\""),
            std::string::npos);
}

TEST(ChannelCli, UsageErrors) {
  for (auto args : std::vector<std::vector<std::string>>{
           {"velocity", "--cover", "12", "--slope", "3", "--soil", "2"},
           {"velocity", "--cover", "-2", "--slope", "3", "--soil", "2"},
           {"velocity", "--cover", "0", "--slope", "3", "--soil", "3"},
           {"velocity", "--cover", "0", "--soil", "2"},
           {"retardance"},
           {"retardance", "--condition", "1", "--mixture", "1"},
           {"retardance", "--condition", "14"},
           {"retardance", "--mixture", "x"},
           {"channel", "--peak-flow", "112", "--velocity", "8", "--channel-slope", "3"},
           {"channel", "--peak-flow", "112", "--peak-flow", "1", "--velocity", "8",
            "--channel-slope", "3", "--retardance", "D"}}) {
    auto r = Invoke(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 2 ? args[2] : "");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace waterway::cli
