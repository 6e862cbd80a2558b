// Run by the build: turns the user guide (Markdown) into the help file (PDF).

#include <cstdio>

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/text/TextFile.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw platform::Error("Usage: MakeHelp GUIDE.md HELP.pdf");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QTextDocument guide;
    guide.setDefaultFont(QFont("Liberation Sans", 10));
    guide.setMarkdown(QString::fromUtf8(platform::ReadFile(argv[1])));
    for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.headingLevel() > 0 ? 16 : 3);
        format.setBottomMargin(3);
        QTextCursor(block).setBlockFormat(format);
    }

    platform::SafeFile file(argv[2]);
    QPdfWriter pdf(&file.Device());
    pdf.setTitle("Quova and Graph: user guide");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    guide.print(&pdf);
    file.Commit();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
