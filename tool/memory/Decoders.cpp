#include "tool/memory/Decoders.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quova {
namespace {

constexpr int JobRecordSize = 8;
constexpr std::uint32_t NoCounts = 0xFFFFFF;
constexpr int BurstHeaderSamples = 6;
constexpr int MaxRateExponent = 7;

double SamplesPerSecond(int rateExponent) {
    return std::ldexp(115200.0, -rateExponent);
}

double BurstSeconds(int rateExponent) {
    return BurstSlotPages * BurstSamplesPerPage / SamplesPerSecond(rateExponent);
}

// The time that the tool's clock has missed while `count` bursts were taken and stored.
double GapSeconds(const Identity& tool, int rateExponent, int count) {
    if (tool.KeepsTimeInGaps()) return 0;
    if (tool.HasPressureGain()) return (BurstSeconds(rateExponent) + 23.55) * count;
    return BurstSeconds(std::max(rateExponent, 1)) * 5.5 * count + (rateExponent == 1 ? 2 : 0);
}

bool IsGapMarker(QByteArrayView record) {
    return BigEndian(record, 0, 3) == 0 && BigEndian(record, 3, 3) == 0;
}

}  // namespace

void JobDecoder::Decode(QByteArrayView page, std::vector<TToolSample>& samples) {
    for (int index = firstRecord; index < JobRecordsPerPage; ++index) {
        const QByteArrayView record = page.sliced(index * JobRecordSize, JobRecordSize);
        if (IsGapMarker(record)) {
            gapSeconds += GapSeconds(tool, static_cast<uchar>(record[7]), 1);
            afterGap = true;
        } else if (afterGap) {
            // The record after a gap is dropped; at the start of a page, the next one is too.
            afterGap = index <= firstRecord;
        } else {
            firstRecord = 0;
            const std::uint32_t pressure = BigEndian(record, 2, 3);
            const std::uint32_t temperature = BigEndian(record, 5, 3);
            if (pressure == NoCounts && temperature == NoCounts) continue;
            samples.push_back(
                {static_cast<float>(pressure), static_cast<float>(temperature), Days(BigEndian(record, 0, 2))});
        }
    }
}

double JobDecoder::Days(std::uint32_t storedTick) {
    constexpr double HalfSecond = 0.5 / 86400;
    // The record that wraps is placed a second late. A repeat of its tick is neither earlier nor another wrap.
    const int wrapped = storedTick < lastStoredTick ? 1 : 0;
    lastStoredTick = storedTick;
    wraps += wrapped;
    const std::int64_t tick = std::max(wraps * 65536 + storedTick + wrapped, lastTick);
    const bool repeated = tick == std::exchange(lastTick, tick);
    return (static_cast<double>(tick) + gapSeconds) / 24 / 3600 + (repeated ? HalfSecond : 0);
}

void BurstDecoder::Decode(QByteArrayView page, std::vector<TToolSample>& samples) {
    const bool isHeader = !std::exchange(headerRead, true);
    if (isHeader) ReadHeader(page);
    const double rate = SamplesPerSecond(rateExponent);
    for (int index = isHeader ? BurstHeaderSamples : 0; index < BurstSamplesPerPage; ++index) {
        const double seconds = static_cast<double>(samples.size()) / rate + startSeconds + gapSeconds;
        samples.push_back({static_cast<float>(SampleValue(page, index)), 0, seconds});
    }
    carried = static_cast<uchar>(page.back());
}

void BurstDecoder::ReadHeader(QByteArrayView page) {
    const int exponent = static_cast<uchar>(page[4]);
    rateExponent = std::min(exponent, MaxRateExponent);
    // A quarter of the burst lies before its trigger.
    startSeconds = BigEndian(page, 1, 3) - BurstSeconds(exponent) / 4;
    if (!tool.HasFullBurstHeader()) return;
    temperatureCounts = BigEndian(page, 5, 3);
    gapSeconds = GapSeconds(tool, exponent, static_cast<uchar>(page[8]));
}

int BurstDecoder::SampleValue(QByteArrayView page, int index) const {
    const auto byte = [&](int position) { return position < 0 ? carried : static_cast<uchar>(page[position]); };
    const int at = 2 * index;
    if (tool.HasBigEndianBursts()) return byte(at - 1) << 8 | byte(at);
    if (rateExponent == 1) return byte(at + 1) << 8 | byte(at);
    return byte(at) << 8 | byte(at - 1);
}

}  // namespace quova
