#pragma once

#include <QString>

namespace platform {

/// Where a settings file of this name lies: in the user's configuration folder.
QString SettingsPath(const QString& name);

/// A file that comes with the programs: the one in the start-up folder, else the one beside the running
/// program. If neither exists, the path in the start-up folder.
QString ShippedFilePath(const QString& programDir, const QString& name);

/// Makes a text, such as a serial number, fit to be proposed as a file name: it cannot point into another folder.
QString SafeFileName(QString text);

}  // namespace platform
