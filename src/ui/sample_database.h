#pragma once

#include <QString>

namespace waterway::ui {

// Where the database chooser opens: the sample database shipped beside the
// program (installed under share/waterway/database, or copied next to the
// built executable), else the user's home directory.
QString SampleDatabaseDirectory();

}  // namespace waterway::ui
