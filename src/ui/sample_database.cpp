#include "sample_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace waterway::ui {

QString SampleDatabaseDirectory() {
  const QString exe = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {exe + "/../share/waterway/database", exe + "/database"}) {
    if (QFileInfo::exists(candidate + "/soilnameg.csv")) return QDir(candidate).absolutePath();
  }
  return QDir::homePath();
}

}  // namespace waterway::ui
