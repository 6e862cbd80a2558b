#include <QApplication>

#include "graph/window/MainWindow.h"
#include "platform/widgets/Look.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(graph::ProgramTitle);
    platform::ApplyLook();

    graph::TForm1 window({.Arguments = QApplication::arguments().mid(1)});
    window.show();
    return QApplication::exec();
}
