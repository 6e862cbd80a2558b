#include "graph/report/PageFlow.h"

#include <algorithm>
#include <utility>

#include "graph/report/PageText.h"

namespace graph {
namespace {

constexpr int BoxLineWidth = 4;

int LongestOf(const std::vector<QStringList>& columns) {
    qsizetype count = 1;
    for (const QStringList& lines : columns) count = std::max(count, lines.size());
    return static_cast<int>(count);
}

}  // namespace

PageFlow::PageFlow(const ReportSource& source, const platform::Paper& paper)
    : Source(source), Layout(source.Options, paper) {}

void PageFlow::StartPage(const QString& serialNumber) {
    if (recorder) ClosePage();
    serial = serialNumber;
    repeated = {};
    OpenPage();
}

void PageFlow::BreakPage() {
    const QFont font = canvas->Font();
    const bool boxed = boxTop.has_value();
    if (boxed) CloseBox();
    ClosePage();
    OpenPage();
    Y += Layout.LargeLine / 2;
    if (boxed) boxTop = std::exchange(Y, Y + boxPadding);
    SetFont(font);
    if (repeated) Heading(repeated);
    SetFont(font);
}

void PageFlow::Heading(std::function<void()> heading) {
    const bool wasFresh = fresh;
    // A heading so long that it breaks the page itself must not repeat inside itself.
    repeated = {};
    heading();
    repeated = std::move(heading);
    fresh = wasFresh && Room() >= TextHeight();
}

int PageFlow::Room() const {
    return (pages.empty() ? Layout.Bottom() : Layout.FooterTop()) - (boxTop ? 2 * boxPadding : 0) - Y;
}

void PageFlow::Reserve(int height) {
    if (Room() < height && !fresh) BreakPage();
}

void PageFlow::Row(const Cells& cells, int pitch) {
    const std::vector<QStringList> columns = Wrapped(cells);
    const int count = LongestOf(columns);
    Cells line = cells;
    for (int i = 0; i < count; ++i) {
        for (size_t c = 0; c < line.size(); ++c) line[c].Text = columns[c].value(i);
        Reserve(TextHeight());
        WriteLine(line);
        Y += pitch;
    }
}

int PageFlow::LineCount(const Cells& cells) const {
    return LongestOf(Wrapped(cells));
}

void PageFlow::CentredRow(const QString& text) {
    for (const QString& line : WrapText(*canvas, text.isEmpty() ? "\n" : text, Layout.Width)) {
        Row({{line, Layout.Left + (Layout.Width - TextWidth(line)) / 2}});
    }
}

void PageFlow::Boxed(const std::function<void()>& content) {
    boxPadding = TextHeight() / 3;
    // Room for two lines of headings and the first row.
    Reserve(5 * TextHeight());
    boxTop = std::exchange(Y, Y + boxPadding);
    content();
    repeated = {};
    CloseBox();
}

std::vector<platform::Picture> PageFlow::Finish() {
    if (!recorder) OpenPage();
    ClosePage();
    return std::move(pages);
}

void PageFlow::OpenPage() {
    canvas.emplace(recorder.emplace(Layout.Paper.Size).Painter());
    SetFont(Layout.Font(ReportTextNormal));
    Y = Layout.BodyTop();
    fresh = true;
}

void PageFlow::ClosePage() {
    if (!pages.empty()) {
        DrawReportHeader(*canvas, Layout,
                         Source.Options.CheckBoxLogo ? Source.Options.ImageLoadPic : platform::Picture());
        DrawReportFooter(*canvas, Layout, Source.Options, static_cast<int>(pages.size()) + 1, serial);
    }
    pages.push_back(recorder->Finish());
}

void PageFlow::CloseBox() {
    const int bottom = std::min(Y, Y + Room()) + boxPadding;
    canvas->SetPen(Qt::black, BoxLineWidth);
    canvas->Rectangle({Layout.Left, *boxTop, Layout.Width, bottom - *boxTop});
    boxTop.reset();
    Y = bottom + boxPadding;
}

int PageFlow::RightLimit(const Cells& cells, size_t index) const {
    const auto next =
        std::find_if(cells.begin() + index + 1, cells.end(), [](auto& cell) { return !cell.Text.isEmpty(); });
    return next != cells.end() ? next->X - TextWidth(" ") : Layout.Right() - (boxTop ? boxPadding / 2 : 0);
}

std::vector<QStringList> PageFlow::Wrapped(const Cells& cells) const {
    std::vector<QStringList> columns;
    for (size_t c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        columns.push_back(cell.Fit == Overflow::Wrap ? WrapText(*canvas, cell.Text, RightLimit(cells, c) - cell.X)
                                                     : QStringList(cell.Text));
    }
    return columns;
}

void PageFlow::WriteLine(const Cells& cells) {
    int free = Layout.Left;
    for (size_t c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        if (cell.Text.isEmpty()) continue;
        if (cell.Fit == Overflow::ShrinkToLeft) {
            WriteFitted(*canvas, cell.Text, free, cell.X, Y, Qt::AlignRight);
            free = cell.X + TextWidth(" ");
        } else {
            WriteFitted(*canvas, cell.Text, cell.X, RightLimit(cells, c), Y, Qt::AlignLeft);
            free = cell.X + TextWidth(cell.Text + u' ');
        }
    }
    fresh = false;
}

}  // namespace graph
