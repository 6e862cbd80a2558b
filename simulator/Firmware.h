#pragma once

#include <optional>

#include <QByteArray>

#include "simulator/Flash.h"
#include "simulator/Model.h"

// The tool's side of the protocol, on bytes alone.
namespace simulator {

enum class Command {
    Identify = 0x00,
    Sample = 0x02,
    ErasePage = 0x04,
    EraseAll = 0x08,
    WritePage = 0x20,
    BurstSample = 0x22,
    ReadPage = 0x40,
    ReadPageHead = 0x42,
    EraseSector = 0x57,
};

struct Request {
    Command Code = Command::Identify;
    /// The sector for EraseSector, and 0 for a command without an address.
    int Page = 0;
    /// What WritePage is to write.
    QByteArray Data{};

    bool operator==(const Request&) const = default;
};

/// Both are empty if the tool stays silent. A page read has no acknowledge.
struct Reply {
    QByteArray Acknowledge{};
    QByteArray Frame{};
};

/// Takes the first whole command off the received bytes. Noise, and frames that are malformed in any way, are
/// dropped; only the two bytes of a command's tail may be anything.
std::optional<Request> TakeRequest(QByteArray& received);

/// Carries out a command. A model that erases pages does not answer EraseSector, and the other way round.
/// Live samples are those of well::Surface.
Reply Execute(const Request& request, const Identity& identity, Flash& memory);

}  // namespace simulator
