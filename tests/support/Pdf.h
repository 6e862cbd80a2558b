#pragma once

#include <gtest/gtest.h>

#include <QProcess>

namespace support {

/// What a program prints. Fails the test unless it succeeds.
inline QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of each page of a PDF file, whose structure is checked too.
inline QStringList PdfPages(const QString& path) {
    OutputOf("qpdf", {"--check", path});
    QStringList pages = OutputOf("pdftotext", {"-layout", path, "-"}).split(u'\f');
    pages.removeLast();
    for (QString& page : pages) page = page.simplified();
    return pages;
}

}  // namespace support
