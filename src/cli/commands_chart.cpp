#include "cli.h"

namespace waterway::cli {

void AddChartCommands(std::vector<Command>&) {}

}  // namespace waterway::cli
