#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Valid UTF-8 is read as such (without its byte-order mark), anything else as Windows-1252.
QString DecodeText(QByteArrayView bytes);

/// Windows-1252 where that holds every character and reads back the same, else UTF-8.
QByteArray EncodeText(const QString& text);

}  // namespace platform
