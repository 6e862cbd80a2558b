#include "graph/store/DataFileFormat.h"

#include "common/LabelResGraph.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr char LineBreakMark[] = "~!";

enum AnnotationField { Column, LabelX, LabelY, LabelText, Depth, GradientFlag, Comments };

}  // namespace

HeaderLine KindOfHeaderLine(QStringView line) {
    while (line.startsWith(u' ') || line.startsWith(QChar::Null)) line = line.sliced(1);
    const auto beginsLike = [&](const char* keyword, int length) {
        return line.startsWith(QLatin1String(keyword, length), Qt::CaseInsensitive);
    };
    if (beginsLike(TimeHeading, 2)) return HeaderLine::ColumnNames;
    if (beginsLike(StartOfJobKeyword, 4)) return HeaderLine::StartOfJob;
    if (beginsLike(SerialNumberKeyword, 4)) return HeaderLine::SerialNumber;
    if (beginsLike(CalibrationKeyword, 4)) return HeaderLine::Calibration;
    if (line.startsWith(u"Quar") || line.startsWith(u"quar") || line.startsWith(u"QUAR")) {
        return HeaderLine::QuartzSerialNumber;
    }
    return !line.isEmpty() && QStringView(u".0123456789").contains(line[0]) ? HeaderLine::DataRow : HeaderLine::Ignored;
}

std::optional<TInfoPoint> ParseAnnotation(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    const QStringList fields = platform::DecodeText(text).split(u',');
    const auto number = [&](int field) { return fields.value(field).isEmpty() ? QString("0") : fields[field]; };
    const auto column = platform::ParseInteger(number(Column));
    const auto x = platform::ParseInteger(number(LabelX));
    const auto y = platform::ParseInteger(number(LabelY));
    const auto depth = platform::ParseNumber(number(Depth), platform::Locale());
    if (!column || !x || !y || !depth) return std::nullopt;
    return TInfoPoint{.CurveIndex = *column,
                      .LabelX = *x,
                      .LabelY = *y,
                      .Comments = fields.mid(Comments).join(u',').replace(LineBreakMark, "\n"),
                      .LabelText = fields.value(LabelText),
                      .Depth = *depth,
                      .GradientPoint = fields.value(GradientFlag).startsWith(u'1')};
}

QString AnnotationText(const TInfoPoint& point, int column) {
    const QStringList fields = {QString::number(column),
                                QString::number(point.LabelX),
                                QString::number(point.LabelY),
                                QString(point.LabelText).replace(u',', u';').replace(u'\n', u' '),
                                platform::FormatGeneral(point.Depth, platform::Locale()),
                                point.GradientPoint ? "1" : "0",
                                QString(point.Comments).replace(u'\n', LineBreakMark)};
    return fields.join(u',').remove(u'\r');
}

platform::Error InvalidFileError() {
    return platform::Error(LabelResGraph::tr("File is invalid, Aborting"));
}

}  // namespace graph
