#pragma once
// Runs the headless tool in-process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace waterway::cli {

struct Output {
  int status;
  std::string out, err;
};

inline Output Invoke(std::vector<std::string> args) {
  std::ostringstream out, err;
  int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace waterway::cli
