#include "tool/window/WindowLengthEdit.h"

#include <QScopedValueRollback>

namespace quova {

void WindowLengthEdit::SetTool(const Identity& newTool) {
    tool = newTool;
    setRange(MinWindowLength(tool), MaxWindowLength(tool));
}

void WindowLengthEdit::stepBy(int steps) {
    const WindowStep up = wheeling ? WindowStep::WheelUp : WindowStep::ButtonUp;
    const WindowStep down = wheeling ? WindowStep::WheelDown : WindowStep::ButtonDown;
    interpretText();
    for (int step = 0; step < std::abs(steps); ++step) setValue(StepWindowLength(value(), steps > 0 ? up : down, tool));
}

void WindowLengthEdit::wheelEvent(QWheelEvent* event) {
    const QScopedValueRollback whileWheeling(wheeling, true);
    QSpinBox::wheelEvent(event);
}

}  // namespace quova
