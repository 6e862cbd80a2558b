#pragma once

#include <algorithm>
#include <cstdint>

#include <QByteArray>

namespace quova {

inline constexpr int ToolPageSize = 1024;
inline constexpr int ToolPageCount = 8192;
inline constexpr int SectorPageCount = 64;
inline constexpr char ErasedByte = '\xFF';

/// Both ends included.
struct PageRange {
    int First = 0;
    int Last = 0;

    constexpr bool Contains(int page) const { return page >= First && page <= Last; }
    constexpr int Count() const { return Last - First + 1; }
};

inline constexpr int ConfigPage = 0;
inline constexpr PageRange CalPages{1, 8};
inline constexpr int SetupPage = 9;
inline constexpr int LastJobPage = 4095;
inline constexpr PageRange BurstArea{4096, 8191};
inline constexpr int BurstSlotPages = 512;

/// A job or a burst in the tool's directory.
struct TJobEntry {
    /// From 1.
    int Number = 0;
    /// The most samples that its pages can hold.
    int Size = 0;
    int StartPage = 0;
};

/// The counts of a sample, and its time since the start: in days for a job, in seconds for a burst.
struct TToolSample {
    float Pressure = 0;
    float Temperature = 0;
    double Time = 0;
};

inline constexpr QByteArrayView JobMark("\x37\0\0\0\0\0\0\0", 8);

inline bool IsJobHeaderPage(QByteArrayView page) {
    return page.startsWith(JobMark);
}

inline bool IsBurstHeaderPage(QByteArrayView page) {
    return page.startsWith('\x38');
}

inline bool IsErased(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == ErasedByte; });
}

/// Nothing was recorded in this page of a job or a burst.
inline bool StartsErased(QByteArrayView page) {
    return IsErased(page.first(5));
}

inline std::uint32_t BigEndian(QByteArrayView bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (const char byte : bytes.sliced(offset, size)) value = value << 8 | static_cast<uchar>(byte);
    return value;
}

inline void PutBigEndian(QByteArray& bytes, int offset, int size, std::uint32_t value) {
    for (int at = offset + size - 1; at >= offset; --at, value >>= 8) bytes[at] = static_cast<char>(value);
}

}  // namespace quova
