#pragma once

#include <optional>
#include <string_view>

#include "common/Records.h"
#include "platform/text/Error.h"

// What the readers and the writer of data files agree on. None of these words is ever translated.
namespace graph {

inline constexpr char StartOfJobKeyword[] = "Start of job:  ";
inline constexpr char SerialNumberKeyword[] = "Serial number: ";
inline constexpr char CalibrationKeyword[] = "Calibration:   ";
inline constexpr char FileNameKeyword[] = "File name:     ";
inline constexpr char TimeHeading[] = "Time";

/// In bytes, up to the first data row.
inline constexpr int MaxHeaderSize = 4096;

enum class HeaderLine { Ignored, ColumnNames, StartOfJob, SerialNumber, QuartzSerialNumber, Calibration, DataRow };

/// What a line means as long as the header lasts.
HeaderLine KindOfHeaderLine(QStringView line);

/// Reads the text after a row's "&": column, label offsets, label, depth, gradient flag and comment. The column,
/// counted from 0, is returned as CurveIndex. Nothing if the text is too short or a field cannot be converted.
std::optional<TInfoPoint> ParseAnnotation(std::string_view text);
/// The text that follows the "&".
QString AnnotationText(const TInfoPoint& point, int column);

platform::Error InvalidFileError();

}  // namespace graph
