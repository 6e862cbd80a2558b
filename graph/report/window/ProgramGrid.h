#pragma once

#include "common/Records.h"
#include "platform/widgets/Grid.h"

class QLabel;

namespace graph {

/// The sixteen steps of a tool's sampling programme. A step is moved by dragging its number.
class ProgramGrid : public platform::StringGrid {
    Q_OBJECT

public:
    explicit ProgramGrid(QWidget* parent = nullptr);

    void ShowProgram(const ProgramTable& program);
    /// The headings and the step numbers are stored too: the report prints them from there.
    void StoreProgram(ProgramTable& program);

protected:
    void updateGeometries() override;

private:
    void MoveStep(int from, int to);

    QLabel* corner;
};

}  // namespace graph
