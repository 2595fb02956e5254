// Start-up of the window on a display that cannot be opened.
#pragma once

#include <QtGlobal>

namespace trovane::app {

// For its life, a Qt platform that cannot start (a display that does not
// answer: a stale DISPLAY after ssh, a missing server or plugin) ends the
// process with a line on standard error and exit status 1, instead of
// Qt's abort. Hold one while the application object is created; other
// messages go on to the handler that was there before.
class TDisplayGuard {
public:
    TDisplayGuard();
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;

private:
    QtMessageHandler fPrevious;
};

} // namespace trovane::app
