#pragma once

#include <functional>

namespace platform {

/// Told now and then, by a long operation, which fraction (0 to 1) of it is done. May be empty.
using Progress = std::function<void(double fraction)>;

}  // namespace platform
