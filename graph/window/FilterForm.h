#pragma once

#include <memory>

#include "graph/tools/Filter.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormFilter;
}

class TFormFilter : public platform::Form {
    Q_OBJECT

public:
    TFormFilter(QWidget* parent, const FilterSettings& settings);
    ~TFormFilter() override;

    FilterSettings Settings() const;

private:
    void UpdateControls();

    std::unique_ptr<Ui::TFormFilter> ui;
};

}  // namespace graph
