#include "cli.h"

namespace waterway::cli {

void AddRainfallCommands(std::vector<Command>&) {}

}  // namespace waterway::cli
