#include "graph/gradient/window/WellInfoForm.h"

#include <utility>

#include <QKeyEvent>
#include <QPainter>

#include "common/LabelResGraph.h"
#include "graph/gradient/Gradients.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Messages.h"
#include "ui_WellInfoForm.h"

namespace graph {
namespace {

/// The form is plain teal, unlike the textured windows, and the check box that applies the KB a lighter teal.
constexpr QColor WellInfoColor(49, 190, 206);
constexpr QColor ApplyKBColor(103, 211, 222);

}  // namespace

TFormGradientWellInfo::TFormGradientWellInfo(QWidget* parent, const WellInfo& well, platform::Locale locale)
    : Form(parent), ui(std::make_unique<Ui::TFormGradientWellInfo>()), locale(std::move(locale)) {
    ui->setupUi(this);
    ui->MemoTitle->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui->MemoTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->MemoTitle->installEventFilter(this);
    ui->StringGridItems2->SetKind(ItemGrid::FurtherItems);
    platform::FillBackground(*ui->CheckBoxRKB, ApplyKBColor);

    ui->MemoTitle->setPlainText(well.Title);
    ui->MemoCompanyID->setPlainText(well.CompanyID);
    ui->MemoAddr->setPlainText(well.Address);
    for (const WellField& field : WellFields()) {
        EditOf(field).setText(well.*field.Text);
        if (auto* label = findChild<QLabel*>(QString("Label") + field.Name)) label->setText(CaptionOf(field.Text));
    }
    ui->StringGridItems->SetItems(well.Items);
    ui->StringGridItems2->SetItems(well.Items2);
    ui->CheckBoxRKB->setChecked(well.ApplyRKB);
    ui->CheckBoxPerfs->setChecked(well.IncludePerfs);
}

TFormGradientWellInfo::~TFormGradientWellInfo() = default;

WellInfo TFormGradientWellInfo::Info() const {
    WellInfo well;
    well.Title = ui->MemoTitle->toPlainText();
    well.CompanyID = ui->MemoCompanyID->toPlainText();
    well.Address = ui->MemoAddr->toPlainText();
    for (const WellField& field : WellFields()) well.*field.Text = EditOf(field).text();
    well.Items = ui->StringGridItems->Items();
    well.Items2 = ui->StringGridItems2->Items();
    well.ApplyRKB = ui->CheckBoxRKB->isChecked();
    well.IncludePerfs = ui->CheckBoxPerfs->isChecked();
    return well;
}

void TFormGradientWellInfo::accept() {
    const WellInfo well = Info();
    const bool badOffset = well.ApplyRKB && !platform::ParseNumber(well.RKB, locale);
    const bool badPerfs = well.IncludePerfs && !PerforationsOf(well.Items, locale);
    if (badOffset) {
        platform::ShowMessageBox(this, LabelResGraph::tr("RKB must be a number."));
        ui->EditRKB->setFocus();
        ui->EditRKB->selectAll();
    }
    if (badPerfs) platform::ShowPlainMessage(this, LabelResGraph::tr("Depth values for Perfs must be numbers."));
    if (!badOffset && !badPerfs) Form::accept();
}

bool TFormGradientWellInfo::eventFilter(QObject* watched, QEvent* event) {
    // The title shows one line, so Enter goes on to the form, as in the other edits, and adds no hidden line.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (watched != ui->MemoTitle || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return Form::eventFilter(watched, event);
    event->ignore();
    return true;
}

void TFormGradientWellInfo::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), WellInfoColor);
}

QLineEdit& TFormGradientWellInfo::EditOf(const WellField& field) const {
    return *findChild<QLineEdit*>(QString("Edit") + field.Name);
}

}  // namespace graph
