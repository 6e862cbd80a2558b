#include "tool/link/Frames.h"

#include <functional>
#include <numeric>
#include <utility>

namespace quova {
namespace {

constexpr int VariableHeaderSize = 4;
constexpr int FixedHeaderSize = 5;

char Xor(QByteArrayView bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), char{0}, std::bit_xor<char>());
}

QByteArray FinishFrame(TToolCommand command, const QByteArray& parameters, const QByteArray& data) {
    QByteArray body;
    body.append(FrameStart).append(static_cast<char>(command)).append(command == tcWritePage ? '\4' : '\0');
    body.append(static_cast<char>(parameters.size() + sizeof CommandTail));
    body.append(parameters).append(CommandTail, sizeof CommandTail).append(data);
    return "\xFF\xFF" + body + Xor(body);
}

}  // namespace

QByteArray CommandFrame(TToolCommand command) {
    return FinishFrame(command, QByteArray(1, 0), {});
}

QByteArray CommandFrame(TToolCommand command, int address, const QByteArray& data) {
    const char parameters[] = {static_cast<char>(address >> 8), static_cast<char>(address)};
    return FinishFrame(command, QByteArray(parameters, sizeof parameters), data);
}

std::optional<QByteArray> ReplyParser::Feed(QByteArray& bytes) {
    std::optional<QByteArray> payload;
    qsizetype used = 0;
    while (!payload && used < bytes.size()) {
        const char byte = bytes.at(used++);
        if (frame.isEmpty() && byte != FrameStart) continue;
        frame.append(byte);
        if (!FrameIsComplete()) continue;
        if (fixedLength) used += SkipFalseStart(bytes.sliced(used));
        payload = TakeFrame();
    }
    bytes.remove(0, used);
    return payload;
}

bool ReplyParser::FrameIsComplete() const {
    if (fixedLength) return frame.size() == FixedHeaderSize + size + 1;
    return frame.size() >= VariableHeaderSize && frame.size() == VariableHeaderSize + static_cast<uchar>(frame[3]);
}

// Noise that holds a FrameStart shifts the page, and once in 256 times the shifted page passes the check. The bytes
// left over give it away: with them the true frame is complete. Returns how many of them were used.
qsizetype ReplyParser::SkipFalseStart(const QByteArray& following) {
    const QByteArray last = (frame + following).last(frame.size());
    if (last.front() != FrameStart || Xor(last) != 0) return 0;
    frame = last;
    return following.size();
}

std::optional<QByteArray> ReplyParser::TakeFrame() {
    const QByteArray taken = std::exchange(frame, {});
    if (Xor(taken) != 0) {
        acknowledged = false;
        return std::nullopt;
    }
    if (fixedLength) return taken.sliced(FixedHeaderSize, size);

    const QByteArray payload = taken.chopped(1).mid(VariableHeaderSize);
    if (acknowledged && payload.size() >= size) return payload;
    if (taken[1] == tcAck && taken[3] == 1) acknowledged = true;
    return std::nullopt;
}

}  // namespace quova
