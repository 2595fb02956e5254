// Opening a document or address with the desktop's default application,
// and the address of the help page it opens.
#pragma once

#include <QString>

namespace trovane::app {

// Asks the desktop to open aTarget (an address, or a file's path) with its
// default action. True when the desktop took it.
bool OpenDocument(const QString& aTarget);

// The address of the help page installed beside the program.
QString HelpPageUrl();

} // namespace trovane::app
