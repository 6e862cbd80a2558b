#pragma once

#include "tool/link/ToolLink.h"

namespace quova {

/// Short enough to sit out a time-out, long enough for a busy machine to deliver a reply.
inline Timing QuickTiming() {
    using namespace std::chrono_literals;
    return {
        .ConnectPause = 0ms, .Identify = 400ms, .Reply = 400ms, .EraseAll = 400ms, .Quiet = 20ms, .GraphPause = 50ms};
}

}  // namespace quova
