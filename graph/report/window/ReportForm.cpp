#include "graph/report/window/ReportForm.h"

#include <algorithm>

#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDialog>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include "common/LabelResGraph.h"
#include "graph/report/Elevations.h"
#include "graph/report/window/FieldControls.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Guard.h"
#include "ui_ReportForm.h"

namespace graph {
namespace {

constexpr int ToolTabs = 2;

/// The first tab decides which of the others are printed, so its caption stands out.
class FirstTabStyle : public QProxyStyle {
public:
    explicit FirstTabStyle(QObject* parent) : QProxyStyle("Fusion") { setParent(parent); }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->save();
        if (element == CE_TabBarTabLabel && IsFirstTab(option)) {
            QFont font = painter->font();
            font.setPixelSize(16);
            font.setUnderline(true);
            painter->setFont(font);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        return QProxyStyle::sizeFromContents(type, option, IsFirstTab(option) ? size * 1.25 : size, widget);
    }

private:
    static bool IsFirstTab(const QStyleOption* option) {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        return tab && tab->position == QStyleOptionTab::Beginning;
    }
};

/// What the tool tabs show while no file is open.
TCorrespond PlaceholderTool() {
    TCorrespond tool;
    tool.SerialNumber = "tool1";
    tool.ToolType = "tool type";
    tool.CalDate = "cal date";
    tool.PressureRating = "pressure rating";
    tool.PAccuracy = "p accuracy";
    tool.PResolution = "p resolution";
    tool.TempRating = "temp rating";
    tool.TAccuracy = "t accuracy";
    tool.TResolution = "t resolution";
    tool.StartTime = "start time";
    tool.NumSamples = "num of samples";
    tool.EndTime = "end time";
    tool.FileName = "filename";
    tool.ToolOffset = "tool string";
    tool.ToolDepth = "depth";
    tool.MaxPressure = "max pressure";
    tool.MaxTemp = "max temp";
    tool.BuildUp = "build up";
    tool.MPP = "mpp";
    tool.FinalGradient = "gradient depth";
    return tool;
}

void AddCheckItem(QListWidget& list, const QString& text, bool checked) {
    list.addItem(text);
    list.item(list.count() - 1)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString LogoFilter() {
    return LabelResGraph::tr("jpeg files") + " (*.jpg)|*.jpg|Bitmap file (*.bmp)|*.bmp|" +
           LabelResGraph::tr("Windows Metafile") + " (*.wmf)|*.wmf|" + LabelResGraph::tr("Enhanced Windows Metafile") +
           " (*.emf)|*.emf|any files (*.*)|*.*";
}

}  // namespace

TFormReportPrint::TFormReportPrint(QWidget* parent, ReportOptions options, const CurveStore& store,
                                   platform::Locale locale, ReportTab tab)
    : Form(parent),
      ui(std::make_unique<Ui::TFormReportPrint>()),
      options(std::move(options)),
      locale(std::move(locale)),
      fontName(this->options.FontDialog1) {
    ui->setupUi(this);
    ui->PageControl1->tabBar()->setStyle(new FirstTabStyle(this));
    ui->StringGridItems2->SetKind(ItemGrid::FurtherItems);
    QPalette readOnly;
    readOnly.setColor(QPalette::Base, QColor(128, 128, 128));
    ui->EditSN->setPalette(readOnly);
    ui->EditSN2->setPalette(readOnly);
    PrepareControls(*this);
    ShowTitles();
    ConnectControls();

    ShowOptions(*this, this->options);
    ShowTools(store.CorrespondList);
    ShowLists(store);
    ShowLogo();
    ChangeFonts();
    ui->PageControl1->setCurrentIndex(static_cast<int>(tab));
    FixSize({543, 573});
}

TFormReportPrint::~TFormReportPrint() = default;

void TFormReportPrint::ShowTitles() {
    ui->LabelItems->setText(TitleOf(ReportTab::Report));
    ui->LabelCompanyInfo->setText(TitleOf(ReportTab::Company));
    ui->LabelWellInfo->setText(TitleOf(ReportTab::WellInfo));
    ui->LabelTestInfo->setText(TitleOf(ReportTab::TestInfo));
    ui->LabelComments->setText(TitleOf(ReportTab::Comments));
    ui->LabelGraphOptions->setText(TitleOf(ReportTab::Graph));
    ui->LabelGradientInfo->setText(TitleOf(ReportTab::Gradient));
    for (QLabel* label : {ui->LabelToolInfo, ui->LabelToolInfo2}) label->setText(TitleOf(ReportTab::ToolInfo));
    for (QLabel* label : {ui->LabelProgram, ui->LabelProgram2})
        label->setText(CaptionOf(&ReportOptions::CheckBoxProgram));
}

void TFormReportPrint::ConnectControls() {
    connect(ui->ButtonSelectAll, &QPushButton::clicked, this, &TFormReportPrint::ButtonAllClick);
    connect(ui->ButtonPrint, &QPushButton::clicked, this, &TFormReportPrint::ButtonPrintClick);
    connect(ui->ButtonFont, &QPushButton::clicked, this, &TFormReportPrint::ButtonFontClick);
    connect(ui->ButtonLoadLogo, &QPushButton::clicked, this, &TFormReportPrint::ImageLoadPicClick);
    connect(ui->ImageLoadPic, &QToolButton::clicked, this, &TFormReportPrint::ImageLoadPicClick);
    connect(ui->EditSNTool, &QLineEdit::textChanged, this, &TFormReportPrint::EditSNToolChange);
    connect(ui->EditSNTool2, &QLineEdit::textChanged, this, &TFormReportPrint::EditSNToolChange);
    ui->EditKB->installEventFilter(this);
    ui->EditCF->installEventFilter(this);

    connect(ui->ComboBoxGraphs, &QComboBox::currentIndexChanged, this, &TFormReportPrint::ComboBoxGraphsChange);
    connect(ui->EditGraphHeader, &QLineEdit::textChanged, this, [this](const QString& title) {
        ui->ComboBoxGraphs->setItemText(ui->ComboBoxGraphs->currentIndex(), title);
    });
    connect(ui->CheckListBoxGrad, &QListWidget::currentTextChanged, ui->EditGradGraphHeading1, &QLineEdit::setText);
    connect(ui->EditGradGraphHeading1, &QLineEdit::textChanged, this, [this](const QString& title) {
        if (QListWidgetItem* item = ui->CheckListBoxGrad->currentItem()) item->setText(title);
    });
}

void TFormReportPrint::ShowTools(const std::vector<TCorrespond>& groups) {
    const std::vector<int> tools = ToolGroups(groups);
    if (tools.empty()) ShowTool(*this, 0, PlaceholderTool());
    for (int tool = 0; tool < ToolTabs && tool < std::ssize(tools); ++tool) ShowTool(*this, tool, groups[tools[tool]]);
    ui->PageControlToolInfo->setTabVisible(1, tools.size() > 1);
    ui->PageControlToolTest->setTabVisible(1, tools.size() > 1);
    EditSNToolChange();
}

void TFormReportPrint::ShowLists(const CurveStore& store) {
    for (const QString& curve : store.CurveList().sliced(1)) AddCheckItem(*ui->CheckListBoxCurves, curve, false);
    for (const TPrintCurve& graph : store.PrintCurves) ui->ComboBoxGraphs->addItem(graph.Title);
    for (const TPrintCurve& graph : store.RememberedCurves) ui->ComboBoxGraphs->addItem(graph.Title);

    ui->EditGradGraphHeading1->setText("Pressure vs Depth");
    for (const TCorrespond& group : store.CorrespondList) {
        AddCheckItem(*ui->CheckListBoxGrad, group.GradientTitle, group.GradientChecked);
    }
    ui->CheckListBoxGrad->setCurrentRow(0);
}

void TFormReportPrint::ShowLogo() {
    QPixmap icon(ui->ImageLoadPic->iconSize() * devicePixelRatio());
    icon.fill(Qt::white);
    if (!options.ImageLoadPic.IsNull()) {
        QPainter painter(&icon);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        options.ImageLoadPic.DrawFitted(painter, icon.rect());
    }
    ui->ImageLoadPic->setIcon(icon);
}

void TFormReportPrint::ChangeFonts() {
    QFont font;
    font.setFamilies({fontName});
    ui->TabSheetReport->setFont(font);
}

ReportOptions TFormReportPrint::Options() const {
    ReportOptions left = options;
    for (const ReportField& field : ReportFields()) {
        if (SettingsKept() || !field.RestoredOnCancel) StoreField(*this, field, left);
    }
    if (SettingsKept()) left.FontDialog1 = fontName;
    return left;
}

void TFormReportPrint::StoreGroups(std::vector<TCorrespond>& groups) const {
    const std::vector<int> tools = ToolGroups(groups);
    for (int tool = 0; tool < ToolTabs && tool < std::ssize(tools); ++tool) StoreTool(*this, tool, groups[tools[tool]]);
    for (int i = 0; i < ui->CheckListBoxGrad->count() && i < std::ssize(groups); ++i) {
        groups[i].GradientTitle = ui->CheckListBoxGrad->item(i)->text();
        groups[i].GradientChecked = ui->CheckListBoxGrad->item(i)->checkState() == Qt::Checked;
    }
}

void TFormReportPrint::ShowGraph(const TPrintCurve& graph, bool curvesSelectable) {
    ui->CheckBoxInclude->setChecked(graph.Include);
    ui->CheckBoxGraphHeading->setChecked(graph.ShowHeading);
    ui->CheckBoxShowLegend->setChecked(graph.ShowLegend);
    ui->CheckBoxShowInfoPoints->setChecked(graph.ShowInfoPoints);
    ui->CheckListBoxCurves->setEnabled(curvesSelectable);
    for (int i = 0; i < ui->CheckListBoxCurves->count(); ++i) {
        const bool included = std::ranges::find(graph.Curves, i + 1) != graph.Curves.end();
        ui->CheckListBoxCurves->item(i)->setCheckState(included ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormReportPrint::StoreGraph(TPrintCurve& graph) const {
    graph.Title = ui->ComboBoxGraphs->itemText(previousGraphIndex);
    graph.Include = ui->CheckBoxInclude->isChecked();
    graph.ShowHeading = ui->CheckBoxGraphHeading->isChecked();
    graph.ShowLegend = ui->CheckBoxShowLegend->isChecked();
    graph.ShowInfoPoints = ui->CheckBoxShowInfoPoints->isChecked();
    graph.Curves.clear();
    for (int i = 0; i < ui->CheckListBoxCurves->count(); ++i) {
        if (ui->CheckListBoxCurves->item(i)->checkState() == Qt::Checked) graph.Curves.push_back(i + 1);
    }
}

void TFormReportPrint::ButtonAllClick() {
    for (QCheckBox* box : ui->PageControl1->currentWidget()->findChildren<QCheckBox*>()) {
        if (box != ui->CheckBoxShowSN) box->setChecked(true);
    }
}

void TFormReportPrint::ButtonFontClick() {
    QFontDialog dialog(this);
    dialog.setObjectName("FontDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The dialog lists only installed fonts, so it is given the one that stands in for the name.
    dialog.setCurrentFont(QFont(QFontInfo(ui->TabSheetReport->font()).family()));
    if (platform::ExecDialog(dialog) != Accepted) return;
    fontName = dialog.selectedFont().family();
    ChangeFonts();
}

void TFormReportPrint::ButtonPrintClick() {
    printRequested = true;
    accept();
}

void TFormReportPrint::ImageLoadPicClick() {
    const auto file =
        platform::AskOpenFile(this, {LogoFilter(), "jpg", "PicFile", QFileInfo(options.LogoFileName).path()});
    if (!file) return;
    if (LoadLogo(file->Path, options)) ui->CheckBoxLogo->setChecked(true);
    ShowLogo();
}

bool TFormReportPrint::eventFilter(QObject* object, QEvent* event) {
    const bool elevationLeft = (object == ui->EditKB || object == ui->EditCF) && event->type() == QEvent::FocusOut;
    if (elevationLeft && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) EditKBExit();
    return Form::eventFilter(object, event);
}

void TFormReportPrint::EditKBExit() {
    const auto difference = ElevationDifference(ui->EditKB->text(), ui->EditCF->text(), locale);
    if (difference) ui->EditKBCF->setText(*difference);
}

void TFormReportPrint::EditSNToolChange() {
    ui->EditSN->setText(ui->EditSNTool->text());
    ui->EditSN2->setText(ui->EditSNTool2->text());
    for (QTabWidget* tabs : {ui->PageControlToolInfo, ui->PageControlToolTest}) {
        for (int tool = 0; tool < ToolTabs; ++tool) {
            QString serialNumber = (tool == 0 ? ui->EditSN : ui->EditSN2)->text();
            tabs->setTabText(tool, LabelResGraph::tr("SN") + ": " + serialNumber.replace("&", "&&"));
        }
    }
}

void TFormReportPrint::ComboBoxGraphsChange(int index) {
    if (index >= 0 && index != previousGraphIndex) {
        emit Notify(wcReportGraphChanged, index);
        previousGraphIndex = index;
    }
    ui->EditGraphHeader->setText(ui->ComboBoxGraphs->currentText());
}

}  // namespace graph
