#pragma once

#include <QBrush>
#include <QPalette>

class QWidget;

namespace platform {

inline constexpr QColor MainFormColor(204, 204, 204);
inline constexpr QColor PanelColor(204, 204, 204);
inline constexpr QColor TabColor(192, 192, 192);
inline constexpr QColor MenuBackColor(187, 187, 187);
inline constexpr QColor GridFixedColor(64, 64, 64);
inline constexpr QColor GridHighlightColor(240, 255, 255);

/// Gives the application its style, font and colours, whatever the desktop's theme is.
void ApplyLook();

/// The colours of a form: its edits, lists and grids show yellow text on black.
QPalette FormPalette();

/// Fills a control's background with a colour of its own, in place of the form's texture behind it.
void FillBackground(QWidget& control, const QColor& color);

/// The stone texture of the panels.
QBrush PanelTexture();

}  // namespace platform
