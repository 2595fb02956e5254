#include "windowsettings.h"

namespace trovane::app {

std::unique_ptr<QSettings> WindowSettings()
{
    // Named here, not by the application's names: the tests make windows
    // without the start-up that sets those.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("trovane"), QStringLiteral("trovane"));
}

} // namespace trovane::app
