#pragma once

#include <vector>

#include <QStringList>

#include "common/Records.h"
#include "platform/text/Locale.h"

namespace graph {

/// Which curves a tool changes.
enum class SelectionScope { ActiveCurve, CorrelatedCurves, AllCurves };

enum class Arrow { None = -1, Left, Right };

/// Everything that is open in Graph. A copy shares the samples, so work that must be all or nothing is done on a
/// copy, which is moved back at the end.
struct CurveStore {
    CurveStore();

    /// Element 0 is the placeholder "None", which is never plotted and never closed.
    std::vector<TCurve> Curves;
    /// In the order of their samples' times.
    std::vector<TInfoPoint> InfoPoints;
    /// Element 0 is a placeholder and never drawn.
    std::vector<TGraphScale> GraphScales;
    std::vector<TCorrespond> CorrespondList;
    /// The report's graphs: the complete graph, then one for each group.
    std::vector<TPrintCurve> PrintCurves;
    std::vector<TPrintCurve> RememberedCurves;

    int ActiveCurve = 0;
    int SelectedInfoPoint = -1;
    SelectionScope Scope = SelectionScope::CorrelatedCurves;
    /// Samples of the active curve; -1 when unset.
    int LeftArrowIndex = -1;
    int RightArrowIndex = -1;
    /// The arrows of the scope AllCurves, in hours; -1 when unset.
    double LeftArrowTime = -1;
    double RightArrowTime = -1;
    /// The arrow placed last: it is drawn filled, and the arrow keys move it.
    Arrow Highlight = Arrow::None;

    /// The time ranges of the two graphs, in hours.
    double FullStart = 0;
    double FullEnd = 0;
    double ZoomStart = 0;
    double ZoomEnd = 0;
    /// 1 is the full view.
    int ZoomLevel = 1;
    ZoomStack ZoomStartStack{};
    ZoomStack ZoomEndStack{};
    /// The next RefreshRanges returns the zoom graph to the full view.
    bool ZoomResetPending = false;
    /// The date-time at 0 on the time axis.
    double TimeOrigin = 0;
    /// 1, 60 or 3600: the elapsed-time axis is in hours, minutes or seconds.
    int ElapsedUnitFactor = 1;

    bool DataModified = false;

    /// The placeholder included.
    int CurveCount() const { return static_cast<int>(Curves.size()); }
    bool HasCurves() const { return CurveCount() > 1; }
    TCurve& Active() { return Curves[ActiveCurve]; }
    const TCurve& Active() const { return Curves[ActiveCurve]; }

    // These four give null for any index that is out of range.
    /// The axis of a curve that is plotted: one that has samples and an axis.
    const TGraphScale* ScaleOf(int curve) const;
    const TCorrespond* GroupOf(int curve) const;
    TCorrespond* GroupOf(int curve);
    const TCurvePoint* SampleAt(int curve, int index) const;
    const TCurvePoint* SampleOf(const TInfoPoint& point) const { return SampleAt(point.CurveIndex, point.PointIndex); }
    /// Null unless an info point is selected and its sample exists.
    const TInfoPoint* SelectedPoint() const;

    /// The curves that the scope covers, seen from the active curve. The placeholder is never among them.
    std::vector<int> CurvesIn(SelectionScope scope) const;
    /// The texts of the curve list; entry i belongs to curve i.
    QStringList CurveList() const;

    /// Appends a group without curves or texts, and returns its index.
    int AddGroup();
    /// The same, with the first step of the sampling programme filled in.
    int AddToolGroup();
    /// Appends the curve to the store and to the group, and makes it the active curve. Returns its index.
    int AddCurve(TCurve curve, int group);
    /// Brings NumSamples and EndTime of a curve's group up to date.
    void UpdateGroupLength(int curve, const platform::Locale& locale);
    /// The same, and StartTime.
    void UpdateGroupTimes(int curve, const platform::Locale& locale);
    /// After an edit of samples, `before` being the store as it was: a group's maximum pressure that still gives the
    /// old highest sample of its first curve gives the new one, and so does its maximum temperature for its last
    /// curve. A reading the user has typed stays.
    void FollowMaximumReadings(const CurveStore& before, const platform::Locale& locale);

    /// Splits each group so that its curves have the same count and last time, and drops empty groups at the end.
    void RegroupCorrespond();
    /// Lists every plotted curve, in order, on its axis.
    void RebuildCurveList();
    void SortInfoPoints();
    void DeleteInfoPoint(int index);
    void ClearArrows();
    /// Removes a curve and renumbers all that refers to later ones. The first curve with samples becomes active.
    void CloseCurve(int curve);
    void ResetAll();

    /// Derives the time ranges, the axes' limits and the elapsed-time unit from the curves.
    void RefreshRanges();
    /// Puts the zoom graph on the full view, at level 1.
    void ShowFullView();

    bool operator==(const CurveStore&) const = default;

private:
    int lastGroupId = 0;
};

/// Names, units and serial numbers hold no blanks, because blanks separate the columns of a data file.
QString WithoutBlanks(QString text);

/// A curve's highest sample, as the report's maximum readings give it.
QString MaximumReading(const TCurve& curve, const platform::Locale& locale);

/// "Pressure vs Depth  (SN: 123)"
QString GradientTitleFor(const QString& curveName, const QString& serialNumber);

struct Limits {
    double Min = 0;
    double Max = 0;
};

/// Widens limits to multiples of the power of ten that suits their span: 12.3 to 87.6 becomes 10 to 90.
Limits RoundedOutward(Limits limits);

}  // namespace graph
