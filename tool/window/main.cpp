#include <QApplication>

#include "platform/widgets/Look.h"
#include "tool/window/MainForm.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quova");
    platform::ApplyLook();
    quova::TForm1 window;
    window.show();
    return QApplication::exec();
}
