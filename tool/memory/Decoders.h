#pragma once

#include <vector>

#include "tool/memory/Identity.h"

namespace quova {

inline constexpr int JobRecordsPerPage = 128;
inline constexpr int BurstSamplesPerPage = 512;

/// Turns the pages of one job, from its header page on, into samples.
class JobDecoder {
public:
    explicit JobDecoder(const Identity& tool) : tool(tool) {}

    void Decode(QByteArrayView page, std::vector<TToolSample>& samples);

private:
    double Days(std::uint32_t storedTick);

    Identity tool;
    /// The job's mark takes the place of the first record.
    int firstRecord = 1;
    bool afterGap = false;
    double gapSeconds = 0;
    std::int64_t wraps = 0;
    std::uint32_t lastStoredTick = 0;
    std::int64_t lastTick = -1;
};

/// Turns the pages of one burst, from its header page on, into samples.
class BurstDecoder {
public:
    explicit BurstDecoder(const Identity& tool) : tool(tool) {}

    void Decode(QByteArrayView page, std::vector<TToolSample>& samples);
    /// The raw temperature with which the burst is converted.
    double BurstTemperatureCounts() const { return temperatureCounts; }

private:
    void ReadHeader(QByteArrayView page);
    int SampleValue(QByteArrayView page, int index) const;

    Identity tool;
    double temperatureCounts = 11000000;
    double startSeconds = 0;
    /// Added last: another order moves some times by a microsecond in the data file.
    double gapSeconds = 0;
    int rateExponent = 0;
    bool headerRead = false;
    /// The last byte of the page before, which belongs to the first sample of this one.
    uchar carried = 0;
};

}  // namespace quova
