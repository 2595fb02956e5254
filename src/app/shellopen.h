// Opening a document or address with the desktop's default application.
#pragma once

#include <QString>

// Asks the desktop to open aTarget (an address, or a file's path) with its
// default action. True when the desktop took it.
bool OpenDocument(const QString& aTarget);
