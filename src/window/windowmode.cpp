/*
 * Sets up the Qt application, shows the main form and runs the event loop until it ends, returning
 * the exit status. A bad argument is reported first, yet the window still opens.
 */
#include "windowmode.h"

#include "run/batchrun.h"
#include "run/commandline.h"
#include "displayguard.h"
#include "frmMainForm.h"
#include "text/strng.h"
#include "version.h"
#include "windowtranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include <memory>

namespace trovane::app {

int RunWindow(int aArgc, char** aArgv, const TWindowStart& aStart)
{
    // Declared before the form, so the form is destroyed first, while the application still
    // exists.
    std::unique_ptr<QApplication> ownApplication;
    // An application that already exists is used as it is, without installing translators.
    if (!QApplication::instance()) {
        const TDisplayGuard guard;
        ownApplication = std::make_unique<QApplication>(aArgc, aArgv);
        InstallWindowTranslators(*ownApplication);
    }
    QApplication::setApplicationName(QStringLiteral("trovane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setApplicationDisplayName(QString::fromStdU16String(kApplicationTitle));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));

    TMainForm form;
    form.RestoreSettings();
    const bool argumentFailed = !aStart.ArgumentError.empty();
    // Comes after RestoreSettings, so this index replaces the restored one.
    if (argumentFailed) {
        // The choice shows the index reached before the number failed.
        form.ComboBox1->setCurrentIndex(aStart.EncodingIndex);
        QMessageBox::critical(nullptr, QString::fromStdU16String(kApplicationTitle),
                              QString::fromStdU16String(FromLocal(aStart.ArgumentError)));
    }
    form.show();
    const int status = QApplication::exec();
    // The bad argument outweighs the status of the event loop.
    return argumentFailed ? ExitBadArgument : status;
}

} // namespace trovane::app
