#include "zov.h"

#include "commandline.h"
#include "displayguard.h"
#include "errors.h"
#include "frmMainForm.h"
#include "rewriterecovery.h"
#include "strng.h"
#include "usage.h"
#include "version.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

bool HasDisplay()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int TrovaneMain(int argc, char** argv)
{
    using namespace trovane;
    // A file that meets the file size limit (ulimit -f) fails alone, with
    // "file too large", instead of ending the whole run.
    std::signal(SIGXFSZ, SIG_IGN);
    // The locale's character set is read before Qt sets up its own.
    TEncoding::Ansi();
    // Before anything else: finish what a kill left half done.
    RecoverInterruptedRewrites(std::cerr);
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    int index = 4;
    std::string argumentError;
    if (arguments.size() >= 2) {
        try {
            EncodingIndexForArgument(FromLocal(arguments.back()), index);
        } catch (const EConvertError& error) {
            argumentError = error.what();
        }
        if (argumentError.empty()) {
            if (const std::string note = EncodingArgumentNote(arguments.back()); !note.empty())
                std::cerr << note << '\n';
            const std::vector<std::string> files(arguments.begin(), arguments.end() - 1);
            const TExitStatus status = RunCommandLine(files, index, {}, std::cout, std::cerr);
            WaitPumping(25 * static_cast<int>(files.size()));
            return status;
        }
        std::cerr << "trovane: " << argumentError << '\n';
        if (!HasDisplay())
            return ExitBadArgument;
    } else if (!HasDisplay()) {
        std::cerr << "trovane: no display for the window\n" << UsageText();
        return ExitBadArgument;
    }

    std::unique_ptr<QApplication> ownApplication;
    if (!QApplication::instance()) {
        const TDisplayGuard guard;
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("trovane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setApplicationDisplayName(QString::fromStdU16String(kApplicationTitle));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));

    TMainForm form;
    if (!argumentError.empty()) {
        // The choice shows the index reached before the number failed.
        form.ComboBox1->setCurrentIndex(index);
        QMessageBox::critical(nullptr, QString::fromStdU16String(kApplicationTitle),
                              QString::fromStdU16String(FromLocal(argumentError)));
    }
    form.show();
    const int status = QApplication::exec();
    return argumentError.empty() ? status : ExitBadArgument;
}
