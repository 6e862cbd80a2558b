#pragma once

namespace graph {

/// What the secondary windows tell the main window, each through its signal Notify(Notification code, int argument).
enum Notification {
    wcDataWindowClosed = 1,
    /// The gradient window closes, or is about to load a file.
    wcGradientToReport = 2,
    wcGradientLoaded = 3,
    wcDataStartRow = 10,
    wcDataEndRow = 11,
    wcDataDelete = 12,
    wcReportGraphChanged = 14,
};

}  // namespace graph
