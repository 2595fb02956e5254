// What the window remembers between launches (its place and size, the
// target, the folder of the last files added), where the desktop keeps each
// program's settings: $XDG_CONFIG_HOME/trovane/trovane.conf.
#pragma once

#include <QSettings>

#include <memory>

namespace trovane::app {

std::unique_ptr<QSettings> WindowSettings();

// The keys.
inline constexpr const char* kGeometryKey = "window/geometry";
inline constexpr const char* kTargetKey = "run/target";
inline constexpr const char* kFolderKey = "files/folder";

} // namespace trovane::app
