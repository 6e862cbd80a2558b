#pragma once

#include <stdexcept>

#include <QString>

namespace platform {

/// A failure together with the message that the user is shown for it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

}  // namespace platform
