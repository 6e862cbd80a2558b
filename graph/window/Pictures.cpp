#include "graph/window/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "common/Constants.h"
#include "platform/canvas/Canvas.h"

namespace graph {
namespace {

constexpr QColor Ink(40, 48, 64);
constexpr QColor Blue(24, 80, 176);
constexpr QColor Red(192, 40, 40);

/// Lets `draw` work on a sheet of the size `design`, and renders it finely enough for a dense screen.
QPixmap Render(QSize size, QSize design, const std::function<void(QPainter&)>& draw) {
    constexpr int Density = 2;
    QPixmap picture(size * Density);
    picture.setDevicePixelRatio(Density);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(size.width()) / design.width(),
                  static_cast<double>(size.height()) / design.height());
    draw(painter);
    return picture;
}

void DrawToolIcon(QPainter& painter, ToolIcon icon) {
    const auto pen = [&](QColor color) {
        painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    const auto line = [&](QColor color, const QList<QPointF>& points) {
        pen(color);
        painter.drawPolyline(QPolygonF(points));
    };
    const auto ring = [&](QColor color, QPointF centre, double radius) {
        pen(color);
        painter.drawEllipse(centre, radius, radius);
    };
    const auto arrow = [&](QColor color, double from, double to, double y) {
        const double back = to > from ? -3 : 3;
        line(color, {{from, y}, {to, y}});
        line(color, {{to + back, y - 3}, {to, y}, {to + back, y + 3}});
    };
    const auto cross = [&](QColor color, double x, double y, double arm) {
        line(color, {{x - arm, y - arm}, {x + arm, y + arm}});
        line(color, {{x - arm, y + arm}, {x + arm, y - arm}});
    };

    switch (icon) {
        case ToolIcon::Point:
            line(Blue, {{13, 2}, {13, 16}});
            arrow(Ink, 2, 11, 9);
            break;
        case ToolIcon::AddInfo:
            line(Red, {{11, 14}, {17, 14}});
            line(Red, {{14, 11}, {14, 17}});
            [[fallthrough]];
        case ToolIcon::InfoPoint:
            line(Ink, {{4, 13}, {7, 8}, {16, 8}, {16, 2}, {7, 2}, {7, 8}});
            ring(Blue, {3, 15}, 1.5);
            break;
        case ToolIcon::ZoomIn:
            line(Blue, {{7.5, 5}, {7.5, 10}});
            [[fallthrough]];
        case ToolIcon::ZoomOut:
            line(Blue, {{5, 7.5}, {10, 7.5}});
            ring(Ink, {7.5, 7.5}, 5.5);
            line(Ink, {{12, 12}, {16, 16}});
            break;
        case ToolIcon::ZoomReset:
            line(Ink, {{2, 3}, {16, 3}, {16, 15}, {2, 15}, {2, 3}});
            line(Blue, {{4, 12}, {7, 7}, {10, 10}, {14, 6}});
            break;
        case ToolIcon::ResetRange:
            line(Ink, {{2, 2}, {2, 16}});
            line(Ink, {{16, 2}, {16, 16}});
            cross(Red, 9, 9, 3);
            break;
        case ToolIcon::Delete:
            cross(Red, 9, 9, 5.5);
            break;
        case ToolIcon::Filter:
            line(Ink, {{2, 3}, {16, 3}, {11, 9}, {11, 16}, {7, 13}, {7, 9}, {2, 3}});
            break;
        case ToolIcon::Gradients:
            line(Ink, {{2, 16}, {2, 2}, {16, 2}});
            line(Blue, {{5, 5}, {7, 10}, {16, 16}});
            break;
        case ToolIcon::Stretch:
            arrow(Blue, 9, 1.5, 9);
            arrow(Blue, 9, 16.5, 9);
            line(Ink, {{9, 3}, {9, 15}});
            break;
        case ToolIcon::Shift:
            line(Ink, {{3, 3}, {3, 15}});
            arrow(Blue, 6, 16, 9);
            break;
        case ToolIcon::Sync:
            arrow(Blue, 16, 5, 5);
            arrow(Red, 12, 5, 13);
            line(Ink, {{2, 1}, {2, 17}});
            break;
        case ToolIcon::Difference:
            line(Ink, {{9, 3}, {16, 15}, {2, 15}, {9, 3}});
            break;
    }
}

/// A pressure build-up on a tile of 100 by 100.
void DrawEmblem(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Blue);
    painter.drawRoundedRect(QRectF(0, 0, 100, 100), 16, 16);
    QPainterPath curve({14, 56});
    curve.lineTo(28, 56);
    curve.lineTo(34, 80);
    curve.lineTo(44, 80);
    curve.cubicTo(46, 34, 56, 26, 86, 24);
    painter.strokePath(curve, QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

QIcon IconOf(ToolIcon icon) {
    return Render({18, 18}, {18, 18}, [icon](QPainter& painter) { DrawToolIcon(painter, icon); });
}

QIcon ProgramIcon() {
    return Render({64, 64}, {100, 100}, DrawEmblem);
}

QPixmap LogoPicture(QSize size) {
    return Render(size, {576, 168}, [](QPainter& painter) {
        painter.setPen(Ink);
        painter.setFont(platform::MakeFont("Arial", 88, true));
        painter.drawText(210, 94, BrandName);
        painter.setPen(Blue);
        painter.setFont(platform::MakeFont("Arial", 36));
        painter.drawText(214, 142, QString(ProgramTitle) + VersionSuffix);
        painter.translate(56, 22);
        painter.scale(1.24, 1.24);
        DrawEmblem(painter);
    });
}

}  // namespace graph
