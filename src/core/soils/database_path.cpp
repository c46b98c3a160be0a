#include "soils/database_path.h"

namespace waterway {

std::string SetCurPath(std::string_view reportedFileName) {
  auto slash = reportedFileName.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(reportedFileName.substr(0, slash));
}

}  // namespace waterway
