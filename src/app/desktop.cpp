#include "desktop.h"

#include <QCoreApplication>

QStringList SessionRestartCommand()
{
    return {QCoreApplication::applicationFilePath()};
}
