#include "platform/print/PagePreview.h"

#include <algorithm>

#include <QScrollBar>

namespace platform {
namespace {

constexpr QMargins Border(12, 12, 12, 12);
constexpr QColor DeskColor(128, 128, 128);
constexpr QColor ShadowColor(64, 64, 64);
constexpr int ShadowOffset = 3;
constexpr int ScrollStep = 24;

}  // namespace

PagePreview::PagePreview(QWidget* parent) : QAbstractScrollArea(parent) {}

void PagePreview::SetPages(std::vector<Picture> newPages, const Paper& newPaper) {
    pages = std::move(newPages);
    paper = newPaper;
    UpdateScrollBars();
    SetCurrentPage(1);
}

void PagePreview::SetCurrentPage(int number) {
    currentPage = std::max(std::min(number, PageCount()), 1);
    sheet = {};
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit Changed();
}

void PagePreview::SetZoom(int percent) {
    zoom = percent;
    ZoomToFit(Fit::None);
}

void PagePreview::ZoomToFit(Fit newFit) {
    fit = newFit;
    // The bar along the length that is not fitted stays, or its coming and going would change the fit for ever.
    setVerticalScrollBarPolicy(fit == Fit::PageWidth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(fit == Fit::PageHeight ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    UpdateScrollBars();
    viewport()->update();
}

QSize PagePreview::SheetSize() const {
    const QSizeF room = viewport()->size().shrunkBy(Border).expandedTo({1, 1});
    const double byWidth = room.width() / paper.Size.width();
    const double byHeight = room.height() / paper.Size.height();
    switch (fit) {
        case Fit::PageWidth:
            return paper.Size * byWidth;
        case Fit::PageHeight:
            return paper.Size * byHeight;
        case Fit::WholePage:
            return paper.Size * std::min(byWidth, byHeight);
        case Fit::None:
            break;
    }
    return paper.Size * (zoom / 100.0 * logicalDpiY() / paper.DotsPerInch);
}

QRect PagePreview::SheetRect() const {
    const QSize size = SheetSize();
    const QSize spare = (viewport()->size() - size) / 2;
    return {QPoint(std::max(spare.width(), Border.left()) - horizontalScrollBar()->value(),
                   std::max(spare.height(), Border.top()) - verticalScrollBar()->value()),
            size};
}

void PagePreview::UpdateScrollBars() {
    const auto setUp = [](QScrollBar* bar, int needed, int shown) {
        bar->setRange(0, std::max(needed - shown, 0));
        bar->setPageStep(shown);
        bar->setSingleStep(ScrollStep);
    };
    const QSize needed = SheetSize().grownBy(Border);
    setUp(horizontalScrollBar(), needed.width(), viewport()->width());
    setUp(verticalScrollBar(), needed.height(), viewport()->height());
}

void PagePreview::RenderSheet() {
    const QSize pixels = (SheetSize() * devicePixelRatio()).expandedTo({1, 1});
    if (sheet.size() == pixels) return;
    sheet = QImage(pixels, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    pages[currentPage - 1].Draw(painter, sheet.rect());
}

void PagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), DeskColor);
    if (pages.empty()) return;
    RenderSheet();
    painter.fillRect(SheetRect().translated(ShadowOffset, ShadowOffset), ShadowColor);
    painter.drawImage(SheetRect(), sheet);
}

void PagePreview::resizeEvent(QResizeEvent*) {
    UpdateScrollBars();
}

}  // namespace platform
