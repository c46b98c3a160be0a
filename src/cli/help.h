#pragma once
// What each option of each command means, in which unit and with which
// values: the command's --help lists it, with the exit statuses.

#include <ostream>
#include <string_view>

namespace waterway::cli {

struct Command;

// The text `waterway-cli COMMAND --help` prints.
void PrintCommandHelp(const Command& command, std::ostream& os);
// The exit statuses, as every --help ends.
void PrintExitStatuses(std::ostream& os);
// The fields a design or a batch row may hold, for `design --fields`.
void PrintDesignFields(std::ostream& os);

}  // namespace waterway::cli
