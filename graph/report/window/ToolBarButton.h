#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Look.h"

namespace graph {

/// A button of the print preview's tool bar, on a darker face than the bar.
class ToolBarButton : public platform::ShapeButton {
public:
    using ShapeButton::ShapeButton;

protected:
    QColor FaceColor() const override { return platform::MenuBackColor; }
};

}  // namespace graph
