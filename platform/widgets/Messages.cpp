#include "platform/widgets/Messages.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Guard.h"

namespace platform {
namespace {

/// A centred text over a row of buttons.
class MessageForm : public Form {
public:
    MessageForm(QWidget* parent, const char* name, const char* labelName, const QString& text) : Form(parent) {
        setObjectName(name);
        setWindowTitle(QCoreApplication::applicationName());

        auto* label = new QLabel(text, this);
        label->setObjectName(labelName);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(13);
        label->setFont(font);

        rows->addWidget(label, 1);
        rows->addLayout(buttons);
        buttons->addStretch();
        buttons->addStretch();
    }

    QLineEdit* AddEdit(const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(200);
        rows->insertWidget(1, edit, 0, Qt::AlignHCenter);
        edit->setFocus();
        return edit;
    }

    QPushButton* AddButton(const char* name, const QString& caption, DialogCode result) {
        auto* button = new ShapeButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setDefault(result == Accepted);
        buttons->insertWidget(buttons->count() - 1, button);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    }

    bool Ask() {
        FixSize({362, 80});
        return exec() == Accepted;
    }

private:
    QVBoxLayout* rows = new QVBoxLayout(this);
    QHBoxLayout* buttons = new QHBoxLayout;
};

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& message) {
    MessageForm form(parent, "FormMessageBox", "LabelMessage", message);
    form.AddButton("ButtonOK", QCoreApplication::translate("platform", "OK"), QDialog::Accepted);
    form.Ask();
}

bool AskChoice(QWidget* parent, const QString& message, const QString& firstCaption, const QString& secondCaption,
               EnterPresses enterPresses) {
    MessageForm form(parent, "FormMessageDlgBox", "LabelMessage", message);
    QPushButton* first = form.AddButton("ButtonYes", firstCaption, QDialog::Accepted);
    QPushButton* second = form.AddButton("ButtonNo", secondCaption, QDialog::Rejected);
    if (enterPresses == EnterPresses::Second) {
        // Enter presses the focused button, so the focus goes there too.
        first->setDefault(false);
        second->setDefault(true);
        second->setFocus();
    }
    return form.Ask();
}

std::optional<QString> InputString(QWidget* parent, const QString& prompt, const QString& initialText) {
    MessageForm form(parent, "FormInput", "LabelEntry", prompt);
    QLineEdit* edit = form.AddEdit("EditInputStr");
    edit->setText(initialText);
    edit->selectAll();
    form.AddButton("OKButton", QCoreApplication::translate("platform", "OK"), QDialog::Accepted);
    form.AddButton("ButtonCancel1", QCoreApplication::translate("platform", "Cancel"), QDialog::Rejected);
    return form.Ask() ? std::optional(edit->text()) : std::nullopt;
}

void ShowPlainMessage(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    ExecDialog(box);
}

}  // namespace platform
