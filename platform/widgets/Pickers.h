#pragma once

#include "platform/text/Locale.h"

class QComboBox;
class QDateEdit;
class QTimeEdit;

// Setting up the controls in which the user picks a value or types one.
namespace platform {

/// Fills a combo box that also takes any other text, exactly as it is typed.
void OfferTexts(QComboBox& box, const QStringList& texts);
/// Selects the item with this text, if there is one.
void ShowText(QComboBox& box, const QString& text);

/// Shows a date-time in a pair of pickers, in the locale's formats.
void ShowDateTime(QDateEdit& date, QTimeEdit& time, double dateTime, const Locale& locale);

}  // namespace platform
