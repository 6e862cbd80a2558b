#pragma once

#include "graph/gradient/Gradients.h"
#include "graph/report/Composition.h"
#include "graph/report/PrintCurves.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace support {

/// The records of a report, to be changed and then composed.
struct Report {
    graph::CurveStore Store;
    graph::ReportOptions Options;
    graph::GradientState Gradient;
    graph::Preferences Prefs;
    platform::Locale Locale = PointLocale();
    platform::Paper Paper;

    /// A gauge whose curve c has the value 1000 * (c + 1) + i at sample i. Returns the index of its first curve.
    int AddTool(const QString& serial, int samples = 100, int curves = 2) {
        std::vector<std::vector<double>> columns(curves);
        for (int c = 0; c < curves; ++c) {
            for (int i = 0; i < samples; ++i) columns[c].push_back(1000 * (c + 1) + i);
        }
        const int first = AddGauge(Store, columns);
        Store.CorrespondList.back().SerialNumber = serial;
        for (int c = 0; c < curves; ++c) {
            Store.Curves[first + c].SerialNumber = serial;
            if (c >= 2) Store.Curves[first + c].Name += QString::number(c);
        }
        return first;
    }

    /// Gives the last group a gradient with a point every 100 feet, and one perforation.
    graph::TGradientCurve& AddGradient(int points, bool secondary = true) {
        graph::GradientState state;
        state.Gradient.PrimaryName = "Pressure";
        state.Gradient.PrimaryUnits = "psi";
        state.Gradient.SecondaryName = "Temperature";
        state.Gradient.SecondaryUnits = "DegC";
        state.Gradient.HasSecondary = secondary;
        for (int i = 1; i <= points; ++i) {
            state.Gradient.Points.push_back(
                {.Primary = 1000.5 + 43 * i, .Secondary = 20.25 + i, .Depth = 100.0 * i, .TVD = 100.0 * i});
        }
        state.PerfPoints.push_back({.Depth = 260, .TVD = 235});
        graph::Recalculate(state);
        graph::TCorrespond& group = Store.CorrespondList.back();
        group.GradientChecked = true;
        group.GradientTitle = "Pressure vs Depth";
        group.Gradient = state.Gradient;
        group.Gradient.ExtraPoints = state.PerfPoints;
        return group.Gradient;
    }

    /// Leaves only these sections ticked.
    void Only(std::initializer_list<graph::FlagMember> sections) {
        using O = graph::ReportOptions;
        for (const graph::FlagMember section :
             {&O::CheckBoxCover, &O::CheckBoxCompanyInfo, &O::CheckBoxWellInfo, &O::CheckBoxTestInfo,
              &O::CheckBoxTestResults, &O::CheckBoxToolInfo, &O::CheckBoxComments, &O::CheckBoxGradient,
              &O::CheckBoxGraph, &O::CheckBoxJobLog, &O::CheckBoxPoints}) {
            Options.*section = std::ranges::count(sections, section) > 0;
        }
    }

    void SetMargins(int percent) {
        Options.SpinEditMarginT = Options.SpinEditMarginB = Options.SpinEditMarginL = Options.SpinEditMarginR = percent;
    }

    std::vector<platform::Picture> Compose() {
        graph::RefreshPrintCurves(Store, Prefs.LineWidth);
        return graph::ComposeReport({Store, Options, Gradient, Prefs, Locale}, Paper);
    }
};

}  // namespace support
