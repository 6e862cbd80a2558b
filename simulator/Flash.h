#pragma once

#include <mutex>
#include <vector>

#include <QByteArray>

#include "simulator/Model.h"

namespace simulator {

/// The tool's memory, erased at first. Any thread may use it at any time.
class Flash {
public:
    QByteArray Read(int page, int pages = 1) const;
    /// As the chip does it: bits are only ever cleared.
    void Write(int page, const QByteArray& bytes);
    void Erase(int page, int pages = 1);

    /// Replaces as many pages as the bytes reach into. The rest of the last one is left erased.
    void Set(int page, const QByteArray& bytes);

private:
    mutable std::mutex mutex;
    /// An erased page is held as an empty array.
    std::vector<QByteArray> contents = std::vector<QByteArray>(PageCount);
};

}  // namespace simulator
