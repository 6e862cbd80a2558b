#pragma once

#include <QStringList>

// The report's three files hold one value to a line, and are read strictly in order.
namespace graph {

class ValueLines {
public:
    /// Throws Error.
    explicit ValueLines(const QString& path);

    bool AtEnd() const { return position >= lines.size(); }
    /// Past the end of the file, every line is empty.
    QString Peek() const { return lines.value(position); }
    QString Next() { return lines.value(position++); }
    void Skip(int count) { position += count; }

private:
    QStringList lines;
    qsizetype position = 0;
};

/// A line break that was pasted into a value becomes a blank, or all later values would shift. Throws Error.
void WriteValueLines(const QString& path, QStringList values);

}  // namespace graph
