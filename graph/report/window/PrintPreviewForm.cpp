#include "graph/report/window/PrintPreviewForm.h"

#include <QShowEvent>
#include <QTextDocument>

#include "platform/widgets/Guard.h"
#include "platform/widgets/Look.h"
#include "ui_PrintPreviewForm.h"

namespace graph {
namespace {

constexpr int TextMargin = 32;
constexpr int SideMargin = 70;

QStringList LinesOf(const QCheckBox& print, const QTextEdit& memo) {
    return print.isChecked() && !memo.document()->isEmpty() ? memo.toPlainText().split(u'\n') : QStringList();
}

/// The middle part takes what the two margins leave.
void SetMargins(QSplitter& splitter, int before, int after) {
    const int length = splitter.orientation() == Qt::Horizontal ? splitter.width() : splitter.height();
    splitter.setSizes({before, std::max(length - 2 * splitter.handleWidth() - before - after, 1), after});
}

}  // namespace

TFormPrintPreview::TFormPrintPreview(QWidget* parent, const PlotSource& source, GraphPrintOptions given,
                                     platform::Printer& printer, platform::PrintRequest request)
    : Form(parent),
      ui(std::make_unique<Ui::TFormPrintPreview>()),
      source(source),
      given(std::move(given)),
      printer(printer),
      request(std::move(request)) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (parent) resize(parent->size());
    SetUpMargins();
    (printer.Page().IsLandscape() ? ui->RadioButtonLandscape : ui->RadioButtonPortrait)->setChecked(true);

    ui->PaintBoxGraph->OnPaint = [this](platform::Canvas& canvas) { Current().DrawPreview(canvas); };
    ui->PaintBoxLegend->OnPaint = [this](platform::Canvas& canvas) { Current().DrawPreviewLegend(canvas); };
    for (QCheckBox* box : {ui->CheckBoxLegend, ui->CheckBoxColor}) {
        connect(box, &QCheckBox::toggled, this, &TFormPrintPreview::FitLegend);
    }
    connect(ui->CheckBoxShowTime, &QCheckBox::toggled, this, [this] { ui->PaintBoxGraph->update(); });
    connect(ui->SpinEditPages, &QSpinBox::valueChanged, this, [this] { ui->PaintBoxGraph->update(); });
    connect(ui->ButtonPrint, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { ButtonPrintClick(); }); });
}

TFormPrintPreview::~TFormPrintPreview() = default;

void TFormPrintPreview::SetUpMargins() {
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    for (QWidget* panel : {ui->PanelHeader, ui->PanelFooter, ui->PanelLeftMargin}) {
        panel->setPalette(paper);
        panel->setAutoFillBackground(true);
    }
    platform::FillBackground(*ui->ToolBar1, platform::PanelColor);
    for (QTextEdit* memo : {ui->MemoHeader, ui->MemoFooter}) {
        memo->setPalette(paper);
        memo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        memo->setLineWrapMode(QTextEdit::NoWrap);
    }
    const auto setUp = [](QSplitter& splitter, const char* firstBar, const char* secondBar) {
        splitter.setStretchFactor(1, 1);
        splitter.handle(1)->setObjectName(firstBar);
        splitter.handle(2)->setObjectName(secondBar);
    };
    setUp(*ui->PanelAllGraph, "SplitterTop", "SplitterBottom");
    setUp(*ui->PanelMiddle, "SplitterLeft", "SplitterRight");
}

void TFormPrintPreview::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (event->spontaneous()) return;
    SetMargins(*ui->PanelAllGraph, TextMargin, TextMargin);
    SetMargins(*ui->PanelMiddle, SideMargin, SideMargin);
    FitLegend();
}

GraphPrint TFormPrintPreview::Current() const {
    GraphPrintOptions options = given;
    options.Pages = ui->SpinEditPages->value();
    options.InColor = ui->CheckBoxColor->isChecked();
    options.ShowLegend = ui->CheckBoxLegend->isChecked();
    options.ShowTimeLabel = ui->CheckBoxShowTime->isChecked();
    options.Header = LinesOf(*ui->CheckBoxHeader, *ui->MemoHeader);
    options.Footer = LinesOf(*ui->CheckBoxFooter, *ui->MemoFooter);
    options.PreviewSize = ui->PaintBoxGraph->size();
    const QSizeF page = ui->PanelAllGraph->size();
    const auto bars = [&](int index) {
        return QPointF(ui->PanelMiddle->handle(index)->x() / page.width(),
                       ui->PanelAllGraph->handle(index)->y() / page.height());
    };
    options.Area = {bars(1), bars(2)};
    return {source, std::move(options)};
}

void TFormPrintPreview::FitLegend() {
    const int room = ui->CheckBoxLegend->isChecked() ? Current().PreviewLegendRoom() : 1;
    ui->PaintBoxLegend->setMinimumWidth(room);
    if (ui->CheckBoxLegend->isChecked()) SetMargins(*ui->PanelMiddle, ui->PanelLeftMargin->width(), room);
    ui->PanelMiddle->update();
}

void TFormPrintPreview::ButtonPrintClick() {
    printer.SetLandscape(ui->RadioButtonLandscape->isChecked());
    if (!printer.ShowDialog(this, request)) return;
    const platform::BusyCursor cursor;
    printer.PrintSeparately(ProgramTitle, Current().ComposePages(printer.Page()));
    accept();
}

}  // namespace graph
