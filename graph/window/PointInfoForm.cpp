#include "graph/window/PointInfoForm.h"

#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Look.h"
#include "ui_PointInfoForm.h"

namespace graph {

TFormPointInfo::TFormPointInfo(QWidget* parent, TInfoPoint shown, const TCurve& curve, platform::Locale locale)
    : Form(parent), point(std::move(shown)), locale(std::move(locale)), ui(std::make_unique<Ui::TFormPointInfo>()) {
    ui->setupUi(this);
    QPalette readOnly = palette();
    readOnly.setColor(QPalette::Base, platform::GridFixedColor);
    ui->EditTime->setPalette(readOnly);
    ui->EditValue1->setPalette(readOnly);
    SetupPoint(curve);
    FixSize({277, 275});

    connect(ui->EditDepth, &QLineEdit::textChanged, this, [this] { ui->CheckBoxGradPoint->setChecked(true); });
    connect(ui->ButtonOK1, &QPushButton::clicked, this, &TFormPointInfo::ButtonOK1Click);
    connect(ui->ButtonDelete, &QPushButton::clicked, this, [this] { done(Deleted); });
}

TFormPointInfo::~TFormPointInfo() = default;

void TFormPointInfo::SetupPoint(const TCurve& curve) {
    const TCurvePoint& sample = curve.Points[point.PointIndex];
    ui->EditTime->setText(platform::DateTimeText(curve.DateTimeAt(sample.Time), locale));
    ui->LabelValue1->setText(curve.Name);
    ui->EditValue1->setText(platform::FormatGeneral(sample.Value, locale));
    ui->MemoComments->setPlainText(point.Comments);
    ui->EditDepth->setText(platform::FormatGeneral(point.Depth, locale));
    ui->CheckBoxGradPoint->setChecked(point.GradientPoint);
    ui->EditPointLabel->setText(point.LabelText);
    ui->EditPointLabel->setCursorPosition(0);
    ui->SpinEditXAxis->setValue(point.LabelX);
    ui->SpinEditYAxis->setValue(point.LabelY);
    ui->ButtonColor->SetColor(point.Color);
}

void TFormPointInfo::ButtonOK1Click() {
    const bool noDepth = ui->EditDepth->text().isEmpty();
    const std::optional<double> depth = noDepth ? 0.0 : platform::ParseNumber(ui->EditDepth->text(), locale);
    if (!depth) {
        ui->EditDepth->setText("0");
        ui->EditDepth->selectAll();
        ui->EditDepth->setFocus();
        return;
    }
    point.Depth = *depth;
    point.GradientPoint = !noDepth && (ui->CheckBoxGradPoint->isChecked() || *depth != 0);
    point.Comments = ui->MemoComments->toPlainText();
    point.LabelText = ui->EditPointLabel->text();
    point.LabelX = ui->SpinEditXAxis->value();
    point.LabelY = ui->SpinEditYAxis->value();
    point.Color = ui->ButtonColor->Color();
    accept();
}

}  // namespace graph
