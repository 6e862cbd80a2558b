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

constexpr Limits NoExtents{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};

Limits Union(Limits a, Limits b) {
    return {std::min(a.Min, b.Min), std::max(a.Max, b.Max)};
}

/// Of the samples at time 0, only the curve's very first one counts.
void Widen(Limits& extents, const TCurvePoint& point, int index) {
    if (point.Time != 0 || index == 0) extents = Union(extents, {point.Value, point.Value});
}

void FinishCurve(TCurve& curve, int countBefore, Limits added) {
    Limits data = added;
    for (int index = 0; index < countBefore; ++index) Widen(data, curve.Points.at(index), index);
    // Appending widens the plot limits, which the user may have set.
    Limits plot = countBefore == 0 ? added : Union(added, {curve.ScaleMin, curve.ScaleMax});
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
    if (count >= MaxRows) throw InvalidFileError();
    extents.resize(values.size(), NoExtents);
    const std::span<TCurve> curves = Curves();
    for (size_t column = 0; column < values.size(); ++column) {
        const TCurvePoint point{values[column], time};
        Widen(extents[column], point, count);
        curves[column].Points.append(point);
    }
    ++count;
}

void CurveImport::Annotate(std::optional<TInfoPoint> point) {
    if (!point || point->CurveIndex < 0 || point->CurveIndex >= std::ssize(Curves())) return;
    point->CurveIndex += firstCurve;
    point->PointIndex = count - 1;
    Store.InfoPoints.push_back(std::move(*point));
}

bool CurveImport::Finish() {
    if (count == countBefore) return false;
    for (size_t column = 0; column < extents.size(); ++column)
        FinishCurve(Curves()[column], countBefore, extents[column]);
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
