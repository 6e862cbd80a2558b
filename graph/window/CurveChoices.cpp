#include "graph/window/CurveChoices.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "platform/widgets/Form.h"
#include "ui_DifferenceForm.h"
#include "ui_SyncForm.h"

namespace graph {
namespace {

void ShowList(platform::StringGrid& grid, const QStringList& entries) {
    const int selected = grid.SelectedRow();
    const auto count = static_cast<int>(entries.size());
    grid.horizontalHeader()->hide();
    grid.SetRowCount(count + 1);
    for (int row = 0; row <= count; ++row) grid.SetCell(0, row, entries.value(row));
    grid.selectRow(std::clamp(selected, 0, count));
}

/// The placeholder is not listed, so row r is curve r + 1. Gives 0 if no curve is selected.
int SelectedCurve(const platform::StringGrid& grid) {
    return grid.Cell(0, grid.SelectedRow()).isEmpty() ? 0 : grid.SelectedRow() + 1;
}

class TFormDifference : public platform::Form {
public:
    TFormDifference(QWidget* parent, const QStringList& curveList) : Form(parent) {
        ui.setupUi(this);
        ShowList(*ui.StringGridGraphs, curveList.mid(1));
        Wire(*ui.ButtonRefIn, *ui.ButtonRefOut, *ui.EditRef, Chosen.RefIndex);
        Wire(*ui.ButtonSecIn, *ui.ButtonSecOut, *ui.EditSec, Chosen.CompareIndex);
        connect(ui.ButtonOK, &QPushButton::clicked, this, [this] {
            if (Chosen.RefIndex > 0 && Chosen.CompareIndex > 0) return accept();
            (Chosen.RefIndex > 0 ? ui.EditSec : ui.EditRef)->setText(LabelResGraph::tr("No curve selected"));
        });
        FixSize({553, 147});
    }

    CurvePair Chosen;

private:
    void Wire(QPushButton& in, QPushButton& out, QLineEdit& edit, int& index) {
        connect(&in, &QPushButton::clicked, this, [&, this] {
            const int curve = SelectedCurve(*ui.StringGridGraphs);
            if (curve == 0) return;
            index = curve;
            edit.setText(ui.StringGridGraphs->Cell(0, curve - 1));
        });
        connect(&out, &QPushButton::clicked, this, [&] {
            index = 0;
            edit.clear();
        });
    }

    Ui::TFormDifference ui{};
};

class TFormSyncCurves : public platform::Form {
public:
    TFormSyncCurves(QWidget* parent, const QStringList& curveList) : Form(parent), curveList(curveList) {
        ui.setupUi(this);
        ShowList(*ui.StringGridGraphs, curveList.mid(1));
        ShowSelection();
        connect(ui.ButtonIn, &QPushButton::clicked, this, [this] { Add(SelectedCurve(*ui.StringGridGraphs)); });
        connect(ui.ButtonAll, &QPushButton::clicked, this, [this] {
            SyncSelection.clear();
            for (int curve = 1; curve < this->curveList.size(); ++curve) Add(curve);
        });
        connect(ui.ButtonOut, &QPushButton::clicked, this, [this] {
            const int row = ui.StringGridListSave->SelectedRow();
            if (row >= 0 && row < std::ssize(SyncSelection)) SyncSelection.erase(SyncSelection.begin() + row);
            ShowSelection();
        });
        FixSize({446, 183});
    }

    std::vector<int> SyncSelection;

private:
    void Add(int curve) {
        if (curve > 0 && !curveList[curve].isEmpty() && std::ranges::count(SyncSelection, curve) == 0)
            SyncSelection.push_back(curve);
        ShowSelection();
    }

    void ShowSelection() {
        QStringList entries;
        for (const int curve : SyncSelection) entries << curveList[curve];
        ShowList(*ui.StringGridListSave, entries);
    }

    Ui::TFormSyncCurves ui{};
    QStringList curveList;
};

}  // namespace

std::optional<CurvePair> AskDifferenceCurves(QWidget* parent, const QStringList& curveList) {
    TFormDifference form(parent, curveList);
    return form.exec() == QDialog::Accepted ? std::optional(form.Chosen) : std::nullopt;
}

std::vector<int> AskSyncCurves(QWidget* parent, const QStringList& curveList) {
    TFormSyncCurves form(parent, curveList);
    return form.exec() == QDialog::Accepted ? form.SyncSelection : std::vector<int>();
}

}  // namespace graph
