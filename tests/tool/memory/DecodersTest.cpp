#include <gmock/gmock.h>

#include "platform/text/Numbers.h"
#include "simulator/Records.h"
#include "tool/memory/Decoders.h"

namespace quova {
namespace {

using simulator::GapMarker;
using simulator::JobRecord;
using testing::DoubleNear;
using testing::Pointwise;

constexpr int Latest = 38600;

template <typename Decoder>
std::vector<TToolSample> DecodeAll(Decoder& decoder, const QByteArray& bytes) {
    std::vector<TToolSample> samples;
    for (qsizetype at = 0; at < bytes.size(); at += ToolPageSize) {
        decoder.Decode(bytes.mid(at, ToolPageSize).leftJustified(ToolPageSize, ErasedByte), samples);
    }
    return samples;
}

std::vector<double> JobSeconds(const std::vector<JobRecord>& records, int firmwareDay) {
    JobDecoder decoder({.FirmwareDay = firmwareDay});
    std::vector<double> seconds;
    for (const TToolSample& sample : DecodeAll(decoder, simulator::EncodeJob(records))) {
        seconds.push_back(sample.Time * 86400);
    }
    return seconds;
}

JobRecord At(int tick) {
    return {tick, 5000000, 9000000};
}

TEST(JobDecoder, GivesEachRecordItsTime) {
    const struct {
        const char* What;
        int FirmwareDay;
        std::vector<JobRecord> Records;
        std::vector<double> Seconds;
    } cases[] = {
        {"wrap", Latest, {At(65534), At(65535), At(0), At(1), At(2)}, {65534, 65535, 65537, 65537.5, 65538}},
        {"two wraps", Latest, {At(60000), At(9), At(60000), At(9)}, {60000, 65546, 125536, 131082}},
        {"a repeat at the wrap is no second wrap",
         Latest,
         {At(65535), At(0), At(0), At(2)},
         {65535, 65537, 65537.5, 65538}},
        {"repeat", Latest, {At(0), At(7), At(7), At(8)}, {0, 7, 7.5, 8}},
        {"no counts", Latest, {At(1), {5, 0xFFFFFF, 0xFFFFFF}, At(5)}, {1, 5}},
        {"gap first", Latest, {GapMarker(0), At(1), At(2)}, {2}},
        {"gap, clock running", 38502, {At(1), GapMarker(3), At(2), At(3)}, {1, 3}},
        {"gap, clock stopped", 38501, {At(1), GapMarker(3), At(2), At(3)}, {1, 3 + 41.754444}},
        {"gaps add up", 38239, {GapMarker(3), At(1), GapMarker(0), At(2), At(3)}, {3 + 41.754444 + 25.825556}},
        {"early gap 0", 38238, {GapMarker(0), At(2), At(3)}, {3 + 25.031111}},
        {"early gap 1", 38238, {GapMarker(1), At(2), At(3)}, {3 + 27.031111}},
        {"early gap 2", 38238, {GapMarker(2), At(2), At(3)}, {3 + 50.062222}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(JobSeconds(c.Records, c.FirmwareDay), Pointwise(DoubleNear(1e-5), c.Seconds)) << c.What;
    }
}

TEST(JobDecoder, AGapAtTheEndOfAPageCostsTwoRecords) {
    std::vector<JobRecord> records(130);
    for (int i = 0; i < 130; ++i) records[i] = At(i);
    EXPECT_EQ(JobSeconds(records, Latest).size(), 130);
    records[126] = GapMarker(0);
    const std::vector<double> seconds = JobSeconds(records, Latest);
    ASSERT_EQ(seconds.size(), 127);
    EXPECT_NEAR(seconds.back(), 129, 1e-9);
}

TEST(BurstDecoder, ReadsEveryByteLayoutAcrossPages) {
    simulator::Burst burst;
    for (int i = 0; i < simulator::SamplesInPages(3); ++i) burst.Samples.push_back(300 + i * 37);
    for (const int day : {38467, 38468}) {
        for (burst.RateExponent = 0; burst.RateExponent <= 2; ++burst.RateExponent) {
            BurstDecoder decoder({.FirmwareDay = day});
            std::vector<std::uint16_t> values;
            for (const TToolSample& sample : DecodeAll(decoder, EncodeBurst(burst, day))) {
                values.push_back(static_cast<std::uint16_t>(sample.Pressure));
            }
            EXPECT_EQ(values, burst.Samples) << day << ' ' << burst.RateExponent;
        }
    }
}

TEST(BurstDecoder, TakesTimeAndTemperatureAsTheFirmwareMeansThem) {
    const struct {
        int FirmwareDay;
        int Exponent;
        double Start;
        double Temperature;
    } cases[] = {
        {37963, 3, 1000 - 4.551111, 11000000},
        {37964, 3, 1000 - 4.551111 + 200.248889, 9000000},
        {37964, 1, 1000 - 1.137778 + 50.062222 + 2, 9000000},
        {38300, 3, 1000 - 4.551111 + 83.508889, 9000000},
        {38502, 3, 1000 - 4.551111, 9000000},
        {38502, 9, 1000 - 291.271111, 9000000},
    };
    for (const auto& c : cases) {
        BurstDecoder decoder({.FirmwareDay = c.FirmwareDay});
        const auto samples = DecodeAll(decoder, simulator::EncodeBurst({1000, c.Exponent, 9000000, 2, {1, 2}}, Latest));
        EXPECT_NEAR(samples[0].Time, c.Start, 1e-5) << c.FirmwareDay;
        EXPECT_NEAR(samples[100].Time - samples[0].Time, (100 << std::min(c.Exponent, 7)) / 115200.0, 1e-9);
        EXPECT_EQ(decoder.BurstTemperatureCounts(), c.Temperature);
    }
}

TEST(BurstDecoder, AddsTheGapTimeLast) {
    // 1000 s - 2^18 / 115200 / 4 + 2^18 / 115200 + 23.55 + 204 / 115200 is 1025.2584375 exactly.
    BurstDecoder decoder({.FirmwareDay = 38300});
    const auto samples =
        DecodeAll(decoder, simulator::EncodeBurst({1000, 0, 9000000, 1, std::vector<std::uint16_t>(300)}, Latest));
    EXPECT_EQ(platform::FormatFixed(samples[204].Time, 15, 6, {}), "1025.258438");
}

}  // namespace
}  // namespace quova
