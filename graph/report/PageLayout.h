#pragma once

#include "graph/report/ReportOptions.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Paper.h"
#include "platform/canvas/Picture.h"

namespace graph {

/// The measures that all pages of a report share, in printer pixels.
struct PageLayout {
    PageLayout(const ReportOptions& options, const platform::Paper& paper);

    /// The height is in hundredths of a millimetre.
    QFont Font(int height) const;
    /// Bold and underlined.
    QFont TitleFont(int height) const;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    /// Below the header band.
    int BodyTop() const { return Top + HeaderHeight; }
    /// The footer's rule.
    int FooterTop() const { return Bottom() - 2 * SmallLine; }

    platform::Paper Paper;
    QString FontFace;
    /// The line heights of the small, the normal and the large font.
    int SmallLine;
    int NormalLine;
    int LargeLine;
    /// The area between the margins.
    int Left;
    int Top;
    int Width;
    int BottomMargin;
    int Height;
    /// None if the header is switched off.
    QStringList HeaderLines;
    int HeaderHeight;
};

void DrawReportHeader(platform::Canvas& canvas, const PageLayout& layout, const platform::Picture& logo);
void DrawReportFooter(platform::Canvas& canvas, const PageLayout& layout, const ReportOptions& options, int pageNumber,
                      const QString& serialNumber);

/// The size of a logo that is to be `height` high, but no wider than `maxWidth`.
QSize LogoSize(const platform::Picture& logo, int height, int maxWidth);

}  // namespace graph
