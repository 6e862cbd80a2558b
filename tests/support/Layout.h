#pragma once

#include <QStringList>

class QWidget;

namespace support {

/// Describes each visible text of the window that does not fit: a label, button, check box, radio button or group
/// title narrower or lower than its text, or a control that reaches beyond the window's edge. Every page of
/// its tab controls is looked at. Empty when all fit.
QStringList ClippedTexts(QWidget& window);

}  // namespace support
