#pragma once

#include <optional>

#include <QString>

class QWidget;

// The small modal dialogs of both programs. Their caption is the application's name.
namespace platform {

void ShowMessageBox(QWidget* parent, const QString& message);

/// The button that Enter presses: the second where the first does what cannot be undone.
enum class EnterPresses { First, Second };

/// True for the first button. Escape and the close box count as the second.
bool AskChoice(QWidget* parent, const QString& message, const QString& firstCaption, const QString& secondCaption,
               EnterPresses enterPresses = EnterPresses::First);

/// The text as it was typed, or nothing if the user cancelled.
std::optional<QString> InputString(QWidget* parent, const QString& prompt, const QString& initialText = {});

/// The desktop's own kind of message box.
void ShowPlainMessage(QWidget* parent, const QString& message);

}  // namespace platform
