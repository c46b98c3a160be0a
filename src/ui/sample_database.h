#pragma once

#include <QString>

namespace waterway::ui {

// Where the database chooser opens: the sample database shipped with the
// program, else the user's home directory. The installed program finds it
// under share/waterway/database of its prefix (InstalledSampleDatabase), the
// built one in a copy beside the executable.
QString SampleDatabaseDirectory();

// The same for a program in `programDirectory`.
QString SampleDatabaseDirectory(const QString& programDirectory);

// The installed sample database relative to the installed program's directory,
// "../share/waterway/database" for the usual bin and share.
QString InstalledSampleDatabase();

}  // namespace waterway::ui
