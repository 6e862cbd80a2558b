#pragma once

#include <QIcon>
#include <QPixmap>

// Graph's pictures are drawn, so that they are sharp at any scale.
namespace graph {

enum class ToolIcon {
    Point,
    InfoPoint,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    ResetRange,
    AddInfo,
    Delete,
    Filter,
    Gradients,
    Stretch,
    Shift,
    Sync,
    Difference
};

QIcon IconOf(ToolIcon icon);
QIcon ProgramIcon();
/// On a transparent ground; its own proportions are 576 by 168.
QPixmap LogoPicture(QSize size);

}  // namespace graph
