#include "graph/window/GradientCommands.h"

#include "common/LabelResGraph.h"
#include "graph/gradient/GradientGroups.h"
#include "graph/gradient/Gradients.h"
#include "graph/gradient/window/GradientForm.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

/// The texts that the well information and the report's options share.
constexpr std::pair<WellText, TextMember> SharedTexts[] = {
    {&WellInfo::CustWell, &ReportOptions::EditWellName},
    {&WellInfo::CustField, &ReportOptions::EditField},
    {&WellInfo::Engineer, &ReportOptions::EditEngineer},
    {&WellInfo::TestDate, &ReportOptions::EditTestDate},
    {&WellInfo::RKB, &ReportOptions::EditKBCF},
    {&WellInfo::TestType, &ReportOptions::EditTestType},
    {&WellInfo::WellStatus, &ReportOptions::ComboBoxWellStatus},
};

}  // namespace

GradientCommands::GradientCommands(Workspace& workspace, MainControls& ui)
    : workspace(workspace),
      window(std::make_unique<TFormGradient>(workspace.Window, workspace.Store, workspace.Locale)) {
    workspace.Bind(ui.MenuItemCalculateGradients, this, &GradientCommands::MenuItemCalculateGradClick);
    workspace.Bind(ui.MenuItemReopenGradients, this, &GradientCommands::MenuItemGradWindowClick);
    workspace.Bind(ui.OpenSavedGradient1, this, &GradientCommands::OpenSavedGradient1Click);
    connect(window.get(), &TFormGradient::Notify, this, &GradientCommands::HandleNotification);
    connect(window.get(), &TFormGradient::ReportRequested, ui.MenuItemOpenReport, &QAction::trigger);
}

GradientCommands::~GradientCommands() = default;

bool GradientCommands::IsWindowVisible() const {
    return window->isVisible();
}

void GradientCommands::CloseWindow() {
    window->reject();
}

const GradientState& GradientCommands::State() const {
    return window->State();
}

void GradientCommands::MenuItemCalculateGradClick() {
    CurveStore& store = workspace.Store;
    store.SortInfoPoints();
    const auto gradient = CalculateGradients(store);
    TCorrespond* group = store.GroupOf(store.ActiveCurve);
    if (!gradient || !group) {
        workspace.ShowMessageBox(LabelResGraph::tr("Create Gradient Points between the left and right arrows."));
        return;
    }
    group->GradientChecked = true;
    ShowGradientOf(group->Id, [&](GradientState& state) { state.Gradient = *gradient; });
}

void GradientCommands::MenuItemGradWindowClick() {
    const TCorrespond* group = workspace.Store.GroupOf(workspace.Store.ActiveCurve);
    // An open window holds a later version of its gradient than the group does.
    const bool restore =
        group && !group->Gradient.Points.empty() && !(IsWindowVisible() && group->Id == State().GroupId);
    ShowGradientOf(restore ? group->Id : State().GroupId, [&](GradientState& state) {
        if (restore) RestoreGradient(state, *group, workspace.Locale);
    });
}

void GradientCommands::OpenSavedGradient1Click() {
    window->SetOpenOnShow(true);
    ShowGradientOf(State().GroupId, [](GradientState&) {});
}

void GradientCommands::HandleNotification(Notification code) {
    workspace.Run([&] {
        if (code == wcGradientToReport) CopyGradientToReport();
        if (code == wcGradientLoaded) {
            AddGradientGroup(workspace.Store, window->State());
            workspace.Repaint(Change::Curves);
        }
    });
}

void GradientCommands::ShowGradientOf(int groupId, const std::function<void(GradientState&)>& change) {
    // One gauge's gradient must not be lost, nor its serial number go to another, when an open window changes over.
    const bool changesOver = IsWindowVisible() && groupId != State().GroupId;
    if (changesOver) CopyGradientToReport();
    window->State().GroupId = groupId;
    // Also before a file is opened: the window hands back what it holds first, and that must not be placeholders.
    if (changesOver || !IsWindowVisible()) PrefillWellInfo();
    change(window->State());
    window->FillGradientTable();
    window->Present(workspace.InitialDirectory());
}

void GradientCommands::PrefillWellInfo() {
    WellInfo& well = window->State().Well;
    const ReportOptions& report = workspace.Report;
    well.Address = report.MemoAddress.join(u'\n');
    well.CompanyID = (QStringList{report.EditCompanyName} + MemoLines(well.CompanyID).mid(1)).join(u'\n');
    for (const auto& [wellText, reportText] : SharedTexts) well.*wellText = report.*reportText;
    well.Items = report.StringGridItems;
    well.Items2 = report.StringGridItems2;
    if (const TCorrespond* group = GroupOfGradient(workspace.Store, State())) TakeToolFields(well, *group);
}

void GradientCommands::CopyGradientToReport() {
    const WellInfo& well = State().Well;
    ReportOptions& report = workspace.Report;
    report.MemoAddress = MemoLines(well.Address);
    report.EditCompanyName = MemoLines(well.CompanyID).value(0);
    for (const auto& [wellText, reportText] : SharedTexts) report.*reportText = well.*wellText;
    report.StringGridItems = well.Items;
    report.StringGridItems2 = well.Items2;
    if (TCorrespond* group = GroupOfGradient(workspace.Store, State()))
        StoreGradient(State(), *group, workspace.Locale);
}

}  // namespace graph
