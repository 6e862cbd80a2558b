#include "platform/widgets/Guard.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include "platform/widgets/Messages.h"

namespace platform {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

int ExecDialog(QDialog& dialog) {
    int hourglasses = 0;
    for (; QGuiApplication::overrideCursor(); ++hourglasses) QGuiApplication::restoreOverrideCursor();
    const auto restore = qScopeGuard([&] {
        while (hourglasses-- > 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    });
    return dialog.QDialog::exec();
}

bool RunGuarded(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        ShowMessageBox(parent, QCoreApplication::translate("platform", "Out of memory"));
    } catch (const std::exception& error) {
        ShowMessageBox(parent, QString::fromUtf8(error.what()));
    }
    return false;
}

}  // namespace platform
