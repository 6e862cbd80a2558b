#include "simulator/Firmware.h"

#include <functional>
#include <numeric>

#include <QtEndian>

#include "simulator/Records.h"
#include "simulator/Sensor.h"

namespace simulator {
namespace {

constexpr char FrameStart = 0x37;
constexpr int AcknowledgeCode = 0xA1;
constexpr int DataCode = 0xA2;
constexpr int AddressesPerPage = 8;

// A command: FF FF 37, code, sub-code, length, parameters, two bytes of tail, page data, check byte.
constexpr QByteArrayView Sync("\xFF\xFF\x37", 3);
constexpr int CodeAt = 3;
constexpr int SubCodeAt = 4;
constexpr int LengthAt = 5;
constexpr int ParametersAt = 6;

char CheckByte(QByteArrayView bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), char{0}, std::bit_xor<char>());
}

/// The length byte of a command; 0 if there is no such command.
int ParameterLength(Command code) {
    switch (code) {
        case Command::Identify:
        case Command::Sample:
        case Command::BurstSample:
        case Command::EraseAll:
            return 3;
        case Command::ErasePage:
        case Command::EraseSector:
        case Command::WritePage:
        case Command::ReadPage:
        case Command::ReadPageHead:
            return 4;
    }
    return 0;
}

std::optional<Request> ParseRequest(Command code, const QByteArray& frame) {
    const int length = ParameterLength(code);
    const QByteArray data = frame.mid(ParametersAt + length).chopped(1);
    const bool wellFormed = length != 0 && frame[LengthAt] == length && frame[SubCodeAt] == data.size() / 256;
    if (!wellFormed || CheckByte(frame) != 0) return std::nullopt;  // The two sync bytes cancel each other.
    if (length == 3) return frame[ParametersAt] == 0 ? std::optional(Request{code}) : std::nullopt;

    const int address = qFromBigEndian<quint16>(frame.constData() + ParametersAt);
    if (code == Command::EraseSector) {
        return address < PageCount / SectorPages ? std::optional(Request{code, address}) : std::nullopt;
    }
    if (address % AddressesPerPage != 0) return std::nullopt;
    return Request{code, address / AddressesPerPage, data};
}

/// 37, code, the count of the bytes that follow (2 bytes), payload, check byte.
QByteArray Frame(int code, const QByteArray& payload = {}) {
    QByteArray frame(1, FrameStart);
    AppendNumber(frame, code, 1);
    AppendNumber(frame, payload.size() + 1, 2);
    frame += payload;
    return frame + CheckByte(frame);
}

Reply Done() {
    return {Frame(AcknowledgeCode), Frame(AcknowledgeCode)};
}

Reply Numbers(std::initializer_list<int> values, int size) {
    QByteArray payload;
    for (const int value : values) AppendNumber(payload, value, size);
    return {Frame(AcknowledgeCode), Frame(DataCode, payload)};
}

Reply PageData(const QByteArray& bytes) {
    return {.Frame = Frame(DataCode, '\0' + bytes)};
}

}  // namespace

std::optional<Request> TakeRequest(QByteArray& received) {
    for (qsizetype start = 0; (start = received.indexOf(Sync)) >= 0; received.remove(0, 1)) {
        received.remove(0, start);
        if (received.size() < ParametersAt) break;
        const auto code = static_cast<Command>(received[CodeAt]);
        const int size = ParametersAt + ParameterLength(code) + (code == Command::WritePage ? PageSize : 0) + 1;
        if (received.size() < size) break;
        if (auto request = ParseRequest(code, received.first(size))) {
            received.remove(0, size);
            return request;
        }
    }
    return std::nullopt;
}

Reply Execute(const Request& request, const Identity& identity, Flash& memory) {
    const Counts live = SensorCounts(well::Surface);
    switch (request.Code) {
        case Command::Identify:
            return Numbers({identity.DeviceId, identity.Model, identity.FirmwareDay >> 8, identity.FirmwareDay}, 1);
        case Command::Sample:
            return Numbers({live.Pressure, live.Temperature}, 3);
        case Command::BurstSample:
            return Numbers({BurstChannel(identity.FirmwareDay).Value(live)}, 2);
        case Command::ReadPage:
            return PageData(memory.Read(request.Page));
        case Command::ReadPageHead:
            return PageData(memory.Read(request.Page).first(identity.ErasesSectors() ? 8 : 2));
        case Command::WritePage:
            memory.Write(request.Page, request.Data);
            break;
        case Command::ErasePage:
            if (identity.ErasesSectors()) return {};
            memory.Erase(request.Page);
            break;
        case Command::EraseSector:
            if (!identity.ErasesSectors()) return {};
            memory.Erase(request.Page * SectorPages, SectorPages);
            break;
        case Command::EraseAll:
            memory.Erase(identity.FirstJobPage(), PageCount - identity.FirstJobPage());
            break;
    }
    return Done();
}

}  // namespace simulator
