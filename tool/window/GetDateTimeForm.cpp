#include "tool/window/GetDateTimeForm.h"

#include "platform/text/DateTime.h"
#include "ui_GetDateTimeForm.h"

namespace quova {

TGetDateTimeForm::TGetDateTimeForm(QWidget* parent, double preset, const platform::Locale& locale)
    : Form(parent), ui(std::make_unique<Ui::GetDateTimeForm>()) {
    ui->setupUi(this);
    RemoveCloseBox();
    ui->DatePicker1->setDisplayFormat(
        locale.ShortDateFormat.toLower().replace(u'm', u'M').replace(u'/', QLatin1Char(locale.DateSeparator)));
    ui->TimePicker1->setDisplayFormat(QString(locale.LongTimeFormat)
                                          .replace("ampm", "AP", Qt::CaseInsensitive)
                                          .replace(u':', QLatin1Char(locale.TimeSeparator)));
    ui->DatePicker1->setDate(platform::DateOf(preset));
    ui->TimePicker1->setTime(platform::TimeOf(preset));
    connect(ui->GetDateTimeButton1, &QPushButton::clicked, this, &QDialog::accept);
    FixSize({282, 120});
}

TGetDateTimeForm::~TGetDateTimeForm() = default;

double TGetDateTimeForm::DateTime() const {
    return platform::EncodeDateTime(ui->DatePicker1->date(), ui->TimePicker1->time());
}

}  // namespace quova
