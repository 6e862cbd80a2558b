#include "platform/widgets/CentredMenu.h"

#include <QPainter>

#include "platform/widgets/Look.h"

namespace platform {

void CentredMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), MenuBackColor);
    for (QAction* item : actions()) {
        const bool selected = item == activeAction() && item->isEnabled();
        if (selected) painter.fillRect(actionGeometry(item), palette().highlight());
        painter.setPen(palette().color(item->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(actionGeometry(item), Qt::AlignCenter, item->text());
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace platform
