#pragma once

#include <chrono>
#include <optional>

#include <QElapsedTimer>

#include "platform/serial/ComPort.h"
#include "tool/link/Frames.h"

namespace quova {

/// Every delay and time-out of the program.
struct Timing {
    using Duration = std::chrono::milliseconds;

    /// Between closing the port and opening it again.
    Duration ConnectPause{500};
    Duration Identify{500};
    Duration Reply{5000};
    Duration EraseAll{300000};
    /// A line that has been silent for so long has no more of a late reply to deliver.
    Duration Quiet{200};
    /// Open Graph cannot be pressed again before this has passed.
    Duration GraphPause{2000};
};

/// Thrown out of the waits of a link that has been told to abandon its work.
struct Abandoned {};

/// Calls `attempt` until its result tests true, at most `tries` times, and returns the last result.
template <typename Attempt>
auto Try(int tries, Attempt attempt) {
    auto result = attempt();
    while (!result && --tries > 0) result = attempt();
    return result;
}

/// The commands of the tool. Each waits for its reply while the program's events are served; a reply that does not
/// come gives an empty result or false.
class ToolLink {
public:
    explicit ToolLink(const Timing& timing) : timing(timing) {}

    /// Closes the port, pauses, and opens COM `number`.
    bool Open(const QString& programDir, int number);
    void Close() { port.Close(); }
    /// The wait in progress, and every later one, throws Abandoned.
    void Abandon();

    std::optional<QByteArray> Identify();
    std::optional<QByteArray> Sample();
    std::optional<QByteArray> BurstSample();
    std::optional<QByteArray> ReadPage(int page, int tries);
    /// `size` is the number of bytes that this model of tool sends.
    std::optional<QByteArray> ReadPageHead(int page, int size, int tries);
    bool WritePage(int page, const QByteArray& data, int tries);
    bool ErasePage(int page, int tries);
    bool EraseSector(int sector);
    bool EraseAll(int tries);

private:
    std::optional<QByteArray> Exchange(const QByteArray& command, const ReplyParser& parser, Timing::Duration timeOut,
                                       int tries = 1);
    std::optional<QByteArray> ExchangeOnce(const QByteArray& command, ReplyParser parser, Timing::Duration timeOut);
    bool ReplyIsTrusted(const QByteArray& command, bool moreArrived);
    bool Drain(Timing::Duration quiet);
    QByteArray Read(Timing::Duration timeOut);

    Timing timing;
    platform::ComPort port;
    bool abandoned = false;
    /// The first of the commands that have gone unanswered since the last reply, and the time since it was sent.
    QByteArray unanswered;
    QElapsedTimer sinceUnanswered;
    /// From the first unanswered command to the sending of the one in progress.
    Timing::Duration untilSent{0};
    QElapsedTimer sinceSent;
};

}  // namespace quova
