#pragma once

#include <optional>
#include <string>

#include "graph/store/CurveImport.h"
#include "graph/store/Tokens.h"

namespace graph {

/// What must be known of a data file before its rows can be read.
struct DataFileHeader {
    QString SerialNumber;
    QString CalDate;
    double Start = 0;
    /// The user's, with the date and time formats confirmed for this file.
    platform::Locale Locale;
    /// The lines before the first row.
    int LineCount = 0;

    /// The number of value columns.
    int Columns = 0;
    QStringList Names;
    QStringList Units;
    /// The length of a row, for an estimate of their number.
    size_t RowSize = 0;

    /// 2 with double time columns.
    int UnusedTokens = 0;
    /// Of elapsed times: 1 for hours, 3600 for seconds.
    double UnitsPerHour = 1;
    /// Set when the time column holds date-times.
    std::optional<DateTimeReader> RowDateTimes;
};

/// Nothing if the file has no data row. Throws platform::Error.
std::optional<DataFileHeader> ReadDataFileHeader(const QString& path, const platform::Locale& locale,
                                                 ReadPrompts& prompts);

/// Takes a date, a time and, if one follows, an AM or PM mark, and puts them into `text` with blanks between.
void TakeDateTime(Tokens& tokens, std::string& text);

}  // namespace graph
