#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "cli_test_support.h"
#include "scratch_filesystem.h"

using namespace waterway::cli;

TEST(DesignCli, AnEmptyObjectGivesTheDefaultDesign) {
  TempDir dir;
  Output o = Invoke({"design", "--input", dir.write("empty.json", "{}")});
  EXPECT_EQ(o.status, 0) << o.err;
  for (const char* part : {"\"txtPeakFlow\": \"112\"", "\"txtResults(0)\": \"14\"", "\"txtResults(1)\": \"0.5\"",
                           "\"txtResults(2)\": \"17\"", "\"txtResults(3)\": \"0.8\"", "\"hydraulicRadius\": 1.0121877"})
    EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
}

TEST(DesignCli, ReportsTheFailedStepOrTheUnreadableInput) {
  TempDir dir;
  Output o = Invoke({"design", "--input", dir.write("bad.json", R"j({"txtPFP(0)": "0"})j")});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find(R"("error": {"step": "peak flow", "message": "Please chek your watershed data."})"),
            std::string::npos) << o.out;
  o = Invoke({"design", "--input", dir.write("newer.json", R"({"format": "waterway-design", "version": 9})")});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("\"step\": \"input\""), std::string::npos);
  EXPECT_NE(o.out.find("newer version"), std::string::npos);
  // Not files: usage errors.
  EXPECT_EQ(Invoke({"design", "--input", dir.path.string()}).status, 2);
  EXPECT_EQ(Invoke({"design", "--input", (dir.path / "missing").string()}).status, 2);
  EXPECT_EQ(Invoke({"design"}).status, 2);
}

TEST(DesignCli, ABatchWritesOneRowPerDesignAndKeepsGoingPastBadRows) {
  TempDir dir;
  const std::string batch = dir.write("in.csv",
                                      "txtPFP(1),txtPV,chkpfp,txtPFP(4),cboCover(0)\r\n"
                                      "100,8,false,,0\r\n"
                                      "\"garbage, \"\"quoted\"\"\",8,0,,0\r\n"
                                      "200,6,true,1.5,0\n"
                                      "1,2\n"
                                      "100,8,0,,x\n");
  Output o = Invoke({"design", "--batch", batch, "--output", (dir.path / "out.csv").string()});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("\"rows\": 5, \"failed\": 3"), std::string::npos) << o.out;
  std::istringstream lines(dir.read("out.csv"));
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].rfind("row,txtSG_CN(0),", 0), 0u);
  EXPECT_NE(rows[1].find(",112,"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("channel,Please enter a peak flow (cfs) greater than 0."), std::string::npos) << rows[2];
  EXPECT_NE(rows[3].find(",1.5,"), std::string::npos) << rows[3];
  EXPECT_NE(rows[4].find("input,\"the row has 2 cells, the header 5\""), std::string::npos) << rows[4];
  EXPECT_NE(rows[5].find("is not a list index for cboCover(0)"), std::string::npos) << rows[5];
  EXPECT_EQ(Invoke({"design", "--batch", batch, "--output", batch}).status, 2);
}

// A missing batch once emptied the earlier results before the input was
// looked at; an output that is the batch through a link was overwritten.
TEST(DesignCli, ABadBatchOrAnOutputThatIsTheInputLeavesTheOutputAlone) {
  TempDir dir;
  const std::string results = dir.write("results.csv", "the earlier results\n");
  const std::string batch = dir.write("in.csv", "txtPFP(1)\n100\n");
  std::filesystem::create_symlink(batch, dir.file("link.csv"));
  std::filesystem::create_hard_link(batch, dir.file("hard.csv"));
  for (std::vector<std::string> args : {
           std::vector<std::string>{"design", "--batch", dir.file("missing.csv"), "--output", results},
           {"design", "--batch", dir.write("empty.csv", ""), "--output", results},
           {"design", "--batch", dir.path.string(), "--output", results},
           {"design", "--batch", batch, "--output", dir.file("link.csv")},
           {"design", "--batch", dir.file("hard.csv"), "--output", batch},
           {"design", "--batch", batch, "--output", dir.path.string() + "/./in.csv"}}) {
    Output o = Invoke(args);
    EXPECT_EQ(o.status, 2) << args[2] << " " << args[4];
    EXPECT_EQ(o.out, "");
  }
  EXPECT_EQ(dir.read("results.csv"), "the earlier results\n");
  EXPECT_EQ(dir.read("in.csv"), "txtPFP(1)\n100\n");
}

// --input X --report X once overwrote the design with its report.
TEST(DesignCli, AReportThatIsTheDesignFileIsAUsageError) {
  TempDir dir;
  const std::string design = dir.write("d.json", "{}");
  std::filesystem::create_symlink(design, dir.file("d.pdf"));
  DesignReportWriter() = [](const waterway::DesignRecord&, const std::string& path) -> std::optional<std::string> {
    return "should not be asked for " + path;
  };
  for (const std::string& report : {design, dir.file("d.pdf")}) {
    Output o = Invoke({"design", "--input", design, "--report", report});
    EXPECT_EQ(o.status, 2) << report;
    EXPECT_NE(o.err.find("--report must not be the design file itself"), std::string::npos) << o.err;
  }
  DesignReportWriter() = nullptr;
  EXPECT_EQ(dir.read("d.json"), "{}");
}

// Input cells such as =HYPERLINK(...) were copied into the results, which a
// spreadsheet would run.
TEST(DesignCli, TextsThatLookLikeFormulasAreWrittenAsText) {
  TempDir dir;
  const std::string batch = dir.write("in.csv",
                                      "txtPFP(1),txtPFP(3),txtPFP(4),txtPFP(0),txtChS\n"
                                      "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",+1+1,@SUM(1),-3,\"\t=1\"\n"
                                      "-1.5e2,+2,\"\r=1\",-,1\n");
  Output o = Invoke({"design", "--batch", batch, "--output", dir.file("out.csv")});
  const std::string out = dir.read("out.csv");
  for (const char* cell : {"\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"", ",'+1+1,", ",'@SUM(1),", ",-3,",
                           ",'\t=1,", ",-1.5e2,", ",+2,", ",\"'\r=1\",", ",'-,"})
    EXPECT_NE(out.find(cell), std::string::npos) << cell << "\n" << out;
}

// A full disk or a read-only directory once left an empty or partial results
// file in place of the earlier one.
TEST(DesignCli, ResultsThatCannotBeWrittenKeepTheEarlierOnesAndSayWhy) {
  using waterway::testing_support::ScratchFileSystem;
  TempDir dir;
  std::string rows = "txtPFP(1)\n";
  for (int i = 0; i < 2000; ++i) rows += std::to_string(50 + i % 200) + "\n";
  const std::string batch = dir.write("in.csv", rows);
  for (auto kind : {ScratchFileSystem::Kind::Full, ScratchFileSystem::Kind::ReadOnly}) {
    ScratchFileSystem fs(kind, "results.csv", "the earlier results\n");
    if (!fs.available()) {
      std::cout << "skipped: " << fs.why() << "\n";
      continue;
    }
    Output o = Invoke({"design", "--batch", batch, "--output", fs.file("results.csv")});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("\"error\": {\"step\": \"output\", \"message\": \"The results could not be written to \\\"" +
                         fs.file("results.csv") + "\\\": "),
              std::string::npos) << o.out;
    EXPECT_EQ(fs.read("results.csv"), "the earlier results\n");
    EXPECT_EQ(fs.names(), std::vector<std::string>{"results.csv"});
  }
}
