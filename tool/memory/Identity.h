#pragma once

#include "tool/memory/MemoryMap.h"

namespace quova {

inline constexpr int PageEraseModel = 1;
inline constexpr int SectorEraseModel = 23;

/// What a tool says about itself, and all that follows from its model and the date of its firmware.
struct Identity {
    int DeviceId = -1;
    int ModelNumber = -1;
    /// Days since 1899-12-30.
    int FirmwareDay = 0;

    bool ErasesSectors() const { return ModelNumber == SectorEraseModel; }
    int FirstJobPage() const { return ErasesSectors() ? SectorPageCount : SetupPage + 1; }
    int PageHeadSize() const { return ErasesSectors() ? 8 : 2; }

    /// From 2003-12-09 a burst header holds a temperature and a gap count.
    bool HasFullBurstHeader() const { return FirmwareDay >= 37964; }
    /// From 2004-09-09 the pressure gain can be set; the burst channel and the length of a gap changed with it.
    bool HasPressureGain() const { return FirmwareDay >= 38239; }
    /// From 2005-04-26.
    bool HasBigEndianBursts() const { return FirmwareDay >= 38468; }
    /// From 2005-05-09.
    bool HasProgramSteps() const { return FirmwareDay >= 38481; }
    /// From 2005-05-30 the tool's clock runs on while a burst is stored.
    bool KeepsTimeInGaps() const { return FirmwareDay >= 38502; }
    /// From 2005-06-15 trigger windows are four times as long, and bursts can be taken at 57600 samples a second.
    bool HasLongWindows() const { return FirmwareDay >= 38518; }
};

inline Identity DecodeIdentity(QByteArrayView payload) {
    const auto number = [&](int offset, int size) { return static_cast<int>(BigEndian(payload, offset, size)); };
    return {number(0, 1), number(1, 1), number(2, 2)};
}

}  // namespace quova
