/*
 * Builds the restart command from the running program's own path, which Qt can tell only once the
 * application object exists.
 */
#include "desktop.h"

#include <QCoreApplication>

namespace trovane::app {

QStringList SessionRestartCommand()
{
    return {QCoreApplication::applicationFilePath()};
}

} // namespace trovane::app
