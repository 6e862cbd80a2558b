#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "graph/gradient/window/ItemGrid.h"
#include "graph/window/GraphPane.h"
#include "graph/window/MainWindow.h"
#include "simulator/Simulator.h"
#include "simulator/Well.h"
#include "tests/support/Files.h"
#include "tests/support/Pdf.h"
#include "tests/support/Widgets.h"
#include "tool/window/MainForm.h"

namespace {

using namespace support;
namespace well = simulator::well;

/// A field engineer's day, through the real windows. The files and screenshots are kept if SCENARIO_OUTPUT names a
/// folder for them.
class WholeJob : public testing::Test {
protected:
    QString Path(const QString& name) const {
        return QDir(qEnvironmentVariable("SCENARIO_OUTPUT", folder.Path())).filePath(name);
    }

    void Screenshot(QWidget& window, const QString& name) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.grab().save(Path(QString("%1-%2.png").arg(++screenshots).arg(name))));
    }

    void Download(const QString& dataFile) {
        const simulator::Simulator tool(folder.Path());
        QApplication::setApplicationName("Quova");
        // However busy the machine is, the tool gets the time to answer.
        quova::TForm1 window({.Identify = std::chrono::minutes(1), .Reply = std::chrono::minutes(1)}, PointLocale());
        window.show();
        Click(window, "ButtonConnect");
        dialogs.File(dataFile).Expect("GetDateTimeForm", [](QDialog& form) {
            Find<QDateTimeEdit>(form, "DatePicker1").setDate({2024, 3, 15});
            Find<QDateTimeEdit>(form, "TimePicker1").setTime({8, 0});
            Click(form, "GetDateTimeButton1");
        });
        Click(window, "ButtonDownload");
        Screenshot(window, "quova");
    }

    void MarkStops(graph::TForm1& window) {
        auto& pane = Find<graph::GraphPane>(window, "PanelFullGraph");
        const auto at = [&](double hours) {
            const QRect plot = pane.PlotRect();
            return QPoint(plot.left() + qRound(hours / window.State().Store.FullEnd * plot.width()), plot.center().y());
        };
        for (const well::Stop& stop : well::Stops) {
            QTest::mouseClick(&pane, Qt::LeftButton, {}, at(stop.Hours));
            dialogs.Expect("FormPointInfo", [&](QDialog& form) {
                SetText(form, "EditDepth", QString::number(stop.Depth));
                Find<QCheckBox>(form, "CheckBoxGradPoint").setChecked(true);
                SetText(form, "MemoComments", QString("Stop at %1 ft").arg(stop.Depth));
                Click(form, "ButtonOK1");
            });
            Click(window, "ButtonGetInfo");
        }
        QTest::mouseClick(&pane, Qt::LeftButton, {}, at(0.1));
        QTest::mouseClick(&pane, Qt::RightButton, {}, at(1.85));
        QTest::mousePress(&pane, Qt::LeftButton, Qt::ShiftModifier, {at(0.1).x(), pane.PlotRect().top() + 2});
        QTest::mouseMove(&pane, at(1.85));
        QTest::mouseRelease(&pane, Qt::LeftButton, Qt::ShiftModifier, {at(1.85).x(), pane.PlotRect().bottom() - 2});
        Screenshot(window, "graph");
    }

    QWidget& CalculateGradients(graph::TForm1& window) {
        dialogs.Expect("FormGradientWellInfo", [this](QDialog& form) {
            SetText(form, "MemoTitle", "Static gradient survey");
            SetText(form, "MemoCompanyID", "Example Wireline");
            SetText(form, "EditCustName", "Example Energy");
            SetText(form, "EditCustWell", "Demo 7-21");
            SetText(form, "EditCustField", "North Field");
            Find<graph::ItemGrid>(form, "StringGridItems").SetItems({{{"Perf:", "6100", "To", "6300"}}});
            Click(form, "CheckBoxPerfs");
            Screenshot(form, "well");
            Click(form, "ButtonOK");
        });
        Click(window, "MenuItemCalculateGradients");

        QWidget& form = Find(window, "FormGradient");
        auto& table = Find<platform::StringGrid>(form, "StringGridGrad");
        const QModelIndex lastInGas = table.model()->index(3, graph::GradColTVD);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(lastInGas).center());
        // The proposal is a mean that takes in the interval across the interface; the deepest interval is pure liquid.
        SetText(form, "EditLg", table.Cell(graph::GradColPrimaryGradient, 6));
        Click(form, "ButtonPhaseChange");
        Screenshot(form, "gradient");
        return form;
    }

    void SaveReport(QWidget& gradientWindow, const QString& pdf) {
        dialogs.Expect("FormReportPrint", [this](QDialog& form) {
            Screenshot(form, "report-options");
            Click(form, "ButtonPrint");
        });
        dialogs.Expect("PrintDialogGraph", &QDialog::accept).Expect("FormPrint", [this](QDialog& form) {
            Screenshot(form, "preview");
            Click(form, "ButtonPDF");
        });
        dialogs.File(pdf).Press("FormReportPrint", "ButtonClose");
        Click(gradientWindow, "ButtonReport");
    }

    TempFolder folder;
    DialogScript dialogs;
    int screenshots = 0;
};

TEST_F(WholeJob, TheReportPrintsTheGradientsOfTheWell) {
    const QString dataFile = Path("SIM1042 Job 1.rec");
    Download(dataFile);

    QApplication::setApplicationName("Graph");
    dialogs.Press("FormGetDateTimeFormat", "ButtonOK");
    dialogs.Press("FormGraphOptions", "ButtonOK1").Press("FormGraphOptions", "ButtonOK1");
    graph::TForm1 window({PointLocale(), dataFile.split(u' '), {}, {}});
    window.resize(1200, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.State().Store.HasCurves(); }, 60'000));
    MarkStops(window);
    SaveReport(CalculateGradients(window), Path("Report.pdf"));

    const std::string text = PdfPages(Path("Report.pdf")).join(u' ').toStdString();
    // A row of the gradient table: three depths, then each value with its gradient.
    const auto row = [](double depth, double gradient) {
        return testing::ContainsRegex(
            QString::asprintf("(%.3f ){3}[0-9.]+ %.3f [0-9.]+ %.3f", depth, gradient, well::TemperatureGradient)
                .toStdString());
    };
    EXPECT_THAT(text, row(2000, well::GasGradient));
    EXPECT_THAT(text, row(6000, well::LiquidGradient));
    const auto printed = [&](const char* pattern) {
        return QRegularExpression(pattern).match(QString::fromStdString(text)).captured(1).toDouble();
    };
    EXPECT_NEAR(printed(R"(Phase Change ([0-9.]+))"), well::LiquidLevel, 2);
    EXPECT_NEAR(printed(R"(6200\.000 (?:6200\.000 )*([0-9.]+))"), well::AtDepth(6200).Pressure, 0.5);
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("SIM1042"), testing::HasSubstr("03/15/2024 08:00:00"),
                                     testing::HasSubstr("Stop at 4000 ft")));
}

}  // namespace
