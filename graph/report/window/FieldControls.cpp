#include "graph/report/window/FieldControls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "graph/gradient/window/ItemGrid.h"
#include "graph/report/window/ProgramGrid.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

template <typename Control>
Control* ControlOf(const QWidget& form, const ReportField& field) {
    return form.findChild<Control*>(field.Name);
}

/// Null for the font and the logo's file, which are chosen in dialogs.
QLineEdit* EditOf(const QWidget& form, const ReportField& field) {
    const auto* combo = ControlOf<QComboBox>(form, field);
    return combo ? combo->lineEdit() : ControlOf<QLineEdit>(form, field);
}

QLineEdit* ToolEditOf(const QWidget& form, const ReportField& field, int tool) {
    return form.findChild<QLineEdit*>(field.Name + QString(tool == 0 ? "" : "2"));
}

ProgramGrid* ProgramGridOf(const QWidget& form, const ReportField& field, int tool) {
    return form.findChild<ProgramGrid*>(field.Name + QString::number(tool + 1));
}

void ShowText(QLineEdit* edit, const QString& text) {
    if (!edit) return;
    edit->setText(text);
    edit->setCursorPosition(0);
}

/// A last line that is empty needs its line end to be there at all.
QString MemoText(const QStringList& lines) {
    return lines.join(u'\n') + (!lines.isEmpty() && lines.last().isEmpty() ? "\n" : "");
}

}  // namespace

void PrepareControls(const QWidget& form) {
    const auto& fields = ReportFields();
    for (const ReportField& field : fields) {
        if (field.As<NumberMember>()) ControlOf<QSpinBox>(form, field)->setRange(field.Min, field.Max);
        if (!field.Caption) continue;
        auto* box = ControlOf<QCheckBox>(form, field);
        box->setText(CaptionOf(field.As<FlagMember>()));
        if (!field.Master) continue;
        const ReportField& master = *std::ranges::find(fields, field.Master, &ReportField::As<FlagMember>);
        QObject::connect(ControlOf<QCheckBox>(form, master), &QCheckBox::clicked, box, &QCheckBox::setChecked);
    }
}

void ShowOptions(const QWidget& form, const ReportOptions& options) {
    for (const ReportField& field : ReportFields()) {
        if (const auto flag = field.As<FlagMember>())
            ControlOf<QAbstractButton>(form, field)->setChecked(options.*flag);
        if (const auto number = field.As<NumberMember>()) ControlOf<QSpinBox>(form, field)->setValue(options.*number);
        if (const auto text = field.As<TextMember>()) ShowText(EditOf(form, field), options.*text);
        if (const auto items = field.As<ItemsMember>()) ControlOf<ItemGrid>(form, field)->SetItems(options.*items);
        if (const auto lines = field.As<LinesMember>()) {
            ControlOf<QPlainTextEdit>(form, field)->setPlainText(MemoText(options.*lines));
        }
    }
}

void StoreField(const QWidget& form, const ReportField& field, ReportOptions& options) {
    if (const auto flag = field.As<FlagMember>()) {
        options.*flag = ControlOf<QAbstractButton>(form, field)->isChecked();
    } else if (const auto number = field.As<NumberMember>()) {
        options.*number = ControlOf<QSpinBox>(form, field)->value();
    } else if (const auto text = field.As<TextMember>()) {
        if (const QLineEdit* edit = EditOf(form, field)) options.*text = edit->text();
    } else if (const auto items = field.As<ItemsMember>()) {
        options.*items = ControlOf<ItemGrid>(form, field)->Items();
    } else if (const auto lines = field.As<LinesMember>()) {
        options.*lines = platform::SplitLines(ControlOf<QPlainTextEdit>(form, field)->toPlainText());
    }
}

void ShowTool(const QWidget& form, int tool, const TCorrespond& group) {
    for (const ReportField& field : ReportFields()) {
        if (const auto text = field.As<ToolTextMember>()) ShowText(ToolEditOf(form, field, tool), group.*text);
        if (const auto program = field.As<ProgramMember>())
            ProgramGridOf(form, field, tool)->ShowProgram(group.*program);
    }
}

void StoreTool(const QWidget& form, int tool, TCorrespond& group) {
    for (const ReportField& field : ReportFields()) {
        if (const auto text = field.As<ToolTextMember>()) {
            if (const QLineEdit* edit = ToolEditOf(form, field, tool); !edit->isReadOnly()) group.*text = edit->text();
        } else if (const auto program = field.As<ProgramMember>()) {
            ProgramGridOf(form, field, tool)->StoreProgram(group.*program);
        }
    }
}

}  // namespace graph
