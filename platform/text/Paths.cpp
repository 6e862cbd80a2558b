#include "platform/text/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

QString SettingsPath(const QString& name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(name);
}

QString ShippedFilePath(const QString& programDir, const QString& name) {
    const QString inStartupFolder = QDir(programDir).filePath(name);
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return !QFileInfo(inStartupFolder).isFile() && QFileInfo(besideProgram).isFile() ? besideProgram : inStartupFolder;
}

QString SafeFileName(QString text) {
    // File dialogs expand a leading "~" or "$", and take leading dots for folders.
    return text.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f]|^[.~$]+)"), "_");
}

}  // namespace platform
