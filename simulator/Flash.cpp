#include "simulator/Flash.h"

namespace simulator {
namespace {

QByteArray WholePage(const QByteArray& bytes) {
    return bytes.leftJustified(PageSize, '\xFF');
}

}  // namespace

QByteArray Flash::Read(int page, int pages) const {
    const std::scoped_lock lock(mutex);
    QByteArray bytes;
    for (int i = 0; i < pages; ++i) bytes += WholePage(contents.at(page + i));
    return bytes;
}

void Flash::Write(int page, const QByteArray& bytes) {
    const std::scoped_lock lock(mutex);
    QByteArray& stored = contents.at(page) = WholePage(contents.at(page));
    for (qsizetype i = 0; i < bytes.size() && i < PageSize; ++i) stored[i] = static_cast<char>(stored[i] & bytes[i]);
}

void Flash::Erase(int page, int pages) {
    const std::scoped_lock lock(mutex);
    for (int i = 0; i < pages; ++i) contents.at(page + i).clear();
}

void Flash::Set(int page, const QByteArray& bytes) {
    const std::scoped_lock lock(mutex);
    for (qsizetype at = 0; at < bytes.size(); at += PageSize) contents.at(page++) = bytes.mid(at, PageSize);
}

}  // namespace simulator
