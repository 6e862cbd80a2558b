#pragma once

#include <QStringList>

#include "platform/canvas/Canvas.h"
#include "platform/text/Locale.h"

// Texts on report pages, in the canvas's font. None is ever cut off.
namespace graph {

int WidestText(const platform::Canvas& canvas, const QStringList& texts);

/// Breaks a text at its line ends and, where a line is too wide, between words or else inside one.
QStringList WrapText(const platform::Canvas& canvas, const QString& text, int width);

/// Writes a line between `left` and `right`, in smaller characters if it is too wide.
void WriteFitted(platform::Canvas& canvas, const QString& text, int left, int right, int y, Qt::AlignmentFlag align);

/// A date and time with two digits wherever there can be two, to measure a column by.
QString LongestDateTimeText(const platform::Locale& locale);

}  // namespace graph
