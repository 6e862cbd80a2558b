#include "platform/widgets/Grid.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::SetText;
using support::TextOf;
using SaveMenu = GraphWindow;

void ClickOnRow(QDialog& form, const QString& grid, int row, const QString& button) {
    support::Find<platform::StringGrid>(form, grid).selectRow(row);
    support::Click(form, button);
}

TEST_F(SaveMenu, SavesTheChosenColumnsAndKeepsTheFormat) {
    Open({{1, 2}, {3, 4}});
    Store().DataModified = true;
    dialogs.Expect("FormSave", [](QDialog& form) {
        ClickOnRow(form, "StringGridGraphs", 0, "ButtonIn");
        support::Click(form, "ButtonOK");
        support::Click(form, "ButtonAll");
        ClickOnRow(form, "StringGridListSave", 0, "ButtonOut");
        ClickOnRow(form, "StringGridListSave", 1, "ButtonOut");
        ClickOnRow(form, "StringGridGraphs", 1, "ButtonIn");
        SetText(form, "SpinEditDecPlaces", "1");
        support::Click(form, "ButtonOK");
        support::Click(form, "ButtonOK");
    });
    dialogs.Message("Select Data columns to save").File("").Message("Select filename").File(folder.Path("out"));
    Click("SaveAs1");
    EXPECT_EQ(folder.Read("out.rec"),
              "Serial number: 123,\r\nStart of job:  2024/03/15 08:00:00,\r\n\r\nTime      ,Temperature,Pressure\r\n"
              "(Hours)  ,DegC,psi\r\n0.00000000,3.0,1.0\r\n1.00000000,4.0,2.0\r\n");
    EXPECT_FALSE(Store().DataModified);

    dialogs.Expect("FormSave", [](QDialog& form) {
        EXPECT_EQ(TextOf(form, "SpinEditDecPlaces"), "1");
        support::Click(form, "ButtonDefault");
        EXPECT_EQ(TextOf(form, "ComboBoxDelimiter"), "Space");
        support::Click(form, "ButtonCancel");
    });
    Click("SaveAs1");
    EXPECT_TRUE(folder.Read(SettingsFileName).contains("DelimiterSelectionIndex=0"));
}

TEST_F(SaveMenu, ARefusedOrFailedSaveChangesNothing) {
    Open({{1, 2}});
    Open({{3, 4}});
    Store().DataModified = true;
    const auto saveFirstOnTimesOfSecond = [&](const QString& path) -> support::DialogScript& {
        return dialogs.Expect("FormSave", [=](QDialog& form) {
            ClickOnRow(form, "StringGridGraphs", 1, "ButtonIn");
            support::Click(form, "RadioButtonOther");
            ClickOnRow(form, "StringGridGraphs", 2, "ButtonTimeDown");
            SetText(form, "EditFilename", path);
            support::Click(form, "ButtonOK");
        });
    };
    saveFirstOnTimesOfSecond(folder.Write("out.rec", "older")).Choice("do not correspond", "No");
    Click("SaveAs1");
    saveFirstOnTimesOfSecond(folder.Path("gone/out.rec")).Choice("do not correspond", "Yes").Message("Unable to write");
    Click("SaveAs1");
    EXPECT_EQ(folder.Read("out.rec"), "older");
    EXPECT_TRUE(Store().DataModified);
}

TEST_F(SaveMenu, SavesTheJobLog) {
    support::AddInfoPoint(Store(), 1, 1, "Top");
    Open({{1, 2}});
    dialogs.File(folder.Path("Log"));
    Click("MenuItemSave1");
    EXPECT_TRUE(folder.Read("Log.txt").endsWith("  Top   03/15/2024 09:00:00      2.000     \r\n"));
}

}  // namespace
}  // namespace graph
