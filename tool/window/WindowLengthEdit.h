#pragma once

#include <QSpinBox>

#include "tool/memory/Setup.h"

namespace quova {

/// Steps through the window lengths that the tool can store.
class WindowLengthEdit : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    void SetTool(const Identity& newTool);
    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    Identity tool;
    bool wheeling = false;
};

}  // namespace quova
