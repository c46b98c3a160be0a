#include "soils/database_path.h"

#include <gtest/gtest.h>

#include <string>

namespace waterway {
namespace {

struct PathCase {
  const char* name;
  std::string reported;  // the full file name the dialog reports, "" on Cancel
  std::string dataPath;
};

class SetCurPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(SetCurPathCases, KeepEverythingBeforeTheLastSlash) {
  EXPECT_EQ(SetCurPath(GetParam().reported), GetParam().dataPath);
}

INSTANTIATE_TEST_SUITE_P(
    DialogNames, SetCurPathCases,
    testing::Values(
        PathCase{"DirectoryChosen", "/home/u/db/Press Open after Selecting Directory",
                 "/home/u/db"},
        // DataPath "" then names the root's /soilnameg.csv, as wanted.
        PathCase{"RootChosen", "/Press Open after Selecting Directory", ""},
        PathCase{"Cancelled", "", ""},
        PathCase{"NoSlash", "Press Open after Selecting Directory", ""},
        PathCase{"TrailingSlash", "/home/u/db/", "/home/u/db"},
        PathCase{"NonAsciiDirectory", "/home/j\u00FCrgen/B\u00F6den/x.dir",
                 "/home/j\u00FCrgen/B\u00F6den"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace waterway
