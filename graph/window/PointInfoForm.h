#pragma once

#include <memory>

#include "common/Records.h"
#include "platform/text/Locale.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormPointInfo;
}

/// Edits one info point. Its result is Accepted, Rejected or Deleted.
class TFormPointInfo : public platform::Form {
    Q_OBJECT

public:
    static constexpr int Deleted = Accepted + 1;

    /// The curve is the one that the point lies on.
    TFormPointInfo(QWidget* parent, TInfoPoint shown, const TCurve& curve, platform::Locale locale);
    ~TFormPointInfo() override;

    /// As it was confirmed.
    const TInfoPoint& Point() const { return point; }

private:
    void SetupPoint(const TCurve& curve);
    void ButtonOK1Click();

    TInfoPoint point;
    platform::Locale locale;
    std::unique_ptr<Ui::TFormPointInfo> ui;
};

}  // namespace graph
