#include "platform/widgets/Form.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

#include "platform/widgets/Guard.h"
#include "platform/widgets/Look.h"

namespace platform {

Form::Form(QWidget* parent) : QDialog(parent) {
    setPalette(FormPalette());
}

int Form::exec() {
    return ExecDialog(*this);
}

void Form::FixSize(QSize minimum) {
    fixedMinimum = minimum.expandedTo({0, 0});
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    layout()->activate();
    QSize size = layout()->totalSizeHint().expandedTo(fixedMinimum);
    if (layout()->hasHeightForWidth()) {
        size.setHeight(std::max(layout()->totalHeightForWidth(size.width()), fixedMinimum.height()));
    }
    setFixedSize(size);
}

void Form::RemoveCloseBox() {
    closable = false;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

bool Form::event(QEvent* event) {
    const bool escape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    if (!closable && (escape || event->type() == QEvent::Close)) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Paint) QPainter(this).fillRect(rect(), PanelTexture());
    if (event->type() == QEvent::LanguageChange) Retranslate();
    const bool textsMayHaveGrown = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish;
    if (textsMayHaveGrown && fixedMinimum.isValid()) FixSize(fixedMinimum);
    return QDialog::event(event);
}

TexturedPanel::TexturedPanel(QWidget* parent) : QWidget(parent) {
    setPalette(FormPalette());
}

void TexturedPanel::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), PanelTexture());
}

}  // namespace platform
