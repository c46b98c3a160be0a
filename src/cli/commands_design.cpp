#include "cli.h"

namespace waterway::cli {

void AddDesignCommands(std::vector<Command>&) {}

}  // namespace waterway::cli
