#include <gmock/gmock.h>

#include <QApplication>

#include "platform/widgets/Look.h"

// The font libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libfreetype\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ApplyLook();
    return RUN_ALL_TESTS();
}
