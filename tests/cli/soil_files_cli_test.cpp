// The soils command on soil files that are there but cannot be read as files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "cli_test_support.h"
#include "soils/soil_file.h"

namespace waterway::cli {
namespace {

class SoilFilesCli : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/waterway-cli-soils-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

// A FIFO blocked the command for ever and /dev/zero ran it out of memory.
TEST_F(SoilFilesCli, SpecialFilesFailTheCommandWithTheirMessages) {
  ASSERT_EQ(mkfifo((dir_ + "/soilnameg.csv").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/soilnog.csv").c_str()), 0);
  // Should the command wait on the FIFO, the test opens its writing end to
  // fail instead of hang.
  auto run = std::async(std::launch::async, [&] { return Invoke({"soils", "--database", dir_}); });
  if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the command waits on a FIFO";
    const int writer = open((dir_ + "/soilnameg.csv").c_str(), O_WRONLY);
    if (writer >= 0) close(writer);
  }
  const Output r = run.get();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("{\"title\": \"Soil Texture Classes\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"error\": \"soilnameg.csv in the database directory is not a regular "
                       "file and was not read. The soil texture classes are shown instead of the "
                       "soil series. soilnog.csv in the database directory is not a regular file "
                       "and was not read. The soil texture classes are shown instead of the soil "
                       "numbers.\"}\n"),
            std::string::npos)
      << r.out;
}

TEST_F(SoilFilesCli, AFileAboveTheLimitFailsTheCommand) {
  { std::ofstream(dir_ + "/soilnameg.csv") << "Loam,110,B,0.34\r\n"; }
  std::filesystem::resize_file(dir_ + "/soilnameg.csv", kMaxSoilFileBytes + 1);
  { std::ofstream(dir_ + "/soilnog.csv") << "Loam,110,B,0.34\r\n"; }
  const Output r = Invoke({"soils", "--database", dir_});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("\"error\": \"soilnameg.csv in the database directory is larger than 128 MB "
                       "and was not read. The soil texture classes are shown instead of the soil "
                       "series.\"}\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"numberTree\": \"BLoam1100.34\""), std::string::npos) << r.out;
}

}  // namespace
}  // namespace waterway::cli
