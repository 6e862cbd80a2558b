#pragma once

#include <memory>
#include <span>

#include "platform/canvas/Paper.h"
#include "platform/canvas/Picture.h"

class QPrinter;
class QWidget;

namespace platform {

struct PrintRequest {
    /// For printing to a file: a bare name without extension, which gets a number if it is taken.
    QString ProposedName;
    /// Where that file is proposed; the current folder if this is empty or does not exist.
    QString Folder = {};
    /// The user may select pages by their numbers.
    bool PageNumbers = false;
};

/// The user's printer with its settings. With none installed it prints A4 pages into a PDF file.
class Printer {
public:
    Printer();
    ~Printer();
    Q_DISABLE_COPY_MOVE(Printer)

    /// The print dialog. False if the user cancelled.
    bool ShowDialog(QWidget* parent, const PrintRequest& request);
    /// Prints into this PDF file until the user chooses otherwise.
    void SelectFile(const QString& path);
    void SetLandscape(bool landscape);
    /// The area that can be printed on.
    Paper Page() const;

    /// Prints the pages, or those selected in the dialog, as one job. Throws if that fails.
    void Print(const QString& title, std::span<const Picture> pages);
    /// Each page as a job of its own. A file takes them all.
    void PrintSeparately(const QString& title, std::span<const Picture> pages);

private:
    bool PrintsToFile() const;

    std::unique_ptr<QPrinter> device;
};

}  // namespace platform
