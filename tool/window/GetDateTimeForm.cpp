#include "tool/window/GetDateTimeForm.h"

#include "platform/text/DateTime.h"
#include "platform/widgets/Pickers.h"
#include "ui_GetDateTimeForm.h"

namespace quova {

TGetDateTimeForm::TGetDateTimeForm(QWidget* parent, double preset, const platform::Locale& locale)
    : Form(parent), ui(std::make_unique<Ui::GetDateTimeForm>()) {
    ui->setupUi(this);
    RemoveCloseBox();
    platform::ShowDateTime(*ui->DatePicker1, *ui->TimePicker1, preset, locale);
    connect(ui->GetDateTimeButton1, &QPushButton::clicked, this, &QDialog::accept);
    FixSize({282, 120});
}

TGetDateTimeForm::~TGetDateTimeForm() = default;

double TGetDateTimeForm::DateTime() const {
    return platform::EncodeDateTime(ui->DatePicker1->date(), ui->TimePicker1->time());
}

}  // namespace quova
