#include "platform/widgets/Look.h"

#include <random>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace platform {
namespace {

QPalette ProgramPalette() {
    QPalette palette(MainFormColor, MainFormColor);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(48, 96, 168));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    }
    return palette;
}

QImage StoneImage() {
    QImage image(100, 600, QImage::Format_RGB32);
    std::minstd_rand random(1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 201 + static_cast<int>(random() % 6 + random() % 6);
            image.setPixel(x, y, qRgb(grey, grey, grey - 2));
        }
    }
    return image;
}

}  // namespace

void ApplyLook() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(ProgramPalette());
    QToolTip::setPalette(ProgramPalette());

    QPalette menu = ProgramPalette();
    menu.setColor(QPalette::Window, MenuBackColor);
    menu.setColor(QPalette::Base, MenuBackColor);
    QApplication::setPalette(menu, "QMenu");

    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QPalette FormPalette() {
    QPalette palette = ProgramPalette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::AlternateBase, GridFixedColor);  // Behind the day names of a calendar.
    palette.setColor(QPalette::Text, Qt::yellow);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(96, 96, 96));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(200, 200, 200));
    return palette;
}

QBrush PanelTexture() {
    static const QImage stone = StoneImage();
    return stone;
}

void FillBackground(QWidget& control, const QColor& color) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, color);
    control.setPalette(palette);
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
}

}  // namespace platform
