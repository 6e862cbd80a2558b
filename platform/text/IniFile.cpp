#include "platform/text/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace platform {
namespace {

constexpr qsizetype MaxValueLength = 2047;

bool SameName(QStringView a, QStringView b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniFile::IniFile(QString path) : path(std::move(path)) {
    try {
        lines = ReadLines(this->path);
    } catch (const Error&) {
        // Every key then has its default.
    }
}

IniFile::Place IniFile::Find(const QString& section, const QString& key) const {
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            if (place.SectionFound) break;
            place.SectionFound = SameName(line.sliced(1, line.size() - 2), section);
        } else if (place.SectionFound && line.contains(u'=') && SameName(line.first(line.indexOf(u'=')), key)) {
            return {true, true, i};
        }
        if (!line.isEmpty()) place.Line = i + 1;
    }
    return place;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const Place place = Find(section, key);
    if (!place.KeyFound) return fallback;
    const QString& line = lines[place.Line];
    return line.mid(line.indexOf(u'=') + 1, MaxValueLength);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback, int min, int max) const {
    const auto value = ParseInteger(ReadString(section, key));
    return value && *value >= min && *value <= max ? *value : fallback;
}

void IniFile::WriteString(const QString& section, const QString& key, QString value) {
    const QString line = key + u'=' + value.replace(u'\r', u' ').replace(u'\n', u' ');
    const Place place = Find(section, key);
    if (place.KeyFound) {
        lines[place.Line] = line;
    } else if (place.SectionFound) {
        lines.insert(place.Line, line);
    } else {
        lines << u'[' + section + u']' << line;
    }
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::Save() const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteLines(path, lines);
}

}  // namespace platform
