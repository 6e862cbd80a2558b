#include "graph/report/ReportOptions.h"

#include <algorithm>

#include <QFileInfo>

#include "common/LabelResGraph.h"
#include "platform/canvas/PictureFile.h"

namespace graph {
namespace {

constexpr ReportField Box(const char* name, FlagMember member, const char* caption, int level = 1,
                          FlagMember master = nullptr) {
    return {.Name = name, .Member = member, .Caption = caption, .Level = level, .Master = master};
}

constexpr ReportField Number(const char* name, NumberMember member, int min, int max) {
    return {.Name = name, .Member = member, .RestoredOnCancel = false, .Min = min, .Max = max};
}

constexpr ReportField PerTool(const char* name, ReportMember member) {
    return {.Name = name, .Member = member, .Home = KeptIn::Nothing};
}

constexpr ReportField NotRestored(ReportField field) {
    field.RestoredOnCancel = false;
    return field;
}

// The name and the member of a field, which are thus sure to agree.
#define FIELD(name) #name, &ReportOptions::name

constexpr ReportField ReportTabFields[] = {
    Box(FIELD(CheckBoxCover), QT_TRANSLATE_NOOP("LabelResGraph", "Cover Page")),
    Box(FIELD(CheckBoxHeading), QT_TRANSLATE_NOOP("LabelResGraph", "Heading:")),
    {FIELD(EditHeading)},
    Box(FIELD(CheckBoxCompanyInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Company Information")),
    Box(FIELD(CheckBoxWellInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Well Information")),
    Box(FIELD(CheckBoxTestInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Test Information")),
    Box(FIELD(CheckBoxTestResults), QT_TRANSLATE_NOOP("LabelResGraph", "Test Results")),
    Box(FIELD(CheckBoxToolInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Tool Information")),
    Box(FIELD(CheckBoxComments), QT_TRANSLATE_NOOP("LabelResGraph", "Comments")),
    Box(FIELD(CheckBoxPageNumbers), QT_TRANSLATE_NOOP("LabelResGraph", "Show page numbers")),
    Box(FIELD(CheckBoxHeader), QT_TRANSLATE_NOOP("LabelResGraph", "Show Header")),
    {FIELD(MemoHeader)},
    Box(FIELD(CheckBoxLogo), QT_TRANSLATE_NOOP("LabelResGraph", "Show Logo")),
    NotRestored({"LogoFileStr", &ReportOptions::LogoFileName}),
    Box(FIELD(CheckBoxGradient), QT_TRANSLATE_NOOP("LabelResGraph", "Gradient")),
    Box(FIELD(CheckBoxGraph), QT_TRANSLATE_NOOP("LabelResGraph", "Graph")),
    NotRestored({FIELD(RadioButtonPortrait), KeptIn::Nothing}),
    Box(FIELD(CheckBoxJobLog), QT_TRANSLATE_NOOP("LabelResGraph", "Job Log")),
    NotRestored(Box(FIELD(CheckBoxPoints), QT_TRANSLATE_NOOP("LabelResGraph", "Data Points (Text)"))),
    Number(FIELD(SpinEditDecimal), 0, 10),
    Number(FIELD(SpinEditPoints), 1, 100000),
    NotRestored(Box(FIELD(CheckBoxPrintColor), QT_TRANSLATE_NOOP("LabelResGraph", "Print in Color"))),
    {FIELD(FontDialog1)},
    Number(FIELD(SpinEditMarginT), 0, 25),
    Number(FIELD(SpinEditMarginB), 0, 25),
    Number(FIELD(SpinEditMarginL), 0, 25),
    Number(FIELD(SpinEditMarginR), 0, 25),
    NotRestored(Box(FIELD(CheckBoxShowSN), QT_TRANSLATE_NOOP("LabelResGraph", "Show Serial Number"))),
};

constexpr ReportField CompanyTabFields[] = {
    Box(FIELD(CheckBoxCompanyName), QT_TRANSLATE_NOOP("LabelResGraph", "Company Name:")),
    {FIELD(EditCompanyName)},
    Box(FIELD(CheckBoxEngineer), QT_TRANSLATE_NOOP("LabelResGraph", "Engineer:")),
    {FIELD(EditEngineer)},
    Box(FIELD(CheckBoxPhone), QT_TRANSLATE_NOOP("LabelResGraph", "Phone:")),
    {FIELD(EditPhone)},
    Box(FIELD(CheckBoxFax), QT_TRANSLATE_NOOP("LabelResGraph", "Fax:")),
    {FIELD(EditFax)},
    Box(FIELD(CheckBoxAddress), QT_TRANSLATE_NOOP("LabelResGraph", "Address:")),
    {FIELD(MemoAddress)},
    Box(FIELD(CheckBoxEmail), QT_TRANSLATE_NOOP("LabelResGraph", "Email:")),
    {FIELD(EditEmail)},
    Box(FIELD(CheckBoxServiceCompany), QT_TRANSLATE_NOOP("LabelResGraph", "Service Company:")),
    {FIELD(EditServiceCompany)},
};

constexpr ReportField WellInfoTabFields[] = {
    Box(FIELD(CheckBoxWellName), QT_TRANSLATE_NOOP("LabelResGraph", "Well Name:")),
    {FIELD(EditWellName), KeptIn::WellFile},
    Box(FIELD(CheckBoxWellLocation), QT_TRANSLATE_NOOP("LabelResGraph", "Well Location:")),
    {FIELD(EditWellLocation), KeptIn::WellFile},
    Box(FIELD(CheckBoxField), QT_TRANSLATE_NOOP("LabelResGraph", "Field / Pool:")),
    {FIELD(EditField), KeptIn::WellFile},
    Box(FIELD(CheckBoxStatus), QT_TRANSLATE_NOOP("LabelResGraph", "Status:")),
    {FIELD(ComboBoxWellStatus), KeptIn::WellFile},
    Box(FIELD(CheckBoxtDrillingRig), QT_TRANSLATE_NOOP("LabelResGraph", "Drilling Rig Number:")),
    {FIELD(EditDrillingRig), KeptIn::WellFile},
    Box(FIELD(CheckBoxElevations), QT_TRANSLATE_NOOP("LabelResGraph", "Elevations:")),
    Box(FIELD(CheckBoxKB), QT_TRANSLATE_NOOP("LabelResGraph", "Kelly Bushing (KB):"), 2,
        &ReportOptions::CheckBoxElevations),
    {FIELD(EditKB), KeptIn::WellFile},
    Box(FIELD(CheckBoxCF), QT_TRANSLATE_NOOP("LabelResGraph", "Casing Flange (CF):"), 2,
        &ReportOptions::CheckBoxElevations),
    {FIELD(EditCF), KeptIn::WellFile},
    Box(FIELD(CheckBoxKBCF), QT_TRANSLATE_NOOP("LabelResGraph", "KB - CF:"), 3, &ReportOptions::CheckBoxElevations),
    {FIELD(EditKBCF), KeptIn::WellFile},
    Box(FIELD(CheckBoxGroundLevel), QT_TRANSLATE_NOOP("LabelResGraph", "Ground Level:"), 2,
        &ReportOptions::CheckBoxElevations),
    {FIELD(EditGroundLevel), KeptIn::WellFile},
    Box(FIELD(CheckBoxItems), QT_TRANSLATE_NOOP("LabelResGraph", "Items:")),
    {FIELD(StringGridItems), KeptIn::WellFile},
    Box(FIELD(CheckBoxItems2), QT_TRANSLATE_NOOP("LabelResGraph", "Items:")),
    {FIELD(StringGridItems2), KeptIn::WellFile},
};

constexpr ReportField ToolInfoTabFields[] = {
    Box(FIELD(CheckBoxSNTool), QT_TRANSLATE_NOOP("LabelResGraph", "Tool Serial Number:")),
    PerTool("EditSNTool", &TCorrespond::SerialNumber),
    Box(FIELD(CheckBoxToolType), QT_TRANSLATE_NOOP("LabelResGraph", "Tool Type:")),
    PerTool("EditToolType", &TCorrespond::ToolType),
    Box(FIELD(CheckBoxCalDate), QT_TRANSLATE_NOOP("LabelResGraph", "Calibration Date:")),
    PerTool("EditCalDate", &TCorrespond::CalDate),
    Box(FIELD(CheckBoxPressure), QT_TRANSLATE_NOOP("LabelResGraph", "Pressure:")),
    Box(FIELD(CheckBoxPressureRating), QT_TRANSLATE_NOOP("LabelResGraph", "Pressure Rating:"), 2,
        &ReportOptions::CheckBoxPressure),
    PerTool("EditPressureRating", &TCorrespond::PressureRating),
    Box(FIELD(CheckBoxPAccuracy), QT_TRANSLATE_NOOP("LabelResGraph", "Accuracy:"), 2, &ReportOptions::CheckBoxPressure),
    PerTool("EditPAccuracy", &TCorrespond::PAccuracy),
    Box(FIELD(CheckBoxPResolution), QT_TRANSLATE_NOOP("LabelResGraph", "Resolution:"), 2,
        &ReportOptions::CheckBoxPressure),
    PerTool("EditPResolution", &TCorrespond::PResolution),
    Box(FIELD(CheckBoxTemperature), QT_TRANSLATE_NOOP("LabelResGraph", "Temperature:")),
    Box(FIELD(CheckBoxTempRating), QT_TRANSLATE_NOOP("LabelResGraph", "Temperature Rating:"), 2,
        &ReportOptions::CheckBoxTemperature),
    PerTool("EditTempRating", &TCorrespond::TempRating),
    Box(FIELD(CheckBoxTAccuracy), QT_TRANSLATE_NOOP("LabelResGraph", "Accuracy:"), 2,
        &ReportOptions::CheckBoxTemperature),
    PerTool("EditTAccuracy", &TCorrespond::TAccuracy),
    Box(FIELD(CheckBoxTResolution), QT_TRANSLATE_NOOP("LabelResGraph", "Resolution:"), 2,
        &ReportOptions::CheckBoxTemperature),
    PerTool("EditTResolution", &TCorrespond::TResolution),
    Box(FIELD(CheckBoxProgram), QT_TRANSLATE_NOOP("LabelResGraph", "Program Details")),
    PerTool("StringGrid", &TCorrespond::Program),
    Box(FIELD(CheckBoxStartTime), QT_TRANSLATE_NOOP("LabelResGraph", "Start Time:"), 2),
    PerTool("EditStartTime", &TCorrespond::StartTime),
    Box(FIELD(CheckBoxNumSamples), QT_TRANSLATE_NOOP("LabelResGraph", "Number of Samples:"), 2),
    PerTool("EditNumSamples", &TCorrespond::NumSamples),
    Box(FIELD(CheckBoxEndTime), QT_TRANSLATE_NOOP("LabelResGraph", "End Time:"), 2),
    PerTool("EditEndTime", &TCorrespond::EndTime),
    Box(FIELD(CheckBoxFileName), QT_TRANSLATE_NOOP("LabelResGraph", "Data Filename:")),
    PerTool("EditFileName", &TCorrespond::FileName),
};

constexpr ReportField TestInfoTabFields[] = {
    Box(FIELD(CheckBoxTestType), QT_TRANSLATE_NOOP("LabelResGraph", "Type of Test:")),
    {FIELD(EditTestType), KeptIn::WellFile},
    Box(FIELD(CheckBoxTestDate), QT_TRANSLATE_NOOP("LabelResGraph", "Test Date:")),
    {FIELD(EditTestDate), KeptIn::WellFile},
    Box(FIELD(CheckBoxJobNum), QT_TRANSLATE_NOOP("LabelResGraph", "Job Number:")),
    {FIELD(EditJobNum), KeptIn::WellFile},
    Box(FIELD(CheckBoxTubingPressure), QT_TRANSLATE_NOOP("LabelResGraph", "Dead-weight Tubing Pressure:")),
    {FIELD(EditTubingPressure), KeptIn::WellFile},
    Box(FIELD(CheckBoxCasingPressure), QT_TRANSLATE_NOOP("LabelResGraph", "Dead-weight Casing Pressure:")),
    {FIELD(EditCasingPressure), KeptIn::WellFile},
    Box(FIELD(CheckBoxShutIn), QT_TRANSLATE_NOOP("LabelResGraph", "Shut-in Date:")),
    {FIELD(EditShutIn), KeptIn::WellFile},
    Box(FIELD(CheckBoxDateOnBottom), QT_TRANSLATE_NOOP("LabelResGraph", "Date / Time On Bottom:")),
    {FIELD(EditDateOnBottom), KeptIn::WellFile},
    Box(FIELD(CheckBoxDateOffBottom), QT_TRANSLATE_NOOP("LabelResGraph", "Date / Time Off Bottom:")),
    {FIELD(EditDateOffBottom), KeptIn::WellFile},
    Box(FIELD(CheckBoxSN), QT_TRANSLATE_NOOP("LabelResGraph", "Tool Serial Number:")),
    PerTool("EditSN", &TCorrespond::SerialNumber),
    Box(FIELD(CheckBoxToolOffset), QT_TRANSLATE_NOOP("LabelResGraph", "Tool Offset from End of Tool String:")),
    PerTool("EditToolOffset", &TCorrespond::ToolOffset),
    Box(FIELD(CheckBoxToolDepth), QT_TRANSLATE_NOOP("LabelResGraph", "Run Depth at Tool Pressure Port:")),
    PerTool("EditToolDepth", &TCorrespond::ToolDepth),
    Box(FIELD(CheckBoxMaxPressure), QT_TRANSLATE_NOOP("LabelResGraph", "Maximum Pressure Reading:")),
    PerTool("EditMaxPressure", &TCorrespond::MaxPressure),
    Box(FIELD(CheckBoxMaxTemp), QT_TRANSLATE_NOOP("LabelResGraph", "Maximum Temperature Reading:")),
    PerTool("EditMaxTemp", &TCorrespond::MaxTemp),
    Box(FIELD(CheckBoxBuildUp), QT_TRANSLATE_NOOP("LabelResGraph", "Final Buildup Pressure:")),
    PerTool("EditBuildUp", &TCorrespond::BuildUp),
    Box(FIELD(CheckBoxGradientInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Gradient Survey Information")),
    Box(FIELD(CheckBoxMPP), QT_TRANSLATE_NOOP("LabelResGraph", "Extrapolated Pressure to MPP:"), 2,
        &ReportOptions::CheckBoxGradientInfo),
    PerTool("EditMPP", &TCorrespond::MPP),
    Box(FIELD(CheckBoxFinalGradient), QT_TRANSLATE_NOOP("LabelResGraph", "Final Gradient Depth:"), 2,
        &ReportOptions::CheckBoxGradientInfo),
    PerTool("EditFinalGradient", &TCorrespond::FinalGradient),
};

constexpr ReportField CommentsTabFields[] = {
    {FIELD(MemoComments), KeptIn::WellFile},
};

constexpr ReportField GradientTabFields[] = {
    Box(FIELD(CheckBoxGradGraphHeading), QT_TRANSLATE_NOOP("LabelResGraph", "Heading")),
    Box(FIELD(CheckBoxGradInfo), QT_TRANSLATE_NOOP("LabelResGraph", "Test Info")),
    Box(FIELD(CheckBoxGradChart), QT_TRANSLATE_NOOP("LabelResGraph", "Gradient Point Chart")),
    Box(FIELD(CheckBoxMidPerfs), QT_TRANSLATE_NOOP("LabelResGraph", "Mid Perfs")),
    Box(FIELD(CheckBoxGradGraph), QT_TRANSLATE_NOOP("LabelResGraph", "Graph")),
};

#undef FIELD

constexpr ReportSection Sections[] = {
    {ReportTab::Report, "ReportMain", "-report-", QT_TRANSLATE_NOOP("LabelResGraph", "Items to Include:"),
     ReportTabFields},
    {ReportTab::Company, "ReportCompany", "-company-", QT_TRANSLATE_NOOP("LabelResGraph", "Company Information"),
     CompanyTabFields},
    {ReportTab::WellInfo, "ReportWellInfo", "-wellinfo-", QT_TRANSLATE_NOOP("LabelResGraph", "Well Information"),
     WellInfoTabFields},
    {ReportTab::ToolInfo, "ReportToolInfo", "-toolinfo-", QT_TRANSLATE_NOOP("LabelResGraph", "Tool Information"),
     ToolInfoTabFields},
    {ReportTab::TestInfo, "ReportTestInfo", "-testinfo-", QT_TRANSLATE_NOOP("LabelResGraph", "Test Information"),
     TestInfoTabFields},
    {ReportTab::Comments, nullptr, nullptr, QT_TRANSLATE_NOOP("LabelResGraph", "Comments"), CommentsTabFields},
    {ReportTab::Graph,
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("LabelResGraph", "Select options for each graph (options are specific to each graph):"),
     {}},
    {ReportTab::Gradient, "ReportGradient", "-gradient-", QT_TRANSLATE_NOOP("LabelResGraph", "Gradient Info"),
     GradientTabFields},
};

}  // namespace

bool LoadLogo(const QString& path, ReportOptions& options) {
    if (!QFileInfo(path).isFile()) return false;
    options.ImageLoadPic = platform::LoadPicture(path);
    if (options.ImageLoadPic.IsNull()) return false;
    options.LogoFileName = path;
    return true;
}

std::span<const ReportSection> ReportSections() {
    return Sections;
}

const ReportSection& SectionOf(ReportTab tab) {
    return Sections[static_cast<int>(tab)];
}

const std::vector<ReportField>& ReportFields() {
    static const std::vector<ReportField> fields = [] {
        std::vector<ReportField> all;
        for (const ReportSection& section : Sections)
            all.insert(all.end(), section.Fields.begin(), section.Fields.end());
        return all;
    }();
    return fields;
}

ReportRow RowOf(FlagMember checkBox) {
    const auto& fields = ReportFields();
    const auto box = std::ranges::find(fields, checkBox, &ReportField::As<FlagMember>);
    ReportRow row{LabelResGraph::tr(box->Caption), box->Level};
    if (const auto value = std::next(box); value != fields.end()) {
        row.Text = value->As<TextMember>();
        row.ToolText = value->As<ToolTextMember>();
    }
    return row;
}

QString CaptionOf(FlagMember checkBox) {
    return RowOf(checkBox).Caption;
}

QString TitleOf(ReportTab tab) {
    return LabelResGraph::tr(SectionOf(tab).Title);
}

std::vector<int> ToolGroups(const std::vector<TCorrespond>& groups) {
    std::vector<int> tools;
    for (int i = 0; i < std::ssize(groups); ++i) {
        // A loaded gradient's group lists only the placeholder curve 0: it holds no data of a tool.
        if (std::ranges::any_of(groups[i].Curves, [](int curve) { return curve > 0; })) tools.push_back(i);
    }
    return tools;
}

}  // namespace graph
