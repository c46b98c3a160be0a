#include "cli.h"

namespace waterway::cli {
void AddSoilCommands(std::vector<Command>&) {}
}  // namespace waterway::cli
