#pragma once

#include <cmath>
#include <limits>

#include <QCoreApplication>

#include "platform/text/Error.h"

namespace calibration {

class CalError : public platform::Error {
    Q_DECLARE_TR_FUNCTIONS(calibration::CalError)

public:
    using Error::Error;
};

/// Every converted value passes through here, so that no infinity or not-a-number reaches a curve or a file.
inline double CheckedResult(long double value) {
    if (std::abs(value) <= std::numeric_limits<double>::max()) return static_cast<double>(value);
    throw CalError(CalError::tr("The calibration gives no value for this reading"));
}

}  // namespace calibration
