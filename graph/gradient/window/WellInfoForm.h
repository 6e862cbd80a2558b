#pragma once

#include <memory>

#include "graph/gradient/WellInfo.h"
#include "platform/text/Locale.h"
#include "platform/widgets/Form.h"

class QLineEdit;

namespace graph {

namespace Ui {
class TFormGradientWellInfo;
}

/// The modal form for the well information. It is accepted only if the offset and the perforations that are to be
/// applied are numbers.
class TFormGradientWellInfo : public platform::Form {
    Q_OBJECT

public:
    TFormGradientWellInfo(QWidget* parent, const WellInfo& well, platform::Locale locale);
    ~TFormGradientWellInfo() override;

    /// What has been typed, however the form was closed.
    WellInfo Info() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit& EditOf(const WellField& field) const;

    const std::unique_ptr<Ui::TFormGradientWellInfo> ui;
    const platform::Locale locale;
};

}  // namespace graph
