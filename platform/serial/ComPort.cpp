#include "platform/serial/ComPort.h"

#include <algorithm>
#include <tuple>

#include <QDir>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

namespace platform {

std::optional<QString> FindComPort(const QString& programDir, int number) {
    const QFileInfo link(QDir(programDir).filePath("COM" + QString::number(number)));
    if (link.exists()) return link.canonicalFilePath();
    // A link that has lost its device must not lead to some other port.
    if (link.isSymLink()) return std::nullopt;

    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (number < 1 || number > ports.size()) return std::nullopt;
    std::ranges::sort(ports, {}, [](const QSerialPortInfo& port) {
        return std::tuple(!port.hasVendorIdentifier(), port.portName());
    });
    return ports[number - 1].systemLocation();
}

ComPort::ComPort() : port(std::make_unique<QSerialPort>()) {
    QObject::connect(port.get(), &QSerialPort::readyRead, &waiting, &QEventLoop::quit);
    QObject::connect(port.get(), &QSerialPort::errorOccurred, &waiting, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError)
            return;
        lost = true;
        waiting.quit();
        // Left open, a dead device keeps the event loop spinning. It cannot be closed from inside its own signal.
        QTimer::singleShot(0, port.get(), [this] {
            if (lost) Close();
        });
    });
}

ComPort::~ComPort() = default;

bool ComPort::Open(const QString& device, int baudRate) {
    Close();
    port->setPortName(device);
    port->setBaudRate(baudRate);
    if (!port->open(QIODevice::ReadWrite)) return false;
    // These fail on a device without modem lines, which works all the same.
    port->setDataTerminalReady(true);
    port->setRequestToSend(true);
    lost = false;
    return true;
}

void ComPort::Close() {
    if (port->isOpen()) port->close();
}

bool ComPort::IsOpen() const {
    return port->isOpen() && !lost;
}

void ComPort::Write(const QByteArray& bytes) {
    if (!IsOpen()) return;
    port->write(bytes);
    // Else the bytes would wait for the event loop, while the time allowed for their reply is already running.
    port->flush();
}

QByteArray ComPort::Read(std::chrono::milliseconds timeOut) {
    if (port->bytesAvailable() == 0) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout(&waiting, &QEventLoop::quit);
        timer.start(timeOut);
        waiting.exec();
    }
    return IsOpen() ? port->readAll() : QByteArray();
}

void ComPort::Purge() {
    if (!IsOpen()) return;
    port->clear();
    port->readAll();
}

}  // namespace platform
