#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QEventLoop>
#include <QString>

class QSerialPort;

namespace platform {

/// The device behind COM n: the link named "COM<n>" in the start-up folder if there is one, else the n-th serial
/// port of the system, USB adapters first, in name order.
std::optional<QString> FindComPort(const QString& programDir, int number);

/// A byte stream with 8 data bits, no parity, one stop bit and no flow control. A port whose device goes away
/// closes itself.
class ComPort {
public:
    ComPort();
    ~ComPort();

    bool Open(const QString& device, int baudRate);
    void Close();
    bool IsOpen() const;

    void Write(const QByteArray& bytes);
    /// What has arrived, as soon as there is anything. Empty after the time-out, an interruption or the loss of the
    /// device. The program's events are served meanwhile.
    QByteArray Read(std::chrono::milliseconds timeOut);
    /// Makes a Read that is waiting return.
    void Interrupt() { waiting.quit(); }
    /// Drops what has not been read or sent yet.
    void Purge();

private:
    QEventLoop waiting;
    bool lost = false;
    std::unique_ptr<QSerialPort> port;
};

}  // namespace platform
