#pragma once

#include <ostream>

#include <QString>
#include <QTemporaryDir>

#include "platform/text/Locale.h"

/// Lets GoogleTest show Qt's strings.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace support {

/// An empty folder that is the current folder and the settings folder for as long as it lives.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    QString Path() const { return folder.path(); }
    QString Path(const QString& name) const { return folder.filePath(name); }
    /// Returns the file's full path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir folder;
    QString previousFolder;
};

/// A file of the source tree, such as "examples/survey.rec".
QString SourcePath(const QString& relativePath);
/// A built program, or a file shipped beside the programs.
QString ProgramPath(const QString& name);

/// 1,234.5 and 06/19/2005 14:22:17
platform::Locale PointLocale();
/// 1.234,5 and 19.06.2005 14:22:17
platform::Locale CommaLocale();

}  // namespace support
