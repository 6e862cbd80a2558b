#include <gmock/gmock.h>
#include <iostream>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/widgets/Look.h"

// The font libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libfreetype\n";
}

namespace {

/// Keeps the remarks that Qt makes about running without a desktop out of the tests' output.
void PrintMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintMessage);
    // Qt's file dialogs keep their state in a file of their own.
    const QTemporaryDir qtSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings.path());
    QApplication application(argc, argv);
    platform::ApplyLook();
    return RUN_ALL_TESTS();
}
