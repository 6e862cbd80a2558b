#include "graph/store/DataFileReader.h"

#include <algorithm>

#include <QFileInfo>

#include "common/LabelResGraph.h"
#include "graph/store/DataFileFormat.h"
#include "graph/store/DataFileHeader.h"
#include "graph/store/LineReader.h"

namespace graph {
namespace {

class RowReader {
public:
    /// `offset` is added to every time, in hours.
    RowReader(const DataFileHeader& header, double offset, CurveImport& target, ReadPrompts& prompts)
        : header(header), offset(offset), target(target), prompts(prompts), time(target.Curves()[0].LastTime()) {
        for (const TCurve& curve : target.Curves()) values.push_back(curve.Count() > 0 ? curve.Points.last().Value : 0);
    }

    /// False if the user stops here.
    bool Read(std::string_view row) {
        const size_t mark = row.find('&');
        Tokens tokens(row.substr(0, mark), header.Locale.ListSeparator);
        tokens.Skip(header.UnusedTokens);
        const double timeBefore = time;
        TakeTime(tokens);
        TakeValues(tokens);
        if (time < timeBefore && target.Count() > 0 && !disorderAccepted) {
            if (!prompts.ContinueOutOfOrder(target.Count() + 1)) return false;
            disorderAccepted = true;
        }
        target.AddRow(time, values);
        if (mark != std::string_view::npos) target.Annotate(ParseAnnotation(row.substr(mark + 1)));
        return true;
    }

private:
    // A time or value that cannot be read stays what it was in the row before.

    void TakeTime(Tokens& tokens) {
        if (header.RowDateTimes) {
            TakeDateTime(tokens, dateTime);
            if (const auto read = header.RowDateTimes->Parse(dateTime)) time = (*read - header.Start) * 24 + offset;
        } else if (const auto elapsed = tokens.NextNumber(header.Locale.DecimalSeparator)) {
            time = *elapsed / header.UnitsPerHour + offset;
        }
    }

    void TakeValues(Tokens& tokens) {
        for (size_t column = 0; column < values.size() && !tokens.Rest().empty(); ++column) {
            if (const auto value = tokens.NextNumber(header.Locale.DecimalSeparator)) {
                values[column] = *value;
            } else if (column == 0 || target.Count() == 0) {
                throw platform::Error(LabelResGraph::tr("File has an invalid value"));
            }
        }
    }

    const DataFileHeader& header;
    double offset;
    CurveImport& target;
    ReadPrompts& prompts;
    double time;
    std::vector<double> values;
    std::string dateTime;
    bool disorderAccepted = false;
};

void CheckAppend(const CurveStore& store, int columns) {
    // The curves of a loaded gradient are not columns of data.
    if (store.CurveCount() != columns + 1 || store.Curves.back().ScaleIndex == -1) {
        throw platform::Error(LabelResGraph::tr("Append file must have same number of columns as are open"));
    }
    const auto differs = [&](const TCurve& curve) { return curve.Count() != store.Curves[1].Count(); };
    if (std::any_of(store.Curves.begin() + 1, store.Curves.end(), differs)) {
        throw platform::Error(LabelResGraph::tr("Opened columns must be of equal length to append to them"));
    }
}

double AppendOffset(const CurveStore& store, const DataFileHeader& header) {
    const double lastTime = store.Curves[1].LastTime();
    if (!header.RowDateTimes) return lastTime;
    return std::max(lastTime, (header.Start - store.Curves[std::max(store.ActiveCurve, 1)].StartDate) * 24);
}

bool AddCurves(CurveImport& target, const QString& path, const DataFileHeader& header, ReadPrompts& prompts) {
    TCurve pattern;
    pattern.FileName = QFileInfo(path).absoluteFilePath();
    pattern.SerialNumber = header.SerialNumber;
    pattern.CalDate = header.CalDate;
    pattern.StartDate = header.Start;
    return target.AddCurves(pattern, header.Columns, header.Names, header.Units, prompts);
}

/// Fills in what the report says of the file, in the user's formats like every other date of a report.
void DescribeGroup(CurveImport& target, const platform::Locale& locale) {
    const TCurve& first = target.Curves().front();
    const TCurve& last = target.Curves().back();
    TCorrespond& group = target.Store.CorrespondList[last.CorrespondIndex];
    target.Store.UpdateGroupTimes(target.Store.CurveCount() - 1, locale);
    group.SerialNumber = last.SerialNumber;
    group.ToolOffset = group.ToolDepth = group.BuildUp = group.MPP = group.FinalGradient = QString();
    group.MaxPressure = MaximumReading(first, locale);
    group.MaxTemp = MaximumReading(last, locale);
    group.GradientTitle = GradientTitleFor(first.Name, last.SerialNumber);
    group.GradientChecked = false;
    group.Gradient = {};
}

}  // namespace

bool ReadDataFile(CurveStore& store, const QString& path, ReadMode mode, const platform::Locale& locale,
                  ReadPrompts& prompts, const platform::Progress& progress) {
    auto header = ReadDataFileHeader(path, locale, prompts);
    if (!header) return false;
    const bool append = mode == ReadMode::Append;
    if (append) CheckAppend(store, header->Columns);
    if (header->Columns == 0) throw InvalidFileError();

    CurveImport target(store, append ? 1 : store.CurveCount());
    if (!append) {
        if (!AddCurves(target, path, *header, prompts)) return false;
        // Rows with a date and a time keep them, whichever start the user has confirmed.
        header->Start = target.Curves().back().StartDate;
    }

    LineReader lines(path, progress);
    lines.Skip(header->LineCount);
    target.Reserve(lines.Size(), header->RowSize);
    RowReader rows(*header, append ? AppendOffset(store, *header) : 0, target, prompts);
    while (const auto line = lines.Next()) {
        const std::string_view row = Trimmed(*line);
        if (row.size() > 1 && !rows.Read(row)) break;
    }
    if (!target.Finish()) return false;

    DescribeGroup(target, locale);
    store = std::move(target.Store);
    store.RegroupCorrespond();
    if (append) store.DataModified = true;
    return true;
}

}  // namespace graph
