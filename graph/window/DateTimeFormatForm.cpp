#include "graph/window/DateTimeFormatForm.h"

#include "platform/widgets/Pickers.h"
#include "ui_DateTimeFormatForm.h"

namespace graph {

TFormGetDateTimeFormat::TFormGetDateTimeFormat(QWidget* parent)
    : Form(parent), ui(std::make_unique<Ui::TFormGetDateTimeFormat>()) {
    ui->setupUi(this);
    FixSize({372, 192});
    RemoveCloseBox();
    platform::OfferTexts(*ui->ComboBoxDate, DateFormats());
    platform::OfferTexts(*ui->ComboBoxTime, TimeFormats());
}

TFormGetDateTimeFormat::~TFormGetDateTimeFormat() = default;

void TFormGetDateTimeFormat::Prepare(const QString& text, const DateTimeFormat& guess) {
    ui->LabelThisDateTime->setText(text);
    platform::ShowText(*ui->ComboBoxDate, guess.Date);
    platform::ShowText(*ui->ComboBoxTime, guess.Time);
}

DateTimeFormat TFormGetDateTimeFormat::Format() const {
    return {ui->ComboBoxDate->currentText(), ui->ComboBoxTime->currentText(), ui->LMDCheckBoxSecondary->isChecked()};
}

}  // namespace graph
