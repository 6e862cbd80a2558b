#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "simulator/Model.h"

// What the tool keeps in its memory. The results are for Flash::Set.
namespace simulator {

/// Appends the low bytes of a number, the highest of them first.
void AppendNumber(QByteArray& bytes, int value, int size);

struct Counts {
    int Pressure = 0;
    int Temperature = 0;
};

struct JobRecord {
    /// Since the start of the job. The tool keeps the low 16 bits.
    int Seconds = 0;
    int RawPressure = 0;
    int RawTemperature = 0;
};

/// Marks where the job paused for a burst of this rate exponent.
constexpr JobRecord GapMarker(int code) {
    return {0, 0, code};
}

/// How many records make a job of just so many pages; its mark takes the place of one.
constexpr int RecordsInPages(int pages) {
    return pages * (PageSize / 8) - 1;
}

QByteArray EncodeJob(const std::vector<JobRecord>& records);

struct Burst {
    int TriggerSeconds = 0;
    /// The rate is 115200 / 2^RateExponent samples a second.
    int RateExponent = 0;
    int RawTemperature = 0;
    int GapCount = 0;
    /// A reader takes whole pages, and finds 0xFFFF where samples are missing from the last one.
    std::vector<std::uint16_t> Samples{};
};

/// How many samples make a burst of just so many pages; its header takes the place of six.
constexpr int SamplesInPages(int pages) {
    return pages * (PageSize / 2) - 6;
}

/// In the byte layout of that firmware.
QByteArray EncodeBurst(const Burst& burst, int firmwareDay);

QByteArray EncodeConfig(const QByteArray& serialNumber, const QByteArray& burstGain, const QByteArray& burstOffset,
                        const QByteArray& pressureGain);

/// The text of a ".dat" file as it lies from FirstCalPage on.
QByteArray EncodeCalTable(const QByteArray& text);

}  // namespace simulator
