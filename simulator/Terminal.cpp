#include "simulator/Terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace simulator {
namespace {

constexpr int OpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
constexpr int Forever = -1;

void Require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot open a pseudo-terminal");
}

std::filesystem::path UnlockSlave(int master) {
    std::array<char, 128> name{};
    Require(grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, name.data(), name.size()) == 0);
    return name.data();
}

}  // namespace

Terminal::Descriptor::Descriptor(int number) : Number(number) {
    Require(number >= 0);
}

Terminal::Descriptor::~Descriptor() {
    close(Number);
}

Terminal::Terminal(std::filesystem::path link)
    : interrupt(eventfd(0, EFD_CLOEXEC)),
      master(posix_openpt(OpenFlags)),
      device(UnlockSlave(master.Number)),
      slave(open(device.c_str(), OpenFlags)),
      link(std::move(link)) {
    termios settings{};
    Require(tcgetattr(slave.Number, &settings) == 0);
    cfmakeraw(&settings);
    Require(tcsetattr(slave.Number, TCSANOW, &settings) == 0);

    if (std::filesystem::is_symlink(this->link)) std::filesystem::remove(this->link);
    std::filesystem::create_symlink(device, this->link);
}

Terminal::~Terminal() {
    // A later simulator may have taken the name over.
    std::error_code ignored;
    if (std::filesystem::read_symlink(link, ignored) == device) std::filesystem::remove(link, ignored);
}

QByteArray Terminal::Read(std::optional<std::chrono::milliseconds> timeout) {
    if (!Rest(POLLIN, timeout ? static_cast<int>(timeout->count()) : Forever, Clock::time_point::max())) return {};
    std::array<char, 4096> buffer;
    return {buffer.data(), std::max<ssize_t>(read(master.Number, buffer.data(), buffer.size()), 0)};
}

void Terminal::Write(QByteArrayView bytes) {
    while (!bytes.empty() && WaitFor(POLLOUT, Forever)) {
        const ssize_t written = write(master.Number, bytes.data(), bytes.size());
        if (written < 0 && errno != EAGAIN) return;
        if (written > 0) bytes = bytes.sliced(written);
    }
}

void Terminal::Pause(std::chrono::milliseconds time) {
    if (time.count() > 0) Rest(0, static_cast<int>(time.count()), Clock::now() + time);
}

void Terminal::Interrupt() {
    eventfd_write(interrupt.Number, 1);
}

bool Terminal::IsResting() const {
    // In this order: bytes are taken off the line only after the rest has ended.
    pollfd input{master.Number, POLLIN, 0};
    const bool unread = poll(&input, 1, 0) != 0;
    const Clock::time_point until = restingUntil;
    return until == Clock::time_point::max() ? !unread : Clock::now() < until;
}

bool Terminal::Rest(short events, int milliseconds, Clock::time_point until) {
    restingUntil = until;
    const bool ready = WaitFor(events, milliseconds);
    restingUntil = Clock::time_point::min();
    return ready;
}

bool Terminal::WaitFor(short events, int milliseconds) {
    std::array<pollfd, 2> watched{{{interrupt.Number, POLLIN, 0}, {master.Number, events, 0}}};
    while (poll(watched.data(), watched.size(), milliseconds) < 0 && errno == EINTR) continue;
    return watched[0].revents == 0 && watched[1].revents != 0;
}

}  // namespace simulator
