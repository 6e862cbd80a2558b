#pragma once

#include <chrono>

#include <QDeadlineTimer>
#include <QLabel>

namespace graph {

/// The logo that is on the screen while the program starts.
class TFormSplash : public QLabel {
public:
    explicit TFormSplash(std::chrono::milliseconds minimumTime);

    /// Waits for what is left of the minimum time, then closes.
    void Finish();

private:
    QDeadlineTimer deadline;
};

}  // namespace graph
