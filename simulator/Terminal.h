#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include <QByteArray>

namespace simulator {

/// The tool's end of a pseudo-terminal. For as long as it lives, a link leads to the other end.
class Terminal {
public:
    /// Replaces a link that was left behind, but no other file. Throws std::system_error.
    explicit Terminal(std::filesystem::path link);
    ~Terminal();

    /// Waits for bytes; none if the time runs out or on Interrupt. With no time given it waits for ever.
    QByteArray Read(std::optional<std::chrono::milliseconds> timeout);
    void Write(QByteArrayView bytes);
    void Pause(std::chrono::milliseconds time);

    /// Ends the present wait and all later ones. Only this and IsResting may be called from another thread.
    void Interrupt();
    /// In a Read with nothing to read, or in a Pause that is not over.
    bool IsResting() const;

private:
    using Clock = std::chrono::steady_clock;

    class Descriptor {
    public:
        explicit Descriptor(int number);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int Number;
    };

    bool WaitFor(short events, int milliseconds);
    bool Rest(short events, int milliseconds, Clock::time_point until);

    Descriptor interrupt;
    Descriptor master;
    std::filesystem::path device;
    /// Held open so that the line stays up, and raw, while no program uses the port.
    Descriptor slave;
    std::filesystem::path link;
    /// The end of a Pause, the end of time in a Read, and long past otherwise.
    std::atomic<Clock::time_point> restingUntil{Clock::time_point::min()};
};

}  // namespace simulator
