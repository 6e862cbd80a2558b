#pragma once

#include <QAbstractEventDispatcher>

#include "simulator/Simulator.h"
#include "tool/link/ToolLink.h"

namespace quova {

/// Short enough to sit out a time-out. Only a PromptTool is sure to answer within it.
inline Timing QuickTiming() {
    using namespace std::chrono_literals;
    return {.ConnectPause = 0ms, .Identify = 50ms, .Reply = 50ms, .EraseAll = 50ms, .Quiet = 10ms, .GraphPause = 50ms};
}

/// A simulated tool for which the event loop waits, so that a reply is late only if a fault makes it so, however slow
/// or busy the machine is.
class PromptTool : public simulator::Simulator {
public:
    explicit PromptTool(const QString& folder, const simulator::Identity& identity = {},
                        simulator::Contents contents = simulator::Contents::Example)
        : Simulator(folder, identity, contents) {
        const auto* events = QAbstractEventDispatcher::instance();
        for (const auto signal : {&QAbstractEventDispatcher::aboutToBlock, &QAbstractEventDispatcher::awake}) {
            QObject::connect(events, signal, &connections, [this] { CatchUp(); });
        }
    }

private:
    QObject connections;
};

}  // namespace quova
