#pragma once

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

    /// Ends the present wait and all later ones. This alone may be called from another thread.
    void Interrupt();

private:
    class Descriptor {
    public:
        explicit Descriptor(int number);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int Number;
    };

    bool WaitFor(short events, int milliseconds);

    Descriptor interrupt;
    Descriptor master;
    std::filesystem::path device;
    /// Held open so that the line stays up, and raw, while no program uses the port.
    Descriptor slave;
    std::filesystem::path link;
};

}  // namespace simulator
