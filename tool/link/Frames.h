#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

namespace quova {

enum TToolCommand : std::uint8_t {
    tcIdentify = 0x00,
    tcSample = 0x02,
    tcErasePage = 0x04,
    tcEraseAll = 0x08,
    tcWritePage = 0x20,
    tcBurstSample = 0x22,
    tcReadPage = 0x40,
    tcReadPageHead = 0x42,
    tcEraseSector = 0x57,
};

inline constexpr char FrameStart = 0x37;
inline constexpr char tcAck = '\xA1';
/// The two bytes that follow the parameters of every command.
inline constexpr char CommandTail[] = {0x00, 0x00};

/// A command that takes no address.
QByteArray CommandFrame(TToolCommand command);
/// Only tcWritePage has data.
QByteArray CommandFrame(TToolCommand command, int address, const QByteArray& data = {});

/// Finds the reply to one command in the bytes that arrive.
class ReplyParser {
public:
    /// The reply is an acknowledge, then a frame with a payload of at least this size.
    static ReplyParser Acknowledged(int payloadSize) { return {false, payloadSize}; }
    /// The reply is one frame that holds this much of a page.
    static ReplyParser FixedLength(int dataSize) { return {true, dataSize}; }

    /// Returns the payload once the reply is complete. Takes the bytes that it has used off `bytes`.
    std::optional<QByteArray> Feed(QByteArray& bytes);

private:
    ReplyParser(bool fixedLength, int size) : fixedLength(fixedLength), size(size) {}

    bool FrameIsComplete() const;
    qsizetype SkipFalseStart(const QByteArray& following);
    std::optional<QByteArray> TakeFrame();

    bool fixedLength;
    int size;
    bool acknowledged = false;
    QByteArray frame;
};

}  // namespace quova
