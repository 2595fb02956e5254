// What the window needs of the desktop session: the command it is restored
// with.
#pragma once

#include <QString>
#include <QStringList>

namespace trovane::app {

// The command with which a desktop session brings the program back: the
// program alone. Arguments such as "-session ID" would be taken for files
// and an encoding, and a restored session would run a conversion.
QStringList SessionRestartCommand();

} // namespace trovane::app
