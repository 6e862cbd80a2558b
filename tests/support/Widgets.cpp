#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

namespace support {
namespace {

std::string MessageOf(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) return box->text().toStdString();
    const auto* label = dialog.findChild<QLabel*>("LabelMessage");
    return label ? label->text().toStdString() : "";
}

std::string Describe(const QDialog& dialog) {
    return dialog.objectName().toStdString() + " (" + dialog.metaObject()->className() + ") " + MessageOf(dialog);
}

}  // namespace

bool IsEnabled(const QObject& parent, const QString& name) {
    return Find<QObject>(parent, name).property("enabled").toBool();
}

void Click(const QObject& parent, const QString& name) {
    ASSERT_TRUE(IsEnabled(parent, name)) << name.toStdString() << " is disabled";
    if (auto* action = parent.findChild<QAction*>(name)) {
        action->trigger();
    } else {
        Find<QAbstractButton>(parent, name).click();
    }
}

void SetText(const QObject& parent, const QString& name, const QString& text) {
    QWidget* control = &Find(parent, name);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(text.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentText(text);
        if (!combo->isEditable()) emit combo->activated(combo->currentIndex());
    } else {
        Find<QLineEdit>(parent, name).setText(text);
    }
}

QString TextOf(const QObject& parent, const QString& name) {
    const QObject& control = Find<QObject>(parent, name);
    for (const char* property : {"plainText", "currentText", "cleanText", "text"}) {
        if (control.property(property).isValid()) return control.property(property).toString();
    }
    throw std::runtime_error(name.toStdString() + " has no text");
}

DialogScript::DialogScript() {
    qApp->installEventFilter(this);
}

DialogScript::~DialogScript() {
    for (const auto& [name, answer] : expected) ADD_FAILURE() << "A dialog did not open: " << name.toStdString();
}

DialogScript& DialogScript::Expect(const QString& name, Answer answer) {
    expected.emplace_back(name, std::move(answer));
    return *this;
}

DialogScript& DialogScript::Press(const QString& name, const QString& button) {
    return Expect(name, [button](QDialog& dialog) { Click(dialog, button); });
}

DialogScript& DialogScript::Message(const QString& text) {
    return Expect("FormMessageBox|QMessageBox", [text](QDialog& dialog) {
        EXPECT_THAT(MessageOf(dialog), testing::HasSubstr(text.toStdString()));
        dialog.accept();
    });
}

DialogScript& DialogScript::Choice(const QString& text, const QString& caption) {
    return Expect("FormMessageDlgBox", [text, caption](QDialog& dialog) {
        EXPECT_THAT(MessageOf(dialog), testing::HasSubstr(text.toStdString()));
        for (const char* button : {"ButtonYes", "ButtonNo"}) {
            if (TextOf(dialog, button) == caption) Click(dialog, button);
        }
    });
}

DialogScript& DialogScript::Input(const QString& reply) {
    return Expect("FormInput", [reply](QDialog& dialog) {
        SetText(dialog, "EditInputStr", reply);
        Click(dialog, "OKButton");
    });
}

DialogScript& DialogScript::File(const QString& path, int filterIndex) {
    return Expect("QFileDialog", [path, filterIndex](QDialog& dialog) {
        if (path.isEmpty()) return dialog.reject();
        auto& files = static_cast<QFileDialog&>(dialog);
        files.setOption(QFileDialog::DontConfirmOverwrite);
        files.selectNameFilter(files.nameFilters().value(filterIndex));
        SetText(dialog, "fileNameEdit", path);
        dialog.accept();
    });
}

bool DialogScript::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(object);
    if (dialog && dialog->isModal()) {
        QTimer::singleShot(0, this, [this, dialog] {
            if (dialog && dialog->isVisible()) AnswerDialog(*dialog);
        });
    }
    return false;
}

void DialogScript::AnswerDialog(QDialog& dialog) {
    const QStringList names = expected.empty() ? QStringList() : expected.front().first.split(u'|');
    if (names.contains(dialog.objectName()) || names.contains(dialog.metaObject()->className())) {
        const Answer answer = std::move(expected.front().second);
        expected.pop_front();
        try {
            answer(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (dialog.isVisible()) ADD_FAILURE() << "Still open after its answer: " << Describe(dialog);
    } else {
        ADD_FAILURE() << "Unexpected dialog: " << Describe(dialog);
    }
    if (dialog.isVisible()) dialog.QDialog::done(QDialog::Rejected);
}

}  // namespace support
