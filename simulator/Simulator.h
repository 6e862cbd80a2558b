#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QString>

#include "simulator/Firmware.h"
#include "simulator/Flash.h"
#include "simulator/Model.h"

namespace simulator {

class Terminal;

inline constexpr int Always = std::numeric_limits<int>::max();

/// Something that goes wrong with some commands, as in
/// AddFault({.On = Command::ReadPage, .Page = 12, .Times = 2, .LoseReply = true}).
struct Fault {
    /// Any command and any page, unless given.
    std::optional<Command> On{};
    std::optional<int> Page{};
    /// So many of these commands go well first; then so many meet the fault.
    int After = 0;
    int Times = 1;

    /// The port vanishes in place of an answer.
    bool Unplug = false;
    /// The command is neither carried out nor answered.
    bool LoseCommand = false;
    /// The command is answered as if all were well, but the memory stays as it was.
    bool KeepMemory = false;
    /// The command is carried out, but not answered.
    bool LoseReply = false;
    bool LoseAcknowledge = false;
    /// One bit of the reply's last frame is flipped, so that its check byte is wrong.
    bool Damage = false;
    /// So many bytes are missing from the reply's end.
    int CutOff = 0;
    /// Sent ahead of the reply, also of a lost one.
    QByteArray Noise{};
    /// Before the reply. The tool is busy meanwhile: later commands are answered after it.
    std::chrono::milliseconds Delay{0};
    /// The reply is sent in pieces of so many bytes, a millisecond apart.
    int SplitInto = 0;
};

enum class Contents {
    Erased,
    /// All of Example.h, with a burst of ShortBurstPages.
    Example,
    /// The same with a burst that fills its slot, which takes longer to make.
    ExampleWithFullBurst,
};

inline constexpr int ShortBurstPages = 8;

/// A tool on a pseudo-terminal, served by a thread of its own. The link "COM1" in the given folder is its port.
/// Memory, faults and requests may be used from any thread while it runs.
class Simulator {
public:
    /// Throws std::system_error if the port cannot be made.
    explicit Simulator(const QString& folder, const Identity& identity = {}, Contents contents = Contents::Example);

    const QString& PortPath() const { return portPath; }
    Flash& Memory() { return memory; }

    /// Of several faults that are due for one command, the first added happens and the others wait.
    void AddFault(const Fault& fault);

    /// Every well-formed command since the start or ClearRequests, also those that a fault lost.
    std::vector<Request> Requests() const;
    void ClearRequests();

    /// The link goes, and a program that has the port open gets errors from it.
    void Unplug();
    /// A new port under the same link, to the same memory.
    void Plug();

    /// Returns once the tool has done all that is due: what was sent to it is answered, lost or being delayed.
    void CatchUp() const;

private:
    void Serve(Terminal& terminal, const std::stop_token& stop);
    Fault Admit(const Request& request);
    QByteArray Answer(const Request& request, const Fault& fault);

    const QString portPath;
    const Identity identity;
    Flash memory;

    mutable std::mutex mutex;
    std::vector<Fault> faults;
    std::vector<Request> requests;

    std::weak_ptr<const Terminal> plugged;
    /// Last, so that it ends before what it uses.
    std::jthread server;
};

}  // namespace simulator
