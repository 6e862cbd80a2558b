#pragma once

#include <span>
#include <variant>
#include <vector>

#include <QStringList>

#include "common/Records.h"
#include "platform/canvas/Picture.h"

namespace graph {

/// All that the user chooses and types for the report, as on a first start. The fields are named like their controls
/// on the report form. What is said of each tool lives in its TCorrespond, and of each graph in its TPrintCurve.
struct ReportOptions {
    bool CheckBoxCover = true;
    bool CheckBoxHeading = true;
    QString EditHeading = "Pressure Test Report";
    bool CheckBoxCompanyInfo = true;
    bool CheckBoxWellInfo = true;
    bool CheckBoxTestInfo = true;
    bool CheckBoxTestResults = true;
    bool CheckBoxToolInfo = true;
    bool CheckBoxComments = true;
    bool CheckBoxPageNumbers = true;
    bool CheckBoxHeader = true;
    QStringList MemoHeader;
    bool CheckBoxLogo = true;
    /// Null if there is no logo.
    platform::Picture ImageLoadPic;
    /// Of the picture that was last loaded.
    QString LogoFileName;
    bool CheckBoxGradient = true;
    bool CheckBoxGraph = true;
    /// The orientation of the graph pages; false is landscape.
    bool RadioButtonPortrait = false;
    bool CheckBoxJobLog = true;
    bool CheckBoxPoints = true;
    int SpinEditDecimal = 2;
    int SpinEditPoints = 30;
    bool CheckBoxPrintColor = true;
    /// The name of the report's font.
    QString FontDialog1 = "Arial";
    /// In percent of the paper.
    int SpinEditMarginT = 3;
    int SpinEditMarginB = 8;
    int SpinEditMarginL = 10;
    int SpinEditMarginR = 9;
    bool CheckBoxShowSN = true;

    bool CheckBoxCompanyName = true;
    QString EditCompanyName = "company name";
    bool CheckBoxEngineer = true;
    QString EditEngineer = "engineer";
    bool CheckBoxPhone = true;
    QString EditPhone = "(555) 555-0100";
    bool CheckBoxFax = true;
    QString EditFax = "(555) 555-0101";
    bool CheckBoxAddress = true;
    QStringList MemoAddress = {"street", "town", "country"};
    bool CheckBoxEmail = true;
    QString EditEmail = "name@example.com";
    bool CheckBoxServiceCompany = true;
    QString EditServiceCompany = "service company";

    bool CheckBoxWellName = true;
    QString EditWellName = "well name";
    bool CheckBoxWellLocation = true;
    QString EditWellLocation = "well location";
    bool CheckBoxField = true;
    QString EditField = "field / pool";
    bool CheckBoxStatus = true;
    QString ComboBoxWellStatus = "None";
    bool CheckBoxtDrillingRig = true;
    QString EditDrillingRig = "drilling rig number";
    bool CheckBoxElevations = true;
    bool CheckBoxKB = true;
    QString EditKB = "kelly bushing";
    bool CheckBoxCF = true;
    QString EditCF = "casing flange";
    bool CheckBoxKBCF = true;
    QString EditKBCF = "kb - cf";
    bool CheckBoxGroundLevel = true;
    QString EditGroundLevel = "ground level";
    bool CheckBoxItems = true;
    ItemTable StringGridItems;
    bool CheckBoxItems2 = true;
    ItemTable StringGridItems2;

    bool CheckBoxSNTool = true;
    bool CheckBoxToolType = true;
    bool CheckBoxCalDate = true;
    bool CheckBoxPressure = true;
    bool CheckBoxPressureRating = true;
    bool CheckBoxPAccuracy = true;
    bool CheckBoxPResolution = true;
    bool CheckBoxTemperature = true;
    bool CheckBoxTempRating = true;
    bool CheckBoxTAccuracy = true;
    bool CheckBoxTResolution = true;
    bool CheckBoxProgram = true;
    bool CheckBoxStartTime = true;
    bool CheckBoxNumSamples = true;
    bool CheckBoxEndTime = true;
    bool CheckBoxFileName = true;

    bool CheckBoxTestType = true;
    QString EditTestType = "test type";
    bool CheckBoxTestDate = true;
    QString EditTestDate = "test date";
    bool CheckBoxJobNum = true;
    QString EditJobNum = "job number";
    bool CheckBoxTubingPressure = true;
    QString EditTubingPressure = "tubing pressure";
    bool CheckBoxCasingPressure = true;
    QString EditCasingPressure = "casing pressure";
    bool CheckBoxShutIn = true;
    QString EditShutIn = "shut in date";
    bool CheckBoxDateOnBottom = true;
    QString EditDateOnBottom = "on bottom";
    bool CheckBoxDateOffBottom = true;
    QString EditDateOffBottom = "off bottom";
    bool CheckBoxSN = true;
    bool CheckBoxToolOffset = true;
    bool CheckBoxToolDepth = true;
    bool CheckBoxMaxPressure = true;
    bool CheckBoxMaxTemp = true;
    bool CheckBoxBuildUp = true;
    bool CheckBoxGradientInfo = true;
    bool CheckBoxMPP = true;
    bool CheckBoxFinalGradient = true;

    QStringList MemoComments;

    bool CheckBoxGradGraphHeading = true;
    bool CheckBoxGradInfo = true;
    bool CheckBoxGradChart = true;
    bool CheckBoxMidPerfs = true;
    bool CheckBoxGradGraph = true;

    bool operator==(const ReportOptions&) const = default;
};

/// Returns whether the picture was loaded. A missing file changes nothing; one that cannot be loaded clears the
/// picture.
bool LoadLogo(const QString& path, ReportOptions& options);

using FlagMember = bool ReportOptions::*;
using NumberMember = int ReportOptions::*;
using TextMember = QString ReportOptions::*;
using LinesMember = QStringList ReportOptions::*;
using ItemsMember = ItemTable ReportOptions::*;
using ToolTextMember = QString TCorrespond::*;
using ProgramMember = ProgramTable TCorrespond::*;
using ReportMember =
    std::variant<FlagMember, NumberMember, TextMember, LinesMember, ItemsMember, ToolTextMember, ProgramMember>;

/// Where a field is kept from one run to the next. Setup is both the settings file and the setup file.
enum class KeptIn { Setup, WellFile, Nothing };

/// One control of the report form.
struct ReportField {
    /// Of the control, and of its key in the settings file. The tools' edits have "" and "2" added, their grids
    /// "1" and "2".
    const char* Name;
    ReportMember Member;
    KeptIn Home = KeptIn::Setup;
    /// Of a check box; not yet translated.
    const char* Caption = nullptr;
    /// The indentation of a check box's printed row, from 1.
    int Level = 1;
    /// The check box that heads this one, and sets it along with itself.
    FlagMember Master = nullptr;
    bool RestoredOnCancel = true;
    /// The range of a number.
    int Min = 0;
    int Max = 0;

    /// The member if it is of that kind, else null.
    template <typename Kind>
    Kind As() const {
        const Kind* member = std::get_if<Kind>(&Member);
        return member ? *member : nullptr;
    }
};

/// The tabs of the report form, in their order.
enum class ReportTab { Report, Company, WellInfo, ToolInfo, TestInfo, Comments, Graph, Gradient };

struct ReportSection {
    ReportTab Tab;
    /// Its name in the settings file and its marker line in the setup file; null if neither holds it.
    const char* SettingsName;
    const char* SetupMarker;
    /// Not yet translated.
    const char* Title;
    /// In the order of the files. A check box is followed by the value that it governs, if there is one.
    std::span<const ReportField> Fields;
};

/// The one table behind the form, the settings file, the setup and well files and the printed rows.
std::span<const ReportSection> ReportSections();
const ReportSection& SectionOf(ReportTab tab);
/// The fields of all sections.
const std::vector<ReportField>& ReportFields();

/// A check box as a row of the form or of a page.
struct ReportRow {
    /// Translated.
    QString Caption;
    int Level = 1;
    /// The row's value: one text, or one for each tool. Both are null for a heading, a memo or a grid.
    TextMember Text = nullptr;
    ToolTextMember ToolText = nullptr;
};

ReportRow RowOf(FlagMember checkBox);
/// "Company Name:", translated.
QString CaptionOf(FlagMember checkBox);
/// "Company Information", translated.
QString TitleOf(ReportTab tab);

/// The indices of the groups that have curves of their own. The first two are tool 1 and tool 2.
std::vector<int> ToolGroups(const std::vector<TCorrespond>& groups);

}  // namespace graph
