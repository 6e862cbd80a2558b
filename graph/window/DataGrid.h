#pragma once

#include <vector>

#include "common/Notifications.h"
#include "graph/window/DataModel.h"
#include "platform/widgets/Grid.h"

namespace graph {

/// The table of all samples. Keys, mouse and wheel select rows, which it reports as sample indices.
class DataGrid : public platform::Grid {
    Q_OBJECT

public:
    DataGrid(const CurveStore& store, const platform::Locale& locale);

    void Refill();
    /// Selects a run of rows without reporting it, or none if `first` is negative.
    void SelectRows(int first, int last);
    void ScrollToRow(int row);
    /// The width at which no text is cut.
    int FittingWidth() const;

signals:
    void Notify(graph::Notification code, int argument);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Rows {
        int First = -1;
        int Last = -1;
    };

    Rows Selected() const;
    void Report(Rows rows);
    /// Goes to the row below or above the selection, or without one to the top row in view. False above the first
    /// row and below the last sample.
    bool Step(bool down);
    void ShareWidth();

    DataModel samples;
    std::vector<int> fittingWidths;
    Rows beforeClick;
    /// Turns of a fine wheel that do not make a whole step yet.
    int wheelRest = 0;
};

}  // namespace graph
