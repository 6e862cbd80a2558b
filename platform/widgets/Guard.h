#pragma once

#include <functional>

#include <QDialog>

namespace platform {

/// Shows the hourglass for as long as it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

/// Shows a dialog modally, without the hourglass of an operation that is under way. Returns its result.
int ExecDialog(QDialog& dialog);

/// Runs a command and shows the message of any exception, so that none reaches Qt's event loop.
/// Returns whether the command came to its end.
bool RunGuarded(QWidget* parent, const std::function<void()>& command);

}  // namespace platform
