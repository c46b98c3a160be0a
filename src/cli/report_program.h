#pragma once
// The report writer of the tool: the program waterway-report, run as a child
// process, so that the tool itself loads no Qt.

#include <optional>
#include <string>

#include "cli.h"

namespace waterway::cli {

// The report program beside the running executable, or at `installedRelative`
// from its directory; none when neither is there.
std::optional<std::string> FindReportProgram(const std::string& installedRelative);

// A writer that runs `program` with the PDF's path as its one argument and the
// design on its standard input, and answers the program's own message when it
// writes none.
ReportWriter ReportProgramWriter(std::string program);

}  // namespace waterway::cli
