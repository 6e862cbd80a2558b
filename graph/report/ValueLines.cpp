#include "graph/report/ValueLines.h"

#include "platform/text/TextFile.h"

namespace graph {

ValueLines::ValueLines(const QString& path) : lines(platform::ReadLines(path)) {}

void WriteValueLines(const QString& path, QStringList values) {
    for (QString& value : values) value.replace(u'\r', u' ').replace(u'\n', u' ');
    platform::WriteLines(path, values);
}

}  // namespace graph
