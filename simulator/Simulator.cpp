#include "simulator/Simulator.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>

#include "simulator/Example.h"
#include "simulator/Terminal.h"

namespace simulator {
namespace {

using namespace std::chrono_literals;

/// After this much silence the tool forgets the beginning of a command.
constexpr auto FrameTimeout = 1000ms;

void Send(Terminal& terminal, const QByteArray& bytes, const Fault& fault) {
    terminal.Pause(fault.Delay);
    const qsizetype piece = fault.SplitInto > 0 ? fault.SplitInto : bytes.size();
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (at > 0) terminal.Pause(1ms);
        terminal.Write(bytes.mid(at, piece));
    }
}

bool ChangesMemory(Command code) {
    return code == Command::WritePage || code == Command::ErasePage || code == Command::EraseSector ||
           code == Command::EraseAll;
}

}  // namespace

Simulator::Simulator(const QString& folder, const Identity& identity, Contents contents)
    : portPath(QDir(folder).absoluteFilePath("COM1")), identity(identity) {
    if (contents != Contents::Erased) {
        StoreExample(memory, identity, contents == Contents::Example ? ShortBurstPages : BurstSlotPages);
    }
    Plug();
}

void Simulator::AddFault(const Fault& fault) {
    const std::scoped_lock lock(mutex);
    faults.push_back(fault);
}

std::vector<Request> Simulator::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void Simulator::ClearRequests() {
    const std::scoped_lock lock(mutex);
    requests.clear();
}

void Simulator::Unplug() {
    server = {};
}

void Simulator::Plug() {
    Unplug();
    // The thread owns the terminal, so the port is gone as soon as the serving ends.
    auto terminal = std::make_shared<Terminal>(QFile::encodeName(portPath).toStdString());
    plugged = terminal;
    server =
        std::jthread([this, terminal = std::move(terminal)](const std::stop_token& stop) { Serve(*terminal, stop); });
}

void Simulator::CatchUp() const {
    const auto isBehind = [this] {
        const auto terminal = plugged.lock();
        return terminal && !terminal->IsResting();
    };
    while (isBehind()) std::this_thread::sleep_for(20us);
}

void Simulator::Serve(Terminal& terminal, const std::stop_token& stop) {
    const std::stop_callback onStop(stop, [&terminal] { terminal.Interrupt(); });
    QByteArray received;
    while (!stop.stop_requested()) {
        const QByteArray bytes = terminal.Read(received.isEmpty() ? std::nullopt : std::optional(FrameTimeout));
        if (bytes.isEmpty()) received.clear();
        received += bytes;
        while (const auto request = TakeRequest(received)) {
            const Fault fault = Admit(*request);
            if (fault.Unplug) return;
            Send(terminal, fault.Noise + Answer(*request, fault), fault);
        }
    }
}

/// Notes the request and returns what is to go wrong with it.
Fault Simulator::Admit(const Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    std::optional<Fault> due;
    for (Fault& fault : faults) {
        if (fault.On.value_or(request.Code) != request.Code || fault.Page.value_or(request.Page) != request.Page)
            continue;
        if (fault.After > 0) {
            --fault.After;
        } else if (fault.Times > 0 && !due) {
            --fault.Times;
            due = fault;
        }
    }
    return due.value_or(Fault());
}

QByteArray Simulator::Answer(const Request& request, const Fault& fault) {
    if (fault.LoseCommand) return {};
    const auto scratch = fault.KeepMemory && ChangesMemory(request.Code) ? std::make_unique<Flash>() : nullptr;
    auto [acknowledge, frame] = Execute(request, identity, scratch ? *scratch : memory);
    if (fault.LoseReply || frame.isEmpty()) return {};
    if (fault.Damage) {
        // The last byte of the data if there is any, so that a reader who skips the check gets a wrong number.
        constexpr int EmptyFrameSize = 5;
        frame[frame.size() - (frame.size() > EmptyFrameSize ? 2 : 1)] ^= 0x10;
    }
    const QByteArray bytes = fault.LoseAcknowledge ? frame : acknowledge + frame;
    return bytes.first(std::max<qsizetype>(bytes.size() - fault.CutOff, 0));
}

}  // namespace simulator
