/*
 * Opens an address or file through the desktop, turning an absolute path without a scheme into a
 * file URL first.
 */
#include "shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool OpenDocument(const QString& aTarget)
{
    QUrl url(aTarget);
    if (url.scheme().isEmpty() && QFileInfo(aTarget).isAbsolute())
        url = QUrl::fromLocalFile(aTarget);
    return url.isValid() && QDesktopServices::openUrl(url);
}
