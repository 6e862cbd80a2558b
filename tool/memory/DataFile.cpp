#include "tool/memory/DataFile.h"

#include <algorithm>
#include <string>

#include "calibration/CalError.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace quova {
namespace {

constexpr size_t RowsAtOnce = 4096;

struct Column {
    size_t Width;
    int Precision;
    int Decimals;
};
constexpr Column HoursColumn{10, 9, 5};
constexpr Column SecondsColumn{10, 15, 6};
constexpr Column CountsColumn{12, 15, 0};
constexpr Column PressureColumn{12, 10, 3};
constexpr Column TemperatureColumn{16, 10, 3};

class Rows {
public:
    explicit Rows(char decimalSeparator) : decimalSeparator(decimalSeparator) {}

    void Add(double value, const Column& column) {
        field.clear();
        platform::AppendFixed(field, value, column.Precision, column.Decimals, decimalSeparator);
        // However long a number is, it does not touch the one before it.
        const size_t gap = text.empty() || text.back() == '\n' ? 0 : 1;
        text.append(std::max(column.Width, field.size() + gap) - field.size(), ' ').append(field);
    }
    void EndRow() { text += "\r\n"; }
    void MoveTo(platform::SafeFile& file) {
        file.Write(text);
        text.clear();
    }

private:
    char decimalSeparator;
    std::string field;
    std::string text;
};

QStringList Headings(RecordingKind kind, const std::optional<Conversion>& conversion) {
    const Units units = conversion ? conversion->To : Units();
    if (kind == RecordingKind::Burst) {
        return {"  Time         Pressure",
                conversion ? QString("   sec          (%1)").arg(units.Pressure().Name) : "  sec           (Raw)"};
    }
    return {"  Time         Pressure      Temperature",
            conversion
                ? QString(" (hours)        (%1)           (%2)").arg(units.Pressure().Name, units.Temperature().Name)
                : " (hours)       (RawP)           (RawT)"};
}

QByteArray Header(const DataFile& file, const QStringList& headings) {
    QStringList lines{
        "Start of job:  " + platform::FormatDateTime(u"yyyy/mm/dd hh:nn:ss", file.StartDateTime, file.Locale),
        "Name of File:  " + file.Path};
    const auto add = [&](const char* label, const QString& text) {
        if (!text.isEmpty()) lines << label + text;
    };
    add("Serial Number: ", file.Info.SerialNumber);
    add("Client:        ", file.Info.Client);
    add("Well Info:     ", file.Info.WellInfo);
    add("Location:      ", file.Info.Location);
    lines << "" << headings << "";
    return platform::EncodeText(lines.join("\r\n"));
}

// A sample has single precision, before its conversion and after it.
double AsSample(double value) {
    return calibration::CheckedResult(static_cast<float>(value));
}

void AddJobRow(Rows& rows, const TToolSample& sample, const std::optional<Conversion>& conversion) {
    rows.Add(sample.Time * 24, HoursColumn);
    if (conversion) {
        const auto values = conversion->Calibration.Convert(conversion->Method, sample.Pressure, sample.Temperature);
        rows.Add(conversion->To.Pressure().Convert(AsSample(values.Pressure)), PressureColumn);
        rows.Add(conversion->To.Temperature().Convert(AsSample(values.Temperature)), TemperatureColumn);
    } else {
        rows.Add(sample.Pressure, CountsColumn);
        rows.Add(sample.Temperature, CountsColumn);
    }
}

void AddBurstRow(Rows& rows, const TToolSample& sample, double temperatureCounts,
                 const std::optional<Conversion>& conversion) {
    rows.Add(sample.Time, SecondsColumn);
    if (conversion) {
        const BurstValues values = conversion->Calibration.ConvertBurstSample(conversion->Method, conversion->Channel,
                                                                              sample.Pressure, temperatureCounts);
        rows.Add(conversion->To.Pressure().Convert(AsSample(values.Pressure)), PressureColumn);
    } else {
        rows.Add(sample.Pressure, CountsColumn);
    }
}

}  // namespace

void WriteDataFile(const DataFile& file, const Recording& recording, const std::optional<Conversion>& conversion,
                   const platform::Progress& progress) {
    platform::SafeFile out(file.Path);
    out.Write(Header(file, Headings(recording.Kind, conversion)));

    const std::vector<TToolSample>& samples = recording.ToolSamples;
    Rows rows(file.Locale.DecimalSeparator);
    for (size_t index = 0; index < samples.size(); ++index) {
        if (index % RowsAtOnce == 0) {
            rows.MoveTo(out);
            if (progress) progress(static_cast<double>(index) / static_cast<double>(samples.size()));
        }
        if (recording.Kind == RecordingKind::Job) {
            AddJobRow(rows, samples[index], conversion);
        } else {
            AddBurstRow(rows, samples[index], recording.BurstTemperatureCounts, conversion);
        }
        rows.EndRow();
    }
    rows.MoveTo(out);
    out.Commit();
}

}  // namespace quova
