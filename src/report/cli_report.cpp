// Gives the headless tool its report writer: the same page the summary window
// prints, painted without a display on Qt's offscreen platform.

#include <QGuiApplication>

#include "cli.h"
#include "design_report.h"

namespace {

void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "waterway-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

const bool kRegistered = [] {
  waterway::cli::DesignReportWriter() = [](const waterway::DesignRecord& record,
                                           const std::string& path) -> std::optional<std::string> {
    EnsureGuiApplication();
    if (auto problem = waterway::report::WriteDesignReportPdf(
            record, QString::fromStdString(path), waterway::report::CrossSectionPicture()))
      return problem->toStdString();
    return std::nullopt;
  };
  return true;
}();

}  // namespace
