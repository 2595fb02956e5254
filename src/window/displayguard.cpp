#include "displayguard.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace trovane::app {

namespace {

QtMessageHandler gPrevious = nullptr;

// Which display was asked for, e.g. " (DISPLAY=:99)".
std::string DisplayNamed()
{
    std::string named;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            named += std::string(named.empty() ? "" : ", ") + variable + "=" + value;
    }
    return named.empty() ? named : " (" + named + ")";
}

void StartMessage(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage)
{
    if (aType != QtFatalMsg) {
        gPrevious(aType, aContext, aMessage);
        return;
    }
    // Qt gives up on the platform while the application object is being
    // built, and would abort. Nothing has been done yet that needs
    // undoing, and a half-built Qt must not run destructors: say why and
    // leave at once.
    std::fprintf(stderr, "trovane: cannot open the display for the window%s\n",
                 DisplayNamed().c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(2); // as when there is no display at all
}

} // namespace

TDisplayGuard::TDisplayGuard() : fPrevious(qInstallMessageHandler(StartMessage))
{
    gPrevious = fPrevious;
}

TDisplayGuard::~TDisplayGuard()
{
    qInstallMessageHandler(fPrevious);
}

} // namespace trovane::app
