/*
 * Finds the directory where the database chooser opens by testing each candidate for one known
 * file, the installed place first.
 */
#include "sample_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Set by the build from the install directories.
#ifndef WATERWAY_INSTALLED_DATABASE
#define WATERWAY_INSTALLED_DATABASE "../share/waterway/database"
#endif

namespace waterway::ui {

QString InstalledSampleDatabase() { return QStringLiteral(WATERWAY_INSTALLED_DATABASE); }

QString SampleDatabaseDirectory(const QString& programDirectory) {
  for (const QString& candidate :
       {programDirectory + "/" + InstalledSampleDatabase(), programDirectory + "/database"}) {
    // The path is made absolute and its ".." removed: "/opt/bin/../share/waterway/database"
    // becomes "/opt/share/waterway/database".
    if (QFileInfo::exists(candidate + "/soilnameg.csv")) return QDir::cleanPath(QDir(candidate).absolutePath());
  }
  return QDir::homePath();
}

QString SampleDatabaseDirectory() {
  return SampleDatabaseDirectory(QCoreApplication::applicationDirPath());
}

}  // namespace waterway::ui
