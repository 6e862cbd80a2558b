#pragma once

#include <memory>

#include "platform/text/Locale.h"
#include "platform/widgets/Form.h"

namespace quova {

namespace Ui {
class GetDateTimeForm;
}

/// Asks when a job or a burst began. It closes only through OK.
class TGetDateTimeForm : public platform::Form {
    Q_OBJECT

public:
    TGetDateTimeForm(QWidget* parent, double preset, const platform::Locale& locale);
    ~TGetDateTimeForm() override;

    double DateTime() const;

private:
    std::unique_ptr<Ui::GetDateTimeForm> ui;
};

}  // namespace quova
