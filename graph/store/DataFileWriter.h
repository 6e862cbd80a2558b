#pragma once

#include <optional>
#include <vector>

#include "graph/store/CurveStore.h"
#include "platform/text/IniFile.h"
#include "platform/text/Progress.h"

namespace graph {

/// The choices that Save Data keeps in the settings file.
struct SaveFormat {
    int DecimalPlaces = 2;
    /// The columns are separated by the list separator, not aligned with blanks.
    bool Comma = true;
    bool RealTime = false;
    bool TwentyFourHours = true;
};

SaveFormat ReadSaveFormat(const platform::IniFile& file);
void WriteSaveFormat(platform::IniFile& file, const SaveFormat& format);

struct SaveOptions {
    QString Path;
    /// Curve indices; 0 is a blank column.
    std::vector<int> SaveList;
    /// The curve that gives the rows their times; 0 for the largest one in the list.
    int TimeBase = 0;
    double Start = 0;
    SaveFormat Format = {};

    // The header lines.
    QStringList Title = {};
    bool WithFileName = false;
    bool WithStart = true;
    std::optional<QString> SerialNumber = {};
    std::optional<QString> CalDate = {};
};

/// A free name beside the file that a curve came from: "job_New.rec", then "job_New_1.rec".
QString DefaultSavePath(const QString& curveFileName);

/// Whether all chosen curves are in the group of the time base.
bool CurvesCorrespond(const CurveStore& store, const SaveOptions& options);

/// Throws platform::Error, and then leaves an older file whole.
void WriteDataFile(const CurveStore& store, const SaveOptions& options, const platform::Locale& locale,
                   const platform::Progress& progress = {});

}  // namespace graph
