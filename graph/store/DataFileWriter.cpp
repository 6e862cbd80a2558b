#include "graph/store/DataFileWriter.h"

#include <algorithm>
#include <map>
#include <string>

#include <QDir>
#include <QFileInfo>

#include "common/LabelResGraph.h"
#include "graph/store/DataFileFormat.h"
#include "graph/store/Settings.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

constexpr int NameWidth = 15;
constexpr int ValueWidth = 14;
constexpr int Precision = 15;
constexpr int HourDecimals = 8;
constexpr int RowsAtOnce = 1000;
/// In days (0.432 s). A row's real time is written as the second it reaches after this lead, cut, not rounded.
constexpr double RealTimeLead = 5e-6;
constexpr char16_t Pattern24Hours[] = u"yyyy/MM/dd HH:mm:ss";
constexpr char16_t Pattern12Hours[] = u"yyyy/MM/dd hh:mm:ss ampm";

/// The first of the chosen curves with the most samples; 0 if none is plotted.
int LargestCurve(const CurveStore& store, const SaveOptions& options) {
    int largest = 0;
    for (const int curve : options.SaveList) {
        if (store.ScaleOf(curve) && store.Curves[curve].Count() > store.Curves[largest].Count()) largest = curve;
    }
    return largest;
}

int TimeBaseOf(const CurveStore& store, const SaveOptions& options) {
    return options.TimeBase > 0 ? options.TimeBase : LargestCurve(store, options);
}

QStringList KeywordLines(const SaveOptions& options, const platform::Locale& locale) {
    QStringList lines;
    for (const QString& title : options.Title) {
        // A title such as "2nd run" or "Tight hole" would be read back as a row or as the column names.
        lines << (KindOfHeaderLine(title) == HeaderLine::Ignored ? title : "# " + title);
    }
    if (options.WithFileName) lines << FileNameKeyword + QFileInfo(options.Path).fileName();
    if (options.SerialNumber) lines << SerialNumberKeyword + *options.SerialNumber;
    if (options.WithStart) {
        const char16_t* pattern = options.Format.TwentyFourHours ? Pattern24Hours : Pattern12Hours;
        lines << StartOfJobKeyword + platform::FormatDateTime(pattern, options.Start, locale);
    }
    if (options.CalDate) lines << CalibrationKeyword + *options.CalDate;
    if (options.Format.Comma) {
        for (QString& line : lines) line += QLatin1Char(locale.ListSeparator);
    }
    return lines;
}

QStringList HeadingRows(const CurveStore& store, const SaveOptions& options, const platform::Locale& locale) {
    const QLatin1Char separator(locale.ListSeparator);
    // Whatever its text, a heading is exactly one token.
    const auto heading = [&](const QString& text, int width) -> QString {
        const QString token = text.isEmpty() ? "_" : WithoutBlanks(text).replace(u'\t', u'_').replace(separator, u'_');
        return options.Format.Comma ? separator + token : (u' ' + token).rightJustified(width);
    };
    QString names = TimeHeading + QString(options.Format.RealTime ? 14 : 6, u' ');
    QString units = options.Format.RealTime ? "(Real-Time)       " : "(Hours)  ";
    for (const int curve : options.SaveList) {
        if (curve == 0) {
            names += QString(NameWidth, u' ');
            units += QString(ValueWidth, u' ');
        } else if (const TGraphScale* scale = store.ScaleOf(curve)) {
            names += heading(store.Curves[curve].Name, NameWidth);
            units += heading(scale->Units, ValueWidth);
        }
    }
    return {names, units};
}

struct Column {
    /// Null for a blank column.
    const TCurve* Curve = nullptr;
    /// By sample, each with its "&".
    std::map<int, QByteArray> Annotations = {};
};

/// The sample that a curve shows in a row, or -1. The cursor only moves forward.
int SampleInRow(const TCurve& curve, int row, double time, int& cursor) {
    if (row < curve.Count() && curve.Points[row].Time == time) return row;
    if (curve.FirstTime() > time) return -1;
    while (cursor < curve.Count() && curve.Points[cursor].Time < time) ++cursor;
    return cursor < curve.Count() ? cursor : -1;
}

std::vector<Column> ColumnsOf(const CurveStore& store, const SaveOptions& options) {
    std::vector<Column> columns;
    int valueColumn = 0;
    for (const int curve : options.SaveList) {
        if (curve == 0) columns.emplace_back();
        if (!store.ScaleOf(curve)) continue;
        Column& column = columns.emplace_back(Column{&store.Curves[curve]});
        for (const TInfoPoint& point : store.InfoPoints) {
            if (point.CurveIndex != curve) continue;
            column.Annotations.emplace(point.PointIndex,
                                       " &" + platform::EncodeText(AnnotationText(point, valueColumn)));
        }
        ++valueColumn;
    }
    return columns;
}

class RowWriter {
public:
    RowWriter(const CurveStore& store, const SaveOptions& options, const platform::Locale& locale)
        : options(options),
          locale(locale),
          timeBase(store.Curves[TimeBaseOf(store, options)]),
          largest(store.Curves[LargestCurve(store, options)]),
          columns(ColumnsOf(store, options)),
          cursors(columns.size()) {}

    int RowCount() const { return largest.Count(); }

    /// Rows are asked for in order.
    void AppendRow(std::string& text, int row) {
        const double time = TimeOf(row);
        AppendTime(text, time);
        const QByteArray* annotation = nullptr;
        for (size_t i = 0; i < columns.size(); ++i) {
            const TCurve* curve = columns[i].Curve;
            if (!curve) {
                text.append(ValueWidth, ' ');
                continue;
            }
            const int sample = SampleInRow(*curve, row, time, cursors[i]);
            AppendValue(text, sample < 0 ? nullptr : &curve->Points[sample]);
            const auto found = columns[i].Annotations.find(sample);
            if (found != columns[i].Annotations.end() && !ShownAgain(i, row, sample)) annotation = &found->second;
        }
        if (annotation) text.append(annotation->data(), annotation->size());
        text += "\r\n";
    }

private:
    double TimeOf(int row) const { return (row < timeBase.Count() ? timeBase : largest).Points[row].Time; }

    /// A sample may fill several rows. Its info point is written once, in the last and nearest of them.
    bool ShownAgain(size_t column, int row, int sample) const {
        int cursor = cursors[column];
        return row + 1 < RowCount() && SampleInRow(*columns[column].Curve, row + 1, TimeOf(row + 1), cursor) == sample;
    }

    void AppendTime(std::string& text, double hours) const {
        if (!options.Format.RealTime) {
            platform::AppendFixed(text, hours, Precision, HourDecimals, locale.DecimalSeparator);
            return;
        }
        const double dateTime = options.Start + hours / 24 + RealTimeLead;
        constexpr auto Cut = platform::Seconds::Cut;
        text += (options.Format.TwentyFourHours ? platform::FormatDateTime(Pattern24Hours, dateTime, locale, Cut)
                                                : platform::DateTimeText(dateTime, locale, Cut))
                    .toStdString();
    }

    void AppendValue(std::string& text, const TCurvePoint* sample) const {
        const int decimals = options.Format.DecimalPlaces;
        const size_t start = text.size();
        text += options.Format.Comma ? locale.ListSeparator : ' ';
        // With fewer than two decimals, the mark of a missing sample would become a reading.
        if (sample && (sample->HasValue() || decimals >= 2)) {
            platform::AppendFixed(text, sample->Value, Precision, decimals, locale.DecimalSeparator);
        } else {
            platform::AppendFixed(text, NoValue, Precision, 3, locale.DecimalSeparator);
            text += ' ';
        }
        const size_t length = text.size() - start;
        if (!options.Format.Comma && length < ValueWidth) text.insert(start, ValueWidth - length, ' ');
    }

    const SaveOptions& options;
    const platform::Locale& locale;
    const TCurve& timeBase;
    const TCurve& largest;
    std::vector<Column> columns;
    std::vector<int> cursors;
};

}  // namespace

SaveFormat ReadSaveFormat(const platform::IniFile& file) {
    return {.DecimalPlaces = file.ReadInteger(MiscSection, "DecimalPlaces", 2, 0, 9),
            .Comma = file.ReadInteger(MiscSection, "DelimiterSelectionIndex", 1, 0, 1) == 1,
            .RealTime = file.ReadInteger(MiscSection, "TimeFormatSelectionIndex", 0, 0, 1) == 1,
            .TwentyFourHours = ReadMiscFlag(file, "24HourFormat")};
}

void WriteSaveFormat(platform::IniFile& file, const SaveFormat& format) {
    file.WriteInteger(MiscSection, "DecimalPlaces", format.DecimalPlaces);
    file.WriteInteger(MiscSection, "DelimiterSelectionIndex", format.Comma ? 1 : 0);
    file.WriteInteger(MiscSection, "TimeFormatSelectionIndex", format.RealTime ? 1 : 0);
    WriteMiscFlag(file, "24HourFormat", format.TwentyFourHours);
}

QString DefaultSavePath(const QString& curveFileName) {
    const QFileInfo source(curveFileName);
    const QString extension = source.fileName().mid(source.baseName().size());
    const QString stem = source.dir().filePath(source.baseName() + LabelResGraph::tr("_New"));
    QString path = stem + extension;
    for (int number = 1; QFileInfo::exists(path); ++number) path = stem + u'_' + QString::number(number) + extension;
    return path;
}

bool CurvesCorrespond(const CurveStore& store, const SaveOptions& options) {
    const TCorrespond* group = store.GroupOf(TimeBaseOf(store, options));
    return std::ranges::all_of(options.SaveList,
                               [&](int curve) { return curve == 0 || store.GroupOf(curve) == group; });
}

void WriteDataFile(const CurveStore& store, const SaveOptions& options, const platform::Locale& locale,
                   const platform::Progress& progress) {
    RowWriter rows(store, options, locale);
    if (rows.RowCount() == 0) throw platform::Error(LabelResGraph::tr("Select Data columns to save"));
    const QStringList lines = KeywordLines(options, locale) << QString() << HeadingRows(store, options, locale);
    const QByteArray header = platform::EncodeText(lines.join("\r\n") + "\r\n");
    if (header.size() > MaxHeaderSize) {
        throw platform::WriteError(options.Path, LabelResGraph::tr("The title is too long"));
    }

    platform::SafeFile file(options.Path);
    file.Write(header);
    std::string text;
    for (int first = 0; first < rows.RowCount(); first += RowsAtOnce) {
        text.clear();
        const int end = std::min(first + RowsAtOnce, rows.RowCount());
        for (int row = first; row < end; ++row) rows.AppendRow(text, row);
        file.Write(text);
        if (progress) progress(static_cast<double>(end) / rows.RowCount());
    }
    file.Commit();
}

}  // namespace graph
