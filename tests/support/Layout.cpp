#include "tests/support/Layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace support {
namespace {

QString Describe(const QWidget& control, const QString& text, const QSize& needed) {
    return QString("%1 \"%2\" in %3: needs %4 x %5, has %6 x %7")
        .arg(control.objectName().isEmpty() ? control.metaObject()->className() : control.objectName(), text,
             control.window()->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(control.width())
        .arg(control.height());
}

/// A plain text's own size, as it is drawn on one line or wrapped.
QSize TextSize(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text().remove('&');
    if (!label.wordWrap()) return {metrics.horizontalAdvance(text), metrics.height()};
    const QRect bounds = metrics.boundingRect(QRect(0, 0, label.contentsRect().width(), 10000),
                                              Qt::TextWordWrap | int(label.alignment()), text);
    return bounds.size();
}

bool ShownWithin(const QWidget& control, const QWidget& window) {
    return control.isVisibleTo(&window) && control.width() > 0 && control.height() > 0;
}

void CheckShown(const QWidget& window, QStringList& clipped) {
    const QRect windowRect = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!ShownWithin(*control, window) || control->window() != &window) continue;

        QString text;
        QSize needed;
        QSize has = control->size();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->textFormat() == Qt::RichText || label->text().isEmpty() || label->pixmap().isNull() == false)
                continue;
            text = label->text();
            needed = TextSize(*label);
            has = label->contentsRect().size() -
                  QSize(2 * std::max(0, label->margin()), 2 * std::max(0, label->margin()));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            if (group->title().isEmpty()) continue;
            text = group->title();
            needed = {group->fontMetrics().horizontalAdvance(QString(text).remove('&')), 0};
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (button->text().isEmpty() || qobject_cast<const QToolButton*>(button)) continue;
            text = button->text();
            needed = button->sizeHint();
            // A push button's hint includes the style's generous margins; its text needs less.
            const int slack = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)
                                  ? 0
                                  : 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            needed -= QSize(slack, slack);
        } else {
            continue;
        }
        if (needed.width() > has.width() || needed.height() > has.height()) {
            clipped << Describe(*control, text, needed);
            continue;
        }
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!windowRect.contains(placed)) clipped << Describe(*control, text, needed) + " beyond the window's edge";
    }
}

}  // namespace

QStringList ClippedTexts(QWidget& window) {
    QStringList clipped;
    CheckShown(window, clipped);
    // Each page of a tab control in turn; the page shown first is shown again at the end.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window)) continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown) continue;
            tabs->setCurrentIndex(page);
            CheckShown(window, clipped);
        }
        tabs->setCurrentIndex(shown);
    }
    clipped.removeDuplicates();
    return clipped;
}

}  // namespace support
