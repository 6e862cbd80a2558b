#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "graph/report/Composition.h"
#include "graph/report/PageLayout.h"

namespace graph {

/// What a text does that would run into its neighbour or over the margin. A number must never wrap.
enum class Overflow {
    Wrap,
    Shrink,
    /// For a text that is aligned at its end.
    ShrinkToLeft,
};

/// One text of a row.
struct Cell {
    QString Text;
    /// Where the text starts or, with ShrinkToLeft, where it ends.
    int X = 0;
    Overflow Fit = Overflow::Wrap;
};

using Cells = std::vector<Cell>;

/// The pages of a report while they are written from top to bottom. What does not fit on a page continues on the
/// next, and every page but the first gets its header and footer.
class PageFlow {
public:
    PageFlow(const ReportSource& source, const platform::Paper& paper);

    const ReportSource& Source;
    const PageLayout Layout;
    /// The top of the next row.
    int Y = 0;

    /// Of the current page; a new page has a new one, with the same font.
    platform::Canvas& Canvas() { return *canvas; }
    void SetFont(const QFont& font) { canvas->SetFont(font); }
    int TextWidth(const QString& text) const { return canvas->TextWidth(text); }
    int TextHeight() const { return canvas->TextHeight(); }

    /// Begins a section on a page of its own. The serial number goes into the footers.
    void StartPage(const QString& serialNumber);
    /// Continues the section on the next page.
    void BreakPage();
    /// Writes the heading of a table, and again at the top of each further page of the section or the box.
    void Heading(std::function<void()> heading);

    /// The room that is left above the footer.
    int Room() const;
    /// Goes on to the next page if there is less room than this, unless nothing would be gained.
    void Reserve(int height);

    /// Writes cells, given from left to right, in as many lines as they need. The pitch is that of the font.
    void Row(const Cells& cells) { Row(cells, TextHeight()); }
    void Row(const Cells& cells, int pitch);
    int LineCount(const Cells& cells) const;
    void CentredRow(const QString& text);

    /// Frames what `content` writes, on every page that it reaches.
    void Boxed(const std::function<void()>& content);

    std::vector<platform::Picture> Finish();

private:
    void OpenPage();
    void ClosePage();
    void CloseBox();
    int RightLimit(const Cells& cells, size_t index) const;
    std::vector<QStringList> Wrapped(const Cells& cells) const;
    void WriteLine(const Cells& cells);

    std::vector<platform::Picture> pages;
    std::optional<platform::PictureRecorder> recorder;
    std::optional<platform::Canvas> canvas;
    QString serial;
    std::function<void()> repeated;
    /// The page holds no row yet, apart from a heading.
    bool fresh = true;
    std::optional<int> boxTop;
    int boxPadding = 0;
};

}  // namespace graph
