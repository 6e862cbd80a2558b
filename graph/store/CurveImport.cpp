#include "graph/store/CurveImport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/LabelResGraph.h"
#include "graph/store/CurveOptions.h"
#include "graph/store/DataFileFormat.h"

namespace graph {
namespace {

/// Far more than any tool records; a file is refused before it exhausts the memory.
constexpr int MaxRows = 50'000'000;
constexpr qint64 MaxReservedRows = 4'000'000;

/// Of the samples at time 0, only the curve's very first one counts.
Limits Extents(const QList<TCurvePoint>& points, qsizetype from, Limits limits) {
    for (qsizetype index = from; index < points.size(); ++index) {
        if (points[index].Time == 0 && index > 0) continue;
        limits = {std::min(limits.Min, points[index].Value), std::max(limits.Max, points[index].Value)};
    }
    return limits;
}

void FinishCurve(TCurve& curve, int countBefore) {
    constexpr double Largest = std::numeric_limits<double>::max();
    Limits data = Extents(curve.Points, 0, {Largest, -Largest});
    // Appending widens the plot limits, which the user may have set.
    Limits plot = countBefore == 0 ? data : Extents(curve.Points, countBefore, {curve.ScaleMin, curve.ScaleMax});
    if (std::ranges::none_of(std::as_const(curve.Points), &TCurvePoint::HasValue)) {
        curve.Points = {curve.Points.first()};
        data = plot = {0, 10};
    }
    plot = RoundedOutward(plot);
    curve.DataMin = data.Min;
    curve.DataMax = data.Max;
    curve.ScaleMin = plot.Min;
    curve.ScaleMax = plot.Max;
}

}  // namespace

bool ReadPrompts::ContinueOutOfOrder(int sampleNumber) {
    return AskContinue(LabelResGraph::tr("Sample #%1 has time out of order, continue?").arg(sampleNumber));
}

void ReadPrompts::ReportWrongDateTimeFormat() {
    ShowMessageBox(LabelResGraph::tr("Selected Date/Time format incorrect"));
}

double ReadPrompts::ReadStart(const QString& text, const platform::Locale& locale) {
    if (const auto start = DateTimeReader(locale, text).Parse(text.toStdString())) return *start;
    ReportWrongDateTimeFormat();
    return StartNow();
}

double StartNow() {
    constexpr double SecondsPerDay = 86400;
    return std::floor(platform::Now() * SecondsPerDay) / SecondsPerDay;
}

CurveImport::CurveImport(const CurveStore& store, int firstCurve)
    : Store(store),
      firstCurve(firstCurve),
      countBefore(firstCurve < store.CurveCount() ? store.Curves[firstCurve].Count() : 0),
      count(countBefore) {}

bool CurveImport::AddCurves(TCurve pattern, int columns, const QStringList& names, const QStringList& units,
                            ReadPrompts& prompts) {
    const int group = Store.AddToolGroup();
    for (int column = 0; column < columns; ++column) {
        pattern.Name = names.size() == columns ? names[column] : LabelResGraph::tr("Unknown");
        pattern.Units = units.size() == columns ? units[column] : LabelResGraph::tr("Unknown");
        pattern.Color = NewCurveColor(Store.CurveCount());
        const int curve = Store.AddCurve(pattern, group);
        if (!prompts.EditCurveOptions(Store)) return false;
        pattern.StartDate = Store.Curves[curve].StartDate;
        if (curve == 1 || pattern.StartDate < Store.TimeOrigin) Store.TimeOrigin = pattern.StartDate;
    }
    return true;
}

void CurveImport::Reserve(qint64 fileSize, size_t rowSize) {
    const qint64 rows = std::min(fileSize / static_cast<qint64>(rowSize + 1), MaxReservedRows);
    for (TCurve& curve : Curves()) curve.Points.reserve(count + rows);
}

void CurveImport::AddRow(double time, std::span<const double> values) {
    if (++count > MaxRows) throw InvalidFileError();
    auto value = values.begin();
    for (TCurve& curve : Curves()) curve.Points.append({*value++, time});
}

void CurveImport::Annotate(std::optional<TInfoPoint> point) {
    if (!point || point->CurveIndex < 0 || point->CurveIndex >= std::ssize(Curves())) return;
    point->CurveIndex += firstCurve;
    point->PointIndex = count - 1;
    Store.InfoPoints.push_back(std::move(*point));
}

bool CurveImport::Finish() {
    if (count == countBefore) return false;
    for (TCurve& curve : Curves()) FinishCurve(curve, countBefore);
    // A curve without any value has just lost its samples.
    std::erase_if(Store.InfoPoints, [this](const TInfoPoint& point) { return !Store.SampleOf(point); });
    Store.ActiveCurve = firstCurve;
    Store.SelectedInfoPoint = -1;
    Store.ZoomResetPending = true;
    Store.ClearArrows();
    Store.RebuildCurveList();
    Store.SortInfoPoints();
    return true;
}

}  // namespace graph
