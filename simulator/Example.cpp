#include "simulator/Example.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "simulator/Sensor.h"
#include "simulator/Well.h"

namespace simulator {
namespace {

constexpr int PressureGain = 16;

int Noise(std::minstd_rand& random, int amplitude) {
    return static_cast<int>(random() % (2 * amplitude + 1)) - amplitude;
}

std::vector<JobRecord> RecordJob(int count, int interval) {
    std::minstd_rand random;
    std::vector<JobRecord> records(count);
    for (int i = 0; i < count; ++i) {
        const Counts counts = SensorCounts(well::AtTime(1.0 * i * well::JobSeconds / count));
        records[i] = {i * interval, counts.Pressure + Noise(random, 12), counts.Temperature + Noise(random, 40)};
    }
    return records;
}

void AppendStep(QByteArray& page, int endSeconds, bool bursting, int interval) {
    AppendNumber(page, endSeconds, 4);
    AppendNumber(page, bursting, 2);
    AppendNumber(page, interval, 2);
}

}  // namespace

std::vector<JobRecord> ExampleJob() {
    return RecordJob(well::JobSeconds / well::SampleSeconds, well::SampleSeconds);
}

std::vector<JobRecord> ExampleJob(int records) {
    return RecordJob(records, 1);
}

Burst ExampleBurst(int firmwareDay, int pages) {
    well::Conditions before = well::AtTime(well::ShotSeconds);
    // Bursts without a temperature are read as if it were 11000000 counts, which for this sensor is:
    if (firmwareDay < BurstTemperatureDay) before.Temperature = 133.51;

    const BurstChannel channel(firmwareDay);
    const int count = SamplesInPages(pages);
    Burst burst{.TriggerSeconds = well::ShotSeconds, .RawTemperature = SensorCounts(before).Temperature};
    std::minstd_rand random;
    for (int i = 0; i < count; ++i) {
        const double sinceShot = std::max(1.0 * i / count - 0.25, 0.0);
        const double pulse = 1800 * std::exp(-14 * sinceShot) * std::sin(2 * std::numbers::pi * 24 * sinceShot);
        const int rawPressure = SensorCounts({before.Pressure + pulse, before.Temperature}).Pressure;
        burst.Samples.push_back(channel.Value({rawPressure + Noise(random, 900), burst.RawTemperature}));
    }
    return burst;
}

QByteArray ExampleSetup(const Identity& identity) {
    constexpr int WindowMode = 1;
    constexpr int PressureChange = 350;
    constexpr int WindowCode = 46;
    const int modelByte = identity.ErasesSectors() ? 0 : 9;
    const int gain = identity.FirmwareDay < AdjustableGainDay ? 8 : PressureGain;

    QByteArray page(1, WindowMode);
    AppendNumber(page, PressureChange, 2);
    for (const int byte : {WindowCode, 0, 0x68, modelByte, gain, 0xE8, modelByte, 0}) AppendNumber(page, byte, 1);
    AppendNumber(page, 60, 2);
    if (identity.FirmwareDay < ProgramStepsDay) return page;

    page = page.leftJustified(PageSize / 2, '\xFF');
    AppendStep(page, well::ShotSeconds - 300, false, well::SampleSeconds);
    AppendStep(page, well::ShotSeconds + 600, true, 1);
    AppendStep(page, well::JobSeconds, false, well::SampleSeconds);
    AppendStep(page, -1, true, 1);
    return page;
}

void StoreExample(Flash& memory, const Identity& identity, int burstPages) {
    const BurstChannel channel(identity.FirmwareDay);
    memory.Set(ConfigPage, EncodeConfig(ExampleSerialNumber, QByteArray::number(channel.Gain, 'g', 15),
                                        QByteArray::number(channel.Offset, 'g', 15), QByteArray::number(PressureGain)));
    memory.Set(FirstCalPage, EncodeCalTable(SensorCalTable()));
    memory.Set(SetupPage, ExampleSetup(identity));
    memory.Set(identity.FirstJobPage(), EncodeJob(ExampleJob()));
    memory.Set(FirstBurstPage, EncodeBurst(ExampleBurst(identity.FirmwareDay, burstPages), identity.FirmwareDay));
}

}  // namespace simulator
