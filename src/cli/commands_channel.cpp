#include "cli.h"

namespace waterway::cli {
void AddChannelCommands(std::vector<Command>&) {}
}  // namespace waterway::cli
