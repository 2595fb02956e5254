// What the window needs of the desktop: its help page and the command a
// session restores it with.
#pragma once

#include <QString>
#include <QStringList>

// The address of the help page installed beside the program.
QString HelpPageUrl();

// The command with which a desktop session brings the program back: the
// program alone. Arguments such as "-session ID" would be taken for files
// and an encoding, and a restored session would run a conversion.
QStringList SessionRestartCommand();
