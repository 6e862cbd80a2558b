#pragma once

#include <vector>

#include "platform/widgets/Grid.h"
#include "tool/memory/Setup.h"

namespace quova {

/// The program steps. A click on a bursting cell opens a choice of On, Off and None over it.
class StepGrid : public platform::StringGrid {
    Q_OBJECT

public:
    explicit StepGrid(QWidget* parent = nullptr);

    /// With what is being typed at this moment.
    std::vector<ProgramStep> Steps();
    /// The rows after the last step are emptied.
    void ShowSteps(const std::vector<ProgramStep>& steps);

private:
    void CellPressed(const QModelIndex& cell);
};

}  // namespace quova
