#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QtEndian>

// Windows metafiles made of vector records.
namespace support {

template <typename Number>
QByteArray Packed(const std::vector<int>& values) {
    QByteArray bytes;
    for (const int value : values) {
        const auto stored = qToLittleEndian(static_cast<Number>(value));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

/// The type of each record, with its fields.
using MetafileRecords = std::vector<std::pair<int, std::vector<int>>>;

/// 200 by 100 device pixels.
inline QByteArray Emf(const MetafileRecords& records) {
    QByteArray bytes = Packed<qint32>(
        {1, 88, 0, 0, 199, 99, 0, 0, 5000, 2500, 0x464D4520, 0x10000, 0, 0, 4, 0, 0, 0, 1000, 1000, 250, 250});
    for (const auto& [type, fields] : records) {
        bytes += Packed<qint32>({type, 8 + 4 * static_cast<int>(fields.size())}) + Packed<qint32>(fields);
    }
    return bytes + Packed<qint32>({14, 20, 0, 16, 20});
}

inline QByteArray Wmf(const MetafileRecords& records, bool placeable) {
    QByteArray bytes = placeable ? Packed<qint16>({0xCDD7, 0x9AC6, 0, 0, 0, 400, 200, 96, 0, 0, 0}) : QByteArray();
    bytes += Packed<qint16>({1, 9, 0x300, 0, 0, 4, 0, 0, 0});
    for (const auto& [function, fields] : records) {
        bytes += Packed<qint16>({3 + static_cast<int>(fields.size()), 0, function}) + Packed<qint16>(fields);
    }
    return bytes + Packed<qint16>({3, 0, 0});
}

// Both show a red square at the top left, a blue triangle at the top right, a thick green line along the bottom
// and the text "Hi".
inline const MetafileRecords EmfLogo = {
    {17, {8}},                                                // anisotropic
    {9, {400, -200}},                                         // window extent: y runs upwards
    {10, {0, 200}},                                           // window origin
    {11, {200, 100}},                                         // viewport extent
    {39, {1, 0, 0x0000FF, 0}},                                // red brush
    {37, {1}},                                                // select
    {33, {}},                                                 // save
    {30, {0, 200, 100, 100}},                                 // clip
    {43, {0, 200, 400, 0}},                                   // rectangle
    {34, {-1}},                                               // restore
    {39, {2, 0, 0xFF0000, 0}},                                // blue brush
    {37, {2}},                                                // select
    {59, {}},                                                 // begin path
    {27, {300, 200}},                                         // move
    {89, {0, 0, 0, 0, 2, 400 | 200 << 16, 400 | 100 << 16}},  // lines
    {60, {}},                                                 // end path
    {62, {0, 0, 0, 0}},                                       // fill path
    {38, {3, 0, 20, 0, 0x00FF00}},                            // green pen
    {37, {3}},                                                // select
    {4, {0, 0, 0, 0, 2, 0, 10, 400, 10}},                     // polyline
    {84, {0, 0, 0, 0, 1, 0, 0, 160, 120, 2, 76, 0, 0, 0, 0, 0, 0, 'H' | 'i' << 16}},
};

inline const MetafileRecords WmfLogo = {
    {0x020C, {200, 400}},                     // window extent
    {0x02FC, {0, 0x00FF, 0, 0}},              // red brush
    {0x02FA, {0, 20, 0, 0xFF00, 0}},          // green pen
    {0x012D, {0}},                            // select
    {0x041B, {100, 100, 0, 0}},               // rectangle
    {0x01F0, {0}},                            // delete
    {0x02FC, {0, 0, 0x00FF, 0}},              // blue brush, in the freed place
    {0x012D, {0}},                            // select
    {0x0324, {3, 300, 0, 400, 0, 400, 100}},  // polygon
    {0x012D, {1}},                            // select
    {0x0214, {190, 0}},                       // move
    {0x0213, {190, 400}},                     // line
    {0x0521, {2, 'H' | 'i' << 8, 80, 160}},
};

}  // namespace support
