#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include <QDialog>

namespace support {

/// The control or action of this name. Throws if there is none.
template <typename T = QWidget>
T& Find(const QObject& parent, const QString& name) {
    if (T* found = parent.findChild<T*>(name)) return *found;
    throw std::runtime_error("No control named " + name.toStdString());
}

/// Clicks a button, check box or radio button, or chooses a menu item. Fails the test if it is disabled.
void Click(const QObject& parent, const QString& name);
/// Fills an edit, a memo, a spin edit or a combo box.
void SetText(const QObject& parent, const QString& name, const QString& text);
/// The text of a label, a button, or any control that SetText fills.
QString TextOf(const QObject& parent, const QString& name);
bool IsEnabled(const QObject& parent, const QString& name);

/// Answers modal dialogs in the order in which they open. A dialog that was not expected, one that an answer leaves
/// open and an answer that is never used all fail the test. An answer that opens a further dialog is interrupted by
/// the next answer.
class DialogScript : public QObject {
public:
    using Answer = std::function<void(QDialog&)>;

    DialogScript();
    ~DialogScript() override;

    /// `name` is the dialog's object name or its class name.
    DialogScript& Expect(const QString& name, Answer answer);
    /// A dialog in which only this button is clicked.
    DialogScript& Press(const QString& name, const QString& button);
    /// A message, of either kind, that contains this text.
    DialogScript& Message(const QString& text);
    /// A question that contains this text, answered with the button of this caption.
    DialogScript& Choice(const QString& text, const QString& caption);
    DialogScript& Input(const QString& reply);
    /// A file dialog, which is cancelled if the path is empty. Agrees to overwrite.
    DialogScript& File(const QString& path, int filterIndex = 0);

    bool Done() const { return expected.empty(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void AnswerDialog(QDialog& dialog);

    std::deque<std::pair<QString, Answer>> expected;
};

}  // namespace support
