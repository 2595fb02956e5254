#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <thread>

QString HelpPageUrl()
{
    const QDir folder(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                   : QDir::currentPath());
    // Beside the program in its build folder; under share/doc when installed.
    for (const QString& candidate :
         {QStringLiteral("help.html"), QStringLiteral("../share/doc/trovane/help.html")}) {
        const QFileInfo page(folder.filePath(candidate));
        if (page.isFile())
            return QUrl::fromLocalFile(page.canonicalFilePath()).toString();
    }
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("../share/doc/trovane/help.html")))
        .toString();
}

QStringList SessionRestartCommand()
{
    return {QCoreApplication::applicationFilePath()};
}

void WaitPumping(int aMs)
{
    if (aMs <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(aMs));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(aMs, &loop, &QEventLoop::quit);
    loop.exec();
}
