#include "platform/widgets/Pickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTextCharFormat>

#include "platform/text/DateTime.h"

namespace platform {

void OfferTexts(QComboBox& box, const QStringList& texts) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a typed "Temp" into "Temperature", and "mpa" into "MPa".
    box.setCompleter(nullptr);
    box.addItems(texts);
}

void ShowText(QComboBox& box, const QString& text) {
    box.setCurrentIndex(box.findText(text));
    box.setEditText(text);
}

void ShowDateTime(QDateEdit& date, QTimeEdit& time, double dateTime, const Locale& locale) {
    // Wall-clock time: no hour is skipped for daylight saving.
    date.setTimeSpec(Qt::UTC);
    time.setTimeSpec(Qt::UTC);
    date.setCalendarPopup(true);
    // The weekend's red cannot be read on a form's dark fields.
    for (const auto day : {Qt::Saturday, Qt::Sunday}) date.calendarWidget()->setWeekdayTextFormat(day, {});
    date.setDisplayFormat(locale.ShortDateFormat);
    time.setDisplayFormat(QString(locale.LongTimeFormat).replace("AMPM", "AP"));
    date.setDate(DateOf(dateTime));
    time.setTime(TimeOf(dateTime));
}

}  // namespace platform
