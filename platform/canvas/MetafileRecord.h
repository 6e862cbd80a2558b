#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPolygonF>
#include <QtEndian>

#include "platform/text/Error.h"

namespace platform {

/// A metafile is damaged, or holds something that cannot be drawn.
struct BadMetafile : Error {
    BadMetafile() : Error("Bad metafile") {}
};

/// Reads the little-endian fields of a metafile or of one of its records in turn. Throws at its end.
class MetafileRecord {
public:
    explicit MetafileRecord(QByteArrayView bytes) : bytes(bytes) {}

    /// The offset counts from the record's start.
    QByteArrayView BytesAt(qint64 offset, qint64 count) const {
        if (offset < 0 || count < 0 || count > bytes.size() - offset) throw BadMetafile();
        return bytes.sliced(offset, count);
    }
    QByteArrayView Bytes(qint64 count) {
        const QByteArrayView taken = BytesAt(position, count);
        position += count;
        return taken;
    }
    QByteArrayView Rest() { return Bytes(bytes.size() - position); }
    void Skip(qint64 count) { Bytes(count); }

    template <typename Number>
    Number Read() {
        return qFromLittleEndian<Number>(Bytes(sizeof(Number)).data());
    }
    int Int16() { return Read<qint16>(); }
    int Word() { return Read<quint16>(); }
    int Int32() { return Read<qint32>(); }

    template <typename Number>
    QPointF Point() {
        const double x = Read<Number>();
        return {x, static_cast<double>(Read<Number>())};
    }
    template <typename Number>
    QPolygonF Points(int count) {
        QPolygonF points;
        while (points.size() < count) points << Point<Number>();
        return points;
    }
    QColor Color() {
        const auto value = Read<quint32>();
        return QColor::fromRgb(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
    }

private:
    QByteArrayView bytes;
    qint64 position = 0;
};

}  // namespace platform
