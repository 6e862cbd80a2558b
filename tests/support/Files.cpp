#include "tests/support/Files.h"

#include <QDir>
#include <QLocale>

#include "platform/text/TextFile.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

namespace support {

TempFolder::TempFolder() : previousFolder(QDir::currentPath()) {
    QDir::setCurrent(folder.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

TempFolder::~TempFolder() {
    QDir::setCurrent(previousFolder);
}

QString TempFolder::Write(const QString& name, const QByteArray& bytes) const {
    platform::WriteFile(Path(name), bytes);
    return Path(name);
}

QByteArray TempFolder::Read(const QString& name) const {
    return platform::ReadFile(Path(name));
}

QString SourcePath(const QString& relativePath) {
    return QDir(SOURCE_DIR).filePath(relativePath);
}

QString ProgramPath(const QString& name) {
    return QDir(PROGRAM_DIR).filePath(name);
}

platform::Locale PointLocale() {
    return {};
}

platform::Locale CommaLocale() {
    return platform::Locale::From(QLocale(QLocale::German, QLocale::Germany));
}

}  // namespace support
