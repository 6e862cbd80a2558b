#pragma once

#include <memory>

#include "graph/store/CurveOptions.h"
#include "platform/widgets/Form.h"

namespace graph {

class Workspace;

namespace Ui {
class TFormGraphOptions;
}

/// Edits the names, start, colour and axis of a store's active curve.
class TFormGraphOptions : public platform::Form {
    Q_OBJECT

public:
    TFormGraphOptions(QWidget* parent, const CurveStore& store, const platform::Locale& locale);
    ~TFormGraphOptions() override;

    CurveOptions Options() const;

private:
    void SetupCurve();
    void ComboBoxScaleChange();
    /// A curve without an axis, -1, has 0 to 10, greyed.
    void ShowLimits(int scale);
    std::optional<Limits> EditedLimits() const;

    std::unique_ptr<Ui::TFormGraphOptions> ui;
    const CurveStore& store;
    const platform::Locale& locale;
    QString fromAtOpening;
    QString toAtOpening;
};

/// Runs the dialog for the store's active curve and applies the result. False if the user cancelled.
bool EditCurveOptions(QWidget& parent, CurveStore& store, const platform::Locale& locale);

/// The same, with SetTestDate. The curve need have neither an axis nor samples. The caller refreshes the graphs.
bool EditCurveOptions(Workspace& workspace);

/// The start of the curve confirmed last is the report's test date.
void SetTestDate(Workspace& workspace, const TCurve& curve);

}  // namespace graph
