// Start-up. With two or more arguments, trovane FILE... ENCODING converts
// the files in one batch run and ends, without any window or display;
// otherwise the window opens.
#include "commandline.h"
#include "errors.h"
#include "frmMainForm.h"
#include "strng.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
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

int main(int argc, char** argv)
{
    using namespace trovane;
    // The locale's character set is read before Qt sets up its own.
    TEncoding::Ansi();
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    std::string argumentError;
    if (arguments.size() >= 2) {
        int index = 0;
        try {
            EncodingIndexForArgument(FromLocal(arguments.back()), index);
        } catch (const EConvertError& error) {
            argumentError = error.what();
        }
        if (argumentError.empty()) {
            const std::vector<std::string> files(arguments.begin(), arguments.end() - 1);
            const TExitStatus status = RunCommandLine(files, index, {}, std::cout, std::cerr);
            WaitPumping(25 * static_cast<int>(files.size()));
            return status;
        }
        std::cerr << "trovane: " << argumentError << '\n';
        if (!HasDisplay())
            return ExitBadArgument;
    }

    if (!HasDisplay()) {
        std::cerr << "trovane: no display for the window\n"
                     "usage: trovane FILE... ENCODING\n"
                     "  ENCODING: -ansi, -ascii, -unicode, -unicodebigendian, -utf-8, "
                     "a number 0-5, or anything else for UTF-7\n";
        return ExitBadArgument;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("trovane");
    QApplication::setApplicationDisplayName(QString::fromStdU16String(kApplicationTitle));
    TMainForm form;
    if (!argumentError.empty())
        QMessageBox::critical(nullptr, QString::fromStdU16String(kApplicationTitle),
                              QString::fromLocal8Bit(argumentError));
    form.show();
    const int status = application.exec();
    return argumentError.empty() ? status : ExitBadArgument;
}
