// What the window needs of the desktop: its help page, the command a
// session restores it with, and a wait that keeps events flowing.
#pragma once

#include <QString>
#include <QStringList>

// The address of the help page installed beside the program.
QString HelpPageUrl();

// The command with which a desktop session brings the program back: the
// program alone. Arguments such as "-session ID" would be taken for files
// and an encoding, and a restored session would run a conversion.
QStringList SessionRestartCommand();

// Waits aMs milliseconds while keeping the application's events flowing
// (just waits where there is no application object).
void WaitPumping(int aMs);
