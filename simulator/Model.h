#pragma once

namespace simulator {

inline constexpr int PageSize = 1024;
inline constexpr int PageCount = 8192;
inline constexpr int SectorPages = 64;

inline constexpr int ConfigPage = 0;
inline constexpr int FirstCalPage = 1;
inline constexpr int SetupPage = 9;
inline constexpr int FirstBurstPage = 4096;
inline constexpr int BurstSlotPages = 512;

inline constexpr int PageEraseModel = 1;
inline constexpr int SectorEraseModel = 23;

/// The firmware days on which the tool's records changed.
inline constexpr int BurstTemperatureDay = 37964;
inline constexpr int AdjustableGainDay = 38239;
inline constexpr int BigEndianBurstDay = 38468;
inline constexpr int ProgramStepsDay = 38481;

/// Which tool is played.
struct Identity {
    int DeviceId = 7;
    int Model = PageEraseModel;
    /// Days since 1899-12-30.
    int FirmwareDay = 38600;

    bool ErasesSectors() const { return Model == SectorEraseModel; }
    int FirstJobPage() const { return ErasesSectors() ? SectorPages : SetupPage + 1; }
};

}  // namespace simulator
