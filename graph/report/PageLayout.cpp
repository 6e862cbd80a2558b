#include "graph/report/PageLayout.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "graph/report/PageText.h"

namespace graph {
namespace {

constexpr int RuleWidth = 8;

/// Between the last header line and the rule under it, which stands an eighth of a line above the band's end.
int HeaderGap(int lineHeight) {
    return lineHeight / 4;
}

QStringList HeaderLinesOf(const ReportOptions& options) {
    QStringList lines = options.CheckBoxHeader ? options.MemoHeader : QStringList();
    while (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void DrawRule(platform::Canvas& canvas, const PageLayout& layout, int y) {
    canvas.SetPen(Qt::black, RuleWidth);
    canvas.Line({layout.Left, y}, {layout.Right(), y});
}

/// Returns the width of the block.
int DrawHeaderLines(platform::Canvas& canvas, const PageLayout& layout) {
    if (layout.HeaderLines.isEmpty()) return 0;
    const int pitch = std::min<int>(layout.SmallLine,
                                    (layout.HeaderHeight - HeaderGap(layout.SmallLine)) / layout.HeaderLines.size());
    canvas.SetFont(layout.Font(ReportTextSmall * pitch / layout.SmallLine));
    const int width = std::min(WidestText(canvas, layout.HeaderLines), layout.Width);
    const int left = layout.Left + (layout.Width - width) / 2;
    int y = layout.Top;
    for (const QString& line : layout.HeaderLines) {
        WriteFitted(canvas, line, left, left + width, y, Qt::AlignLeft);
        y += pitch;
    }
    return width;
}

}  // namespace

PageLayout::PageLayout(const ReportOptions& options, const platform::Paper& paper)
    : Paper(paper),
      FontFace(options.FontDialog1),
      SmallLine(QFontMetrics(Font(ReportTextSmall)).height()),
      NormalLine(QFontMetrics(Font(ReportTextNormal)).height()),
      LargeLine(QFontMetrics(Font(ReportTextLarge)).height()),
      Left(options.SpinEditMarginL * paper.Size.width() / 100),
      Top(options.SpinEditMarginT * paper.Size.height() / 100),
      Width(paper.Size.width() - Left - options.SpinEditMarginR * paper.Size.width() / 100),
      // The page number stands in the bottom margin.
      BottomMargin(std::max(options.SpinEditMarginB * paper.Size.height() / 100, SmallLine)),
      Height(paper.Size.height() - Top - BottomMargin),
      HeaderLines(HeaderLinesOf(options)),
      // A header that would leave less than half the page is written smaller.
      HeaderHeight(std::clamp<qsizetype>(
          HeaderLines.isEmpty() ? 0 : HeaderLines.size() * SmallLine + HeaderGap(SmallLine), Height / 20, Height / 2)) {
}

QFont PageLayout::Font(int height) const {
    return platform::MakeFont(FontFace, Paper.FromHundredthsMm(height));
}

QFont PageLayout::TitleFont(int height) const {
    return platform::MakeFont(FontFace, Paper.FromHundredthsMm(height), true, true);
}

void DrawReportHeader(platform::Canvas& canvas, const PageLayout& layout, const platform::Picture& logo) {
    canvas.SetTextColor(Qt::black);
    const int textWidth = DrawHeaderLines(canvas, layout);
    DrawRule(canvas, layout, layout.BodyTop() - layout.SmallLine / 8);
    if (logo.IsNull()) return;
    const int besideText = std::max((layout.Width - textWidth - layout.SmallLine) / 2, layout.Width / 8);
    const QSize size = LogoSize(logo, layout.HeaderHeight - layout.NormalLine / 4, besideText);
    logo.Draw(canvas.Painter(), QRect({layout.Right() - size.width(), layout.Top}, size));
}

void DrawReportFooter(platform::Canvas& canvas, const PageLayout& layout, const ReportOptions& options, int pageNumber,
                      const QString& serialNumber) {
    canvas.SetTextColor(Qt::black);
    canvas.SetFont(layout.Font(ReportTextSmall));
    const auto write = [&](const QString& text, int y) {
        WriteFitted(canvas, text, layout.Left, layout.Right(), y, Qt::AlignHCenter);
    };
    if (options.CheckBoxShowSN) {
        write(CaptionOf(&ReportOptions::CheckBoxSN) + serialNumber, layout.Bottom() - layout.SmallLine * 6 / 5);
    }
    if (options.CheckBoxPageNumbers) {
        write(LabelResGraph::tr("Page") + u' ' + QString::number(pageNumber),
              layout.Bottom() - (options.CheckBoxShowSN ? 0 : layout.SmallLine));
    }
    DrawRule(canvas, layout, layout.FooterTop());
}

QSize LogoSize(const platform::Picture& logo, int height, int maxWidth) {
    return logo.Size().scaled(maxWidth, height, Qt::KeepAspectRatio);
}

}  // namespace graph
