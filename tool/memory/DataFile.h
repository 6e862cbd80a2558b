#pragma once

#include <vector>

#include "platform/text/Progress.h"
#include "tool/memory/ToolCalibration.h"
#include "tool/memory/Units.h"

namespace quova {

enum class RecordingKind { Job, Burst };

/// A job or a burst, in counts.
struct Recording {
    RecordingKind Kind = RecordingKind::Job;
    std::vector<TToolSample> ToolSamples;
    double BurstTemperatureCounts = 0;
};

/// One line each.
struct JobInfo {
    QString SerialNumber;
    QString Client;
    QString WellInfo;
    QString Location;
};

struct DataFile {
    QString Path;
    double StartDateTime = 0;
    JobInfo Info;
    platform::Locale Locale;
};

/// The way from counts to the values that the user wants.
struct Conversion {
    const ToolCalibration& Calibration;
    Algorithm Method;
    BurstChannel Channel;
    Units To;
};

/// Writes counts, or values if there is a conversion. After an Error an older file of the name is still whole.
void WriteDataFile(const DataFile& file, const Recording& recording, const std::optional<Conversion>& conversion,
                   const platform::Progress& progress = {});

}  // namespace quova
