/*
 * Hands addresses and files to the desktop and finds the help page as an address that OpenDocument
 * accepts.
 */
#include "shellopen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace trovane::app {

bool OpenDocument(const QString& aTarget)
{
    QUrl url(aTarget);
    // An absolute path such as "/tmp/a.html" has no scheme and becomes a file address.
    if (url.scheme().isEmpty() && QFileInfo(aTarget).isAbsolute())
        url = QUrl::fromLocalFile(aTarget);
    return url.isValid() && QDesktopServices::openUrl(url);
}

QString HelpPageUrl()
{
    // applicationDirPath needs an application object.
    const QDir folder(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                   : QDir::currentPath());
    // Beside the program in its build folder; under share/doc when installed.
    for (const QString& candidate :
         {QStringLiteral("help.html"), QStringLiteral("../share/doc/trovane/help.html")}) {
        const QFileInfo page(folder.filePath(candidate));
        if (page.isFile())
            return QUrl::fromLocalFile(page.canonicalFilePath()).toString();
    }
    // With no page found, the installed place is still returned, so the result is not empty.
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("../share/doc/trovane/help.html")))
        .toString();
}

} // namespace trovane::app
