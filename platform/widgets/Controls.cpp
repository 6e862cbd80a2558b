#include "platform/widgets/Controls.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>

#include "platform/text/Numbers.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Look.h"

namespace platform {
namespace {

void MakeBold(QWidget& widget) {
    QFont font;
    font.setBold(true);
    widget.setFont(font);
}

}  // namespace

ShapeButton::ShapeButton(QWidget* parent) : QPushButton(parent) {
    MakeBold(*this);
    setAttribute(Qt::WA_Hover);
}

QSize ShapeButton::sizeHint() const {
    // An arrow or a picture needs less room than a word.
    const bool word = text().size() > 2 || (text().size() == 2 && text().front().isLetter());
    const int minimumWidth = word || (text().isEmpty() && icon().isNull()) ? 80 : 32;
    return (fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 8)).expandedTo({minimumWidth, 25});
}

QColor ShapeButton::FaceColor() const {
    return isEnabled() && underMouse() ? TabColor : PanelColor;
}

void ShapeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, isDown() ? FaceColor().darker(115) : FaceColor().lighter(115));
    face.setColorAt(1, FaceColor());
    painter.setBrush(face);
    painter.setPen(QPen(isEnabled() ? QColor(0, 0, 128) : QColor(150, 150, 150), hasFocus() ? 2 : 1));
    const double inset = hasFocus() ? 1 : 0.5;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5, 5);

    const QRect content = isDown() ? rect().translated(1, 1) : rect();
    icon().paint(&painter, content.adjusted(4, 4, -4, -4), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

ColorButton::ColorButton(QWidget* parent) : ShapeButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        QColorDialog dialog(color, this);
        dialog.setObjectName("ColorDialog1");
        if (ExecDialog(dialog) == QDialog::Accepted) SetColor(dialog.selectedColor());
    });
}

void ColorButton::SetColor(const QColor& newColor) {
    color = newColor;
    update();
}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons(new QButtonGroup(this)) {
    connect(buttons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) emit ItemIndexChanged(index);
    });
}

void RadioGroup::AdoptButtons() const {
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        if (!button->group()) buttons->addButton(button, static_cast<int>(buttons->buttons().size()));
    }
}

int RadioGroup::ItemIndex() const {
    AdoptButtons();
    return buttons->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    AdoptButtons();
    if (QAbstractButton* button = buttons->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons->checkedButton()) {
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
        emit ItemIndexChanged(-1);
    }
}

bool RadioGroup::event(QEvent* event) {
    if (event->type() == QEvent::Polish) AdoptButtons();
    return QGroupBox::event(event);
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(true);
    setUsesScrollButtons(false);
    tabBar()->setExpanding(true);
    MakeBold(*tabBar());
    QPalette tabs;
    tabs.setColor(QPalette::Button, MenuBackColor);
    tabBar()->setPalette(tabs);
}

Gauge::Gauge(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    hide();
}

void Gauge::ShowFraction(double fraction) {
    if (isHidden()) {
        show();
        if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
    }
    const int percent = std::clamp(Trunc(fraction * 100), 0, 100);
    if (percent == value()) return;
    setValue(percent);
    repaint();
}

void Gauge::Finish() {
    hide();
    reset();
}

}  // namespace platform
