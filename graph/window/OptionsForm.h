#pragma once

#include <memory>

#include "graph/store/Preferences.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormOptions;
}

/// The Preferences dialog.
class TFormOptions : public platform::Form {
    Q_OBJECT

public:
    TFormOptions(QWidget* parent, const Preferences& preferences);
    ~TFormOptions() override;

    /// What the controls show now.
    Preferences Chosen() const;

private:
    void SetupOptions();

    Preferences initial;
    std::unique_ptr<Ui::TFormOptions> ui;
};

}  // namespace graph
