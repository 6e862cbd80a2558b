#pragma once

#include <memory>

#include "graph/store/DateTimeFormat.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormGetDateTimeFormat;
}

/// Shows a date-time from a file, and has the user confirm its format.
class TFormGetDateTimeFormat : public platform::Form {
    Q_OBJECT

public:
    explicit TFormGetDateTimeFormat(QWidget* parent);
    ~TFormGetDateTimeFormat() override;

    void Prepare(const QString& text, const DateTimeFormat& guess);
    DateTimeFormat Format() const;

private:
    std::unique_ptr<Ui::TFormGetDateTimeFormat> ui;
};

}  // namespace graph
