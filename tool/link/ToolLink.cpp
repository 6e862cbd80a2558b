#include "tool/link/ToolLink.h"

#include <algorithm>
#include <utility>

#include <QDeadlineTimer>

namespace quova {
namespace {

constexpr int BaudRate = 115200;
constexpr int PageDataSize = 1024;

int Address(int page) {
    return page * 8;
}

Timing::Duration TimeLeft(const QDeadlineTimer& deadline) {
    return Timing::Duration(deadline.remainingTime());
}

}  // namespace

bool ToolLink::Open(const QString& programDir, int number) {
    port.Close();
    unanswered.clear();
    Read(timing.ConnectPause);
    const auto device = platform::FindComPort(programDir, number);
    return device && port.Open(*device, BaudRate);
}

void ToolLink::Abandon() {
    abandoned = true;
    port.Interrupt();
}

std::optional<QByteArray> ToolLink::Identify() {
    return Exchange(CommandFrame(tcIdentify), ReplyParser::Acknowledged(4), timing.Identify);
}

std::optional<QByteArray> ToolLink::Sample() {
    return Exchange(CommandFrame(tcSample), ReplyParser::Acknowledged(6), timing.Reply);
}

std::optional<QByteArray> ToolLink::BurstSample() {
    return Exchange(CommandFrame(tcBurstSample), ReplyParser::Acknowledged(2), timing.Reply);
}

std::optional<QByteArray> ToolLink::ReadPage(int page, int tries) {
    return Exchange(CommandFrame(tcReadPage, Address(page)), ReplyParser::FixedLength(PageDataSize), timing.Reply,
                    tries);
}

std::optional<QByteArray> ToolLink::ReadPageHead(int page, int size, int tries) {
    return Exchange(CommandFrame(tcReadPageHead, Address(page)), ReplyParser::FixedLength(size), timing.Reply, tries);
}

bool ToolLink::WritePage(int page, const QByteArray& data, int tries) {
    return Exchange(CommandFrame(tcWritePage, Address(page), data), ReplyParser::Acknowledged(0), timing.Reply, tries)
        .has_value();
}

bool ToolLink::ErasePage(int page, int tries) {
    return Exchange(CommandFrame(tcErasePage, Address(page)), ReplyParser::Acknowledged(0), timing.Reply, tries)
        .has_value();
}

bool ToolLink::EraseSector(int sector) {
    return Exchange(CommandFrame(tcEraseSector, sector), ReplyParser::Acknowledged(0), timing.Reply).has_value();
}

bool ToolLink::EraseAll(int tries) {
    return Exchange(CommandFrame(tcEraseAll), ReplyParser::Acknowledged(0), timing.EraseAll, tries).has_value();
}

std::optional<QByteArray> ToolLink::Exchange(const QByteArray& command, const ReplyParser& parser,
                                             Timing::Duration timeOut, int tries) {
    return Try(tries, [&] { return ExchangeOnce(command, parser, timeOut); });
}

std::optional<QByteArray> ToolLink::ExchangeOnce(const QByteArray& command, ReplyParser parser,
                                                 Timing::Duration timeOut) {
    port.Purge();
    // A reply is at most this late. Those to commands sent longer ago have come and been purged.
    const auto latest = 2 * timing.Reply + timing.Quiet;
    if (!unanswered.isEmpty() && Timing::Duration(sinceSent.elapsed()) > latest) unanswered.clear();
    port.Write(command);
    sinceSent.start();
    if (unanswered.isEmpty()) sinceUnanswered.start();
    untilSent = Timing::Duration(sinceUnanswered.elapsed());

    const QDeadlineTimer deadline(timeOut, Qt::PreciseTimer);
    // The last look at the port comes after the deadline: a reply is not late because this program was held up.
    for (bool expired = false; !expired && port.IsOpen();) {
        expired = deadline.hasExpired();
        QByteArray bytes = Read(TimeLeft(deadline));
        if (auto payload = parser.Feed(bytes)) {
            return ReplyIsTrusted(command, !bytes.isEmpty()) ? payload : std::nullopt;
        }
    }
    if (unanswered.isEmpty()) unanswered = command;
    Drain(timing.Quiet);
    return std::nullopt;
}

// A reply does not say which command it answers. The first one after a time-out may be the late one, and then another
// is still to come, just as late: as long after it as this command was sent after the unanswered one. That one must not
// be left for the next command to find.
bool ToolLink::ReplyIsTrusted(const QByteArray& command, bool moreArrived) {
    if (unanswered.isEmpty()) return true;
    const bool sameCommand = std::exchange(unanswered, {}) == command;
    const bool followed = Drain(std::min(untilSent, 2 * timing.Reply) + timing.Quiet) || moreArrived;
    return sameCommand || !followed;
}

// Returns whether there was anything to drain. Gives up on a line that never falls quiet.
bool ToolLink::Drain(Timing::Duration quiet) {
    const QDeadlineTimer limit(5 * quiet);
    bool drained = false;
    while (port.IsOpen() && !limit.hasExpired() && !Read(quiet).isEmpty()) drained = true;
    return drained;
}

QByteArray ToolLink::Read(Timing::Duration timeOut) {
    QByteArray bytes;
    if (!abandoned) bytes = port.Read(timeOut);
    if (abandoned) throw Abandoned();
    return bytes;
}

}  // namespace quova
