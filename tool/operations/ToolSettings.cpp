#include "tool/operations/ToolSettings.h"

#include <QDir>

#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace quova {
namespace {

QString SettingsFile(const QString& programDir) {
    return QDir(programDir).filePath("Quova1.cfg");
}

QStringList SettingsLines(const QString& programDir) {
    try {
        return platform::ReadLines(SettingsFile(programDir));
    } catch (const platform::Error&) {
        return {};
    }
}

// An empty line, or a number outside the list, leaves the index as it is. False if the line is no number.
bool ReadIndex(const QString& line, size_t listSize, int& index) {
    const auto number = line.isEmpty() ? index : platform::ParseInteger(line);
    if (number && *number >= 0 && static_cast<size_t>(*number) < listSize) index = *number;
    return number.has_value();
}

}  // namespace

ToolSettings LoadToolSettings(const QString& programDir) {
    const QStringList lines = SettingsLines(programDir);
    ToolSettings settings;
    const auto comPort = platform::ParseInteger(lines.value(0));
    if (!comPort) return settings;
    settings.ComPort = *comPort;
    settings.Info = {{}, lines.value(3), lines.value(4), lines.value(5)};

    int counts = 0;
    if (lines.value(6).isEmpty() || !ReadIndex(lines.value(6), 3, counts)) return settings;
    settings.Counts = static_cast<CountsMode>(counts);
    if (!ReadIndex(lines.value(7), PressureUnits.size(), settings.ChosenUnits.PressureIndex)) return settings;
    ReadIndex(lines.value(8), TemperatureUnits.size(), settings.ChosenUnits.TemperatureIndex);
    return settings;
}

void SaveToolSettings(const QString& programDir, const ToolSettings& settings) {
    const JobInfo& info = settings.Info;
    platform::WriteLines(
        SettingsFile(programDir),
        {QString::number(settings.ComPort), settings.QuickConnect ? "TRUE" : "FALSE", info.SerialNumber, info.Client,
         info.WellInfo, info.Location, QString::number(static_cast<int>(settings.Counts)),
         QString::number(settings.ChosenUnits.PressureIndex), QString::number(settings.ChosenUnits.TemperatureIndex)});
}

}  // namespace quova
