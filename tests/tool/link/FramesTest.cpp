#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tool/link/Frames.h"

namespace quova {
namespace {

std::optional<QByteArray> FeedByteByByte(ReplyParser parser, const QByteArray& hex) {
    for (const char byte : QByteArray::fromHex(hex)) {
        QByteArray piece(1, byte);
        if (const auto payload = parser.Feed(piece)) return payload->toHex();
    }
    return std::nullopt;
}

TEST(Frames, CommandsCarryTheirAddressAndCheckByte) {
    EXPECT_EQ(CommandFrame(tcSample).toHex(' '), "ff ff 37 02 00 03 00 00 00 36");
    EXPECT_EQ(CommandFrame(tcReadPage, 8191 * 8).toHex(' '), "ff ff 37 40 00 04 ff f8 00 00 74");

    const QByteArray write = CommandFrame(tcWritePage, 8, QByteArray(1023, 0) + '\x55');
    EXPECT_EQ(write.size(), 1035);
    EXPECT_EQ(write.first(10).toHex(' '), "ff ff 37 20 04 04 00 08 00 00");
    EXPECT_EQ(write.last(2).toHex(' '), "55 4a");
}

TEST(Frames, AReplyIsTheFirstSoundFrameAfterAnAcknowledge) {
    const QByteArray ack = "37a1000197";
    const QByteArray damaged = "37a20003123793";
    const QByteArray sound = "37a200031237b3";
    const struct {
        const char* What;
        QByteArray Bytes;
        int Size;
        std::optional<QByteArray> Payload;
    } cases[] = {
        {"acknowledge and data", ack + sound, 2, "1237"},
        {"noise between frames", "00ff" + ack + "a1" + sound, 2, "1237"},
        {"no acknowledge", sound, 2, std::nullopt},
        {"the acknowledge comes last", sound + ack, 0, std::nullopt},
        {"wrong check byte", ack + damaged, 2, std::nullopt},
        {"a bad frame undoes the acknowledge", ack + damaged + sound, 2, std::nullopt},
        {"two acknowledges end a write", ack + ack, 0, ""},
        {"two acknowledges are no sample", ack + ack, 2, std::nullopt},
        {"a frame of length 0", ack + "37370000", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeedByteByByte(ReplyParser::Acknowledged(c.Size), c.Bytes), c.Payload) << c.What;
}

TEST(Frames, APageReplyHasItsLengthAndNoAcknowledge) {
    EXPECT_EQ(FeedByteByByte(ReplyParser::FixedLength(2), "ff 3701020304 3700 04"), "3700");
    EXPECT_EQ(FeedByteByByte(ReplyParser::FixedLength(2), "3701020304 3700 05"), std::nullopt);
    EXPECT_EQ(FeedByteByByte(ReplyParser::FixedLength(8), "3701020304 3700 04"), std::nullopt);
}

TEST(Frames, NoiseAroundAPageReplyDoesNotShiftIt) {
    // With a check byte of 37, the first eight bytes of the first case pass the check too.
    for (const char* hex : {"37 3701020304 0400 37", "3701020304 0400 37 55"}) {
        QByteArray bytes = QByteArray::fromHex(hex);
        EXPECT_EQ(ReplyParser::FixedLength(2).Feed(bytes), QByteArray::fromHex("0400")) << hex;
    }
}

}  // namespace
}  // namespace quova
