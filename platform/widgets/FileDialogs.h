#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace platform {

struct FileRequest {
    /// Captions and patterns in turn: "Data files (*.rec)|*.rec|any files (*.*)|*.*". The dialog
    /// translates "any files" itself.
    QString Filter;
    /// Added to a name that has no extension; without the dot.
    QString DefaultExtension;
    /// A bare name: any path characters in it are replaced.
    QString ProposedName;
    /// Where the dialog starts; the current folder if this is empty or does not exist.
    QString Folder = {};
};

struct FileChoice {
    QString Path;
    /// The filter line that was selected, from 0.
    int FilterIndex = 0;
};

std::optional<FileChoice> AskOpenFile(QWidget* parent, const FileRequest& request);
/// Asks before it lets the user choose a file that exists.
std::optional<FileChoice> AskSaveFile(QWidget* parent, const FileRequest& request);

}  // namespace platform
