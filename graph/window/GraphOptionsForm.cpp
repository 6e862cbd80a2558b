#include "graph/window/GraphOptionsForm.h"

#include "common/LabelResGraph.h"
#include "graph/window/Workspace.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Pickers.h"
#include "ui_GraphOptionsForm.h"

namespace graph {

TFormGraphOptions::TFormGraphOptions(QWidget* parent, const CurveStore& store, const platform::Locale& locale)
    : Form(parent), ui(std::make_unique<Ui::TFormGraphOptions>()), store(store), locale(locale) {
    ui->setupUi(this);
    FixSize({395, 234});
    QStringList labels = {LabelResGraph::tr("<new>")};
    for (size_t scale = 1; scale < store.GraphScales.size(); ++scale) labels << store.GraphScales[scale].Units;
    platform::OfferTexts(*ui->ComboBoxScale, labels);
    platform::OfferTexts(*ui->EditCurveName1,
                         {LabelResGraph::tr("Pressure"), LabelResGraph::tr("Press"), LabelResGraph::tr("Temperature"),
                          LabelResGraph::tr("Temp"), LabelResGraph::tr("Angle")});
    SetupCurve();
    connect(ui->ComboBoxScale, &QComboBox::editTextChanged, this, &TFormGraphOptions::ComboBoxScaleChange);
}

TFormGraphOptions::~TFormGraphOptions() = default;

void TFormGraphOptions::SetupCurve() {
    const CurveOptions options = CurrentCurveOptions(store);
    ui->EditName1->setText(options.SerialNumber);
    platform::ShowDateTime(*ui->DatePicker1, *ui->TimePicker1, options.StartDate, locale);
    platform::ShowText(*ui->EditCurveName1, options.Name);
    platform::ShowText(*ui->ComboBoxScale, options.UnitsLabel);
    ui->ButtonColor1->SetColor(options.Color);
    ui->RadioGroupScale->SetItemIndex(options.Side);
    ShowLimits(store.Active().ScaleIndex);
    fromAtOpening = ui->EditLimitsFrom->text();
    toAtOpening = ui->EditLimitsTo->text();
}

void TFormGraphOptions::ComboBoxScaleChange() {
    const QString label = ui->ComboBoxScale->currentText();
    if (label == ui->ComboBoxScale->itemText(0)) {
        ShowLimits(-1);
        ui->ComboBoxScale->setCurrentIndex(-1);
        ui->ComboBoxScale->clearEditText();
    } else if (const int scale = FindScale(store, label); scale > 0) {
        ui->RadioGroupScale->SetItemIndex(store.GraphScales[scale].Side);
        ShowLimits(scale);
    }
}

void TFormGraphOptions::ShowLimits(int scale) {
    const bool known = scale > 0;
    ui->EditLimitsFrom->setText(platform::FormatGeneral(known ? store.GraphScales[scale].FullMin : 0, locale));
    ui->EditLimitsTo->setText(platform::FormatGeneral(known ? store.GraphScales[scale].FullMax : 10, locale));
    ui->EditLimitsFrom->setEnabled(known && store.Active().ScaleIndex > 0);
    ui->EditLimitsTo->setEnabled(ui->EditLimitsFrom->isEnabled());
}

std::optional<Limits> TFormGraphOptions::EditedLimits() const {
    const auto from = platform::ParseNumber(ui->EditLimitsFrom->text(), locale);
    const auto to = platform::ParseNumber(ui->EditLimitsTo->text(), locale);
    if (!from || !to) return std::nullopt;
    if (from == platform::ParseNumber(fromAtOpening, locale) && to == platform::ParseNumber(toAtOpening, locale)) {
        return std::nullopt;
    }
    return Limits{*from, *to};
}

CurveOptions TFormGraphOptions::Options() const {
    return {.SerialNumber = ui->EditName1->text(),
            .Name = ui->EditCurveName1->currentText(),
            .UnitsLabel = ui->ComboBoxScale->currentText(),
            .Color = ui->ButtonColor1->Color(),
            .StartDate = platform::EncodeDateTime(ui->DatePicker1->date(), ui->TimePicker1->time()),
            .Side = ui->RadioGroupScale->ItemIndex(),
            .NewLimits = EditedLimits()};
}

bool EditCurveOptions(QWidget& parent, CurveStore& store, const platform::Locale& locale) {
    TFormGraphOptions form(&parent, store, locale);
    if (form.exec() != QDialog::Accepted) return false;
    ApplyCurveOptions(store, form.Options());
    return true;
}

bool EditCurveOptions(Workspace& workspace) {
    if (!EditCurveOptions(workspace.Window, workspace.Store, workspace.Locale)) return false;
    SetTestDate(workspace, workspace.Store.Active());
    return true;
}

void SetTestDate(Workspace& workspace, const TCurve& curve) {
    workspace.Report.EditTestDate = platform::DateTimeText(curve.StartDate, workspace.Locale);
}

}  // namespace graph
