#pragma once

#include <gmock/gmock.h>
#include <memory>

#include <QTest>

#include "graph/window/MainWindow.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"
#include "tests/support/Widgets.h"

namespace graph {

/// Graph's main window, started from fresh settings in a folder of its own.
class GraphWindow : public testing::Test {
protected:
    GraphWindow() { Start(); }

    void Start(const QStringList& arguments = {}, const platform::Locale& locale = support::PointLocale()) {
        window.reset();
        window = std::make_unique<TForm1>(Startup{locale, arguments, {}, {}});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Restart() {
        window->close();
        Start();
    }

    Workspace& State() { return window->State(); }
    CurveStore& Store() { return State().Store; }
    void Click(const QString& name) { support::Click(*window, name); }
    bool Enabled(const QString& name) { return support::IsEnabled(*window, name); }

    /// As if a file with these columns had been opened.
    void Open(const std::vector<std::vector<double>>& columns, double hoursPerSample = 1) {
        support::AddGauge(Store(), columns, hoursPerSample);
        State().RefreshGraphs();
    }

    support::TempFolder folder;
    support::DialogScript dialogs;
    std::unique_ptr<TForm1> window;
};

}  // namespace graph
