#pragma once

#include <optional>

#include <QStringList>

namespace platform {

/// A plain INI file: names without regard to case, values verbatim, unknown keys and comments kept.
class IniFile {
public:
    /// A file that is missing or cannot be read counts as empty.
    explicit IniFile(QString path);

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// A value that is no integer, or lies outside the range, gives the fallback.
    int ReadInteger(const QString& section, const QString& key, int fallback, int min, int max) const;
    void WriteString(const QString& section, const QString& key, QString value);
    void WriteInteger(const QString& section, const QString& key, int value);

    /// Nothing reaches the disk before this. Throws Error.
    void Save() const;

private:
    struct Place {
        bool SectionFound = false;
        bool KeyFound = false;
        /// The key's line, or the line before which a new key goes.
        qsizetype Line = 0;
    };
    Place Find(const QString& section, const QString& key) const;

    QString path;
    QStringList lines;
};

}  // namespace platform
