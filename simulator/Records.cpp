#include "simulator/Records.h"

#include <QtEndian>

namespace simulator {

void AppendNumber(QByteArray& bytes, int value, int size) {
    const int bigEndian = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&bigEndian) + sizeof bigEndian - size, size);
}

QByteArray EncodeJob(const std::vector<JobRecord>& records) {
    QByteArray bytes = QByteArray::fromHex("3700000000000000");
    for (const JobRecord& record : records) {
        AppendNumber(bytes, record.Seconds, 2);
        AppendNumber(bytes, record.RawPressure, 3);
        AppendNumber(bytes, record.RawTemperature, 3);
    }
    return bytes;
}

QByteArray EncodeBurst(const Burst& burst, int firmwareDay) {
    QByteArray bytes(1, 0x38);
    AppendNumber(bytes, burst.TriggerSeconds, 3);
    AppendNumber(bytes, burst.RateExponent, 1);
    if (firmwareDay >= BurstTemperatureDay) {
        AppendNumber(bytes, burst.RawTemperature, 3);
        AppendNumber(bytes, burst.GapCount, 1);
    }

    // The samples run on across the pages, so with an odd start one of them straddles each page's end.
    const bool bigEndian = firmwareDay >= BigEndianBurstDay;
    bytes = bytes.leftJustified(!bigEndian && burst.RateExponent == 1 ? 12 : 11, 0);
    for (const std::uint16_t sample : burst.Samples) AppendNumber(bytes, bigEndian ? sample : qbswap(sample), 2);
    return bytes;
}

QByteArray EncodeConfig(const QByteArray& serialNumber, const QByteArray& burstGain, const QByteArray& burstOffset,
                        const QByteArray& pressureGain) {
    QByteArray bytes;
    for (const QByteArray& text : {serialNumber, burstGain, burstOffset, pressureGain}) {
        bytes += text.leftJustified(20, 0, true);
    }
    return bytes.leftJustified(PageSize, 0);
}

QByteArray EncodeCalTable(const QByteArray& text) {
    return '\0' + text;
}

}  // namespace simulator
