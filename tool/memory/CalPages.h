#pragma once

#include <optional>

#include <QByteArray>

// The calibration pages hold one byte of no meaning, the table file, and erased bytes after it.
namespace quova {

/// The pages that the table reaches into, in a row. What does not fit is cut off.
QByteArray EncodeCalPages(const QByteArray& table);

/// The table in the first so many calibration pages, or nothing if it does not end within them.
std::optional<QByteArray> DecodeCalPages(const QByteArray& pages);

}  // namespace quova
