#include "graph/report/PageText.h"

#include <algorithm>

#include <QTextLayout>

#include "platform/text/DateTime.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

QStringList WrapLine(const QString& text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        lines << text.mid(line.textStart(), line.textLength());
        while (lines.last().endsWith(u' ')) lines.last().chop(1);
    }
    return lines;
}

}  // namespace

int WidestText(const platform::Canvas& canvas, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, canvas.TextWidth(text));
    return widest;
}

QStringList WrapText(const platform::Canvas& canvas, const QString& text, int width) {
    QStringList lines;
    for (QString& line : platform::SplitLines(text)) {
        line.replace(u'\t', "    ");
        lines += canvas.TextWidth(line) <= width ? QStringList(line) : WrapLine(line, canvas.Font(), width);
    }
    return lines;
}

void WriteFitted(platform::Canvas& canvas, const QString& text, int left, int right, int y, Qt::AlignmentFlag align) {
    if (text.isEmpty()) return;
    const QFont font = canvas.Font();
    const int room = std::max(right - left, 1);
    const int lineHeight = canvas.TextHeight();
    int width = canvas.TextWidth(text);
    const bool tooWide = width > room;
    for (QFont smaller = font; width > room && smaller.pixelSize() > 1; width = canvas.TextWidth(text)) {
        smaller.setPixelSize(std::max(smaller.pixelSize() * room / width, 1));
        canvas.SetFont(smaller);
    }
    const int offset = align == Qt::AlignLeft ? 0 : align == Qt::AlignRight ? room - width : (room - width) / 2;
    canvas.TextOut(left + offset, y + (lineHeight - canvas.TextHeight()) * 3 / 4, text);
    if (tooWide) canvas.SetFont(font);
}

QString LongestDateTimeText(const platform::Locale& locale) {
    return platform::DateTimeText(platform::EncodeDateTime({2020, 12, 28}, {22, 58, 58}), locale);
}

}  // namespace graph
