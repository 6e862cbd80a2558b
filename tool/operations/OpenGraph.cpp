#include "tool/operations/OpenGraph.h"

#include <QDir>
#include <QProcess>

#include "platform/text/Error.h"
#include "platform/text/Paths.h"

namespace quova {

void OpenGraph(const QString& programDir, const QString& dataFile) {
    const QString copy = QDir(programDir).filePath("temp.rec");
    // The user may have given the download this very name.
    if (QFileInfo(copy) != QFileInfo(dataFile)) {
        QFile::remove(copy);
        if (QFile::exists(dataFile)) QFile::copy(dataFile, copy);
    }
    const QStringList arguments = dataFile.isEmpty() ? QStringList() : QStringList(dataFile);
    if (!QProcess::startDetached(platform::ShippedFilePath(programDir, "Graph"), arguments, programDir)) {
        throw platform::Error("Graph program not found");
    }
}

}  // namespace quova
