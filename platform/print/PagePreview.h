#pragma once

#include <vector>

#include <QAbstractScrollArea>

#include "platform/canvas/Paper.h"
#include "platform/canvas/Picture.h"

namespace platform {

/// Shows recorded pages, one at a time, as sheets of paper.
class PagePreview : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { None, PageWidth, PageHeight, WholePage };

    explicit PagePreview(QWidget* parent = nullptr);

    /// Shows the first page.
    void SetPages(std::vector<Picture> newPages, const Paper& newPaper);
    const std::vector<Picture>& Pages() const { return pages; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// From 1.
    int CurrentPage() const { return currentPage; }
    /// A number out of range gives the first or the last page.
    void SetCurrentPage(int number);

    /// 100 percent is the size of the paper.
    void SetZoom(int percent);
    /// Holds also when the window changes its size.
    void ZoomToFit(Fit newFit);
    /// Where the sheet is in the viewport.
    QRect SheetRect() const;

signals:
    /// Another page is shown.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize SheetSize() const;
    void UpdateScrollBars();
    void RenderSheet();

    std::vector<Picture> pages;
    Paper paper;
    int currentPage = 1;
    int zoom = 100;
    Fit fit = Fit::None;
    /// The current page, so that scrolling need not replay it.
    QImage sheet;
};

}  // namespace platform
