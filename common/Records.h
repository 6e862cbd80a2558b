#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QList>
#include <QString>

#include "common/Constants.h"

namespace graph {

struct TCurvePoint {
    double Value = 0;
    /// Hours since the curve's StartDate.
    double Time = 0;

    bool HasValue() const { return Value != NoValue; }
    bool operator==(const TCurvePoint&) const = default;
};

/// One data column of one file, or a curve derived from others.
struct TCurve {
    QString CalDate;
    QString FileName;
    QString SerialNumber;
    QString Name;
    QString Units;
    /// What the curve list shows for a curve that is not plotted; normally nothing.
    QString ComboText;
    /// Index into GraphScales; -1 when the curve is not plotted.
    int ScaleIndex = -1;
    int CorrespondIndex = 0;
    /// The plot limits.
    double ScaleMax = 0;
    double ScaleMin = 0;
    /// The extremes of the samples.
    double DataMax = 0;
    double DataMin = 0;
    /// The date-time of elapsed time 0.
    double StartDate = 0;
    QColor Color = Qt::black;
    /// The line of a black-and-white print.
    Qt::PenStyle PenStyle = Qt::SolidLine;
    int PenWidth = 0;
    /// Shared between copies until one is changed, so that copying a curve, or the whole store, is cheap.
    QList<TCurvePoint> Points;

    int Count() const { return static_cast<int>(Points.size()); }
    bool HasSample(int index) const { return index >= 0 && index < Count(); }
    double FirstTime() const { return Points.isEmpty() ? 0 : Points.first().Time; }
    double LastTime() const { return Points.isEmpty() ? 0 : Points.last().Time; }
    double DateTimeAt(double hours) const { return StartDate + hours / 24; }
    bool operator==(const TCurve&) const = default;
};

struct TGradientPoint {
    double Time = 0;
    double Primary = 0;
    /// Against true vertical depth, from the point before.
    double PrimaryGradient = 0;
    double Secondary = 0;
    double SecondaryGradient = 0;
    /// As entered.
    double Depth = 0;
    /// Equals Depth until a TVD table is applied.
    double TVD = 0;
    bool PhaseChange = false;
    /// Set throughout a phase-change list, and on mid-perforation points.
    bool Computed = false;

    bool operator==(const TGradientPoint&) const = default;
};

/// A primary and an optional secondary curve against depth.
struct TGradientCurve {
    std::vector<TGradientPoint> Points;
    /// In the gradient window: Points with the phase-change point inserted.
    /// In a group's stored copy: the mid-perforation points.
    std::vector<TGradientPoint> ExtraPoints;
    double MaxTVD = 10;
    double MinTVD = 0;
    double OverallPrimary = 0;
    double OverallSecondary = 0;
    double MaxSecondary = 10;
    double MinSecondary = 0;
    double MaxPrimary = 10;
    double MinPrimary = 0;
    QString PrimaryName;
    QString SecondaryName;
    QString PrimaryUnits;
    QString SecondaryUnits;
    bool HasSecondary = false;
    QColor PrimaryColor = Qt::black;
    QColor SecondaryColor = Qt::black;

    bool operator==(const TGradientCurve&) const = default;
};

inline constexpr int ProgramSteps = 16;
/// A tool's sampling programme, as Program[column][row]. Row 0 holds the headings, column 0 the step numbers.
using ProgramTable = std::array<std::array<QString, 18>, 4>;

/// A group of curves on one time base, normally the columns of one file, with what the report says of its tool.
struct TCorrespond {
    /// Tells the group from one that later takes its index. Given by the store; never 0.
    int Id = 0;
    /// Indices into Curves, in column order. The group of a loaded gradient holds only the placeholder, 0.
    std::vector<int> Curves;
    QString SerialNumber;
    QString ToolOffset;
    QString ToolDepth;
    QString MaxPressure;
    QString MaxTemp;
    QString BuildUp;
    QString MPP;
    QString FinalGradient;
    QString GradientTitle;
    QString ToolType;
    QString CalDate;
    QString PressureRating;
    QString PAccuracy;
    QString PResolution;
    QString TempRating;
    QString TAccuracy;
    QString TResolution;
    QString StartTime;
    QString EndTime;
    QString NumSamples;
    /// Without its folder.
    QString FileName;
    ProgramTable Program;
    /// The gradient is included in the report.
    bool GradientChecked = false;
    TGradientCurve Gradient;
    /// What was added to the depths of that gradient to give its measured depths.
    double RKBOffset = 0;

    bool operator==(const TCorrespond&) const = default;
};

/// An annotation on one sample of one curve.
struct TInfoPoint {
    QColor Color = Qt::black;
    int PointIndex = 0;
    int CurveIndex = 0;
    /// The label's offset from the sample, in pixels of the full graph.
    int LabelX = 0;
    int LabelY = 0;
    /// Lines are separated by "\n".
    QString Comments;
    QString LabelText;
    double Depth = 0;
    bool GradientPoint = false;

    bool operator==(const TInfoPoint&) const = default;
};

/// One value per zoom level, 1 to MaxZoomLevels. Element 0 is not used.
using ZoomStack = std::array<double, MaxZoomLevels + 1>;

/// A value axis, shared by all plotted curves with the same units label.
struct TGraphScale {
    ZoomStack ZoomMaxStack{};
    ZoomStack ZoomMinStack{};
    double FullMax = 0;
    double FullMin = 0;
    double ZoomMax = 0;
    double ZoomMin = 0;
    /// 0 is left, anything else right.
    int Side = 0;
    QString Units;
    QColor Color = Qt::black;
    std::vector<int> Curves;

    bool operator==(const TGraphScale&) const = default;
};

/// One graph of the report.
struct TPrintCurve {
    QString Title;
    bool Include = false;
    bool ShowHeading = false;
    bool ShowLegend = false;
    bool ShowInfoPoints = false;
    /// The defaults have been set once.
    bool Initialized = false;
    /// Of the group that the graph shows; 0 for the complete graph and for remembered ones.
    int GroupId = 0;
    std::vector<int> Curves;
    double TimeMax = 0;
    double TimeMin = 0;
    /// The value limits, indexed by curve index.
    std::vector<double> ScaleMax;
    std::vector<double> ScaleMin;

    bool operator==(const TPrintCurve&) const = default;
};

/// One value column of the job log.
struct TJobLog {
    QString CurveName;
    QString Units;
    /// How many curves of this name and units come before the column's own in a group.
    int Namesakes = 0;

    bool operator==(const TJobLog&) const = default;
};

/// The cells of an item grid below its heading, as [row][column]. Completion items use all four columns
/// (type, depth, "To", depth), further well items the first two.
using ItemTable = std::array<std::array<QString, 4>, 19>;

}  // namespace graph
