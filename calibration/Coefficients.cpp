#include "calibration/Coefficients.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "calibration/CalError.h"
#include "platform/text/Numbers.h"

namespace calibration {
namespace {

using Extended = long double;
using Column = std::vector<Extended>;

constexpr int FitDegree = 4;
constexpr size_t FitTerms = (FitDegree + 1) * (FitDegree + 1);
constexpr double FitScale = 0.01;

Extended Scaled(Extended raw, int offset, double scale) {
    return (raw - offset) * scale;
}

Extended Dot(const Column& a, const Column& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), Extended(0));
}

CalError Underdetermined() {
    return CalError(CalError::tr("The calibration table has too few different points"));
}

/// The value of each term at each point.
std::vector<Column> TermColumns(const CalTable& table, const TCalCoefficients& scaling) {
    std::vector<Column> columns(FitTerms);
    for (const CalPoint& point : table) {
        const Extended x = Scaled(point.RawTemperature, scaling.OffsetX, scaling.ScaleX);
        const Extended y = Scaled(point.RawPressure, scaling.OffsetY, scaling.ScaleY);
        auto column = columns.begin();
        Extended powerOfY = 1;
        for (int j = 0; j <= FitDegree; ++j, powerOfY *= y) {
            Extended term = powerOfY;
            for (int i = 0; i <= FitDegree; ++i, term *= x) (column++)->push_back(term);
        }
    }
    return columns;
}

/// The weights with which the columns add up closest to the target. Gram-Schmidt gives the L D L^T factors of the
/// normal equations without forming them, which would square the condition number and so make a table of few
/// temperatures look singular.
Column LeastSquares(std::vector<Column> columns, Column target) {
    constexpr Extended RoundingNoise = 1e6 * std::numeric_limits<Extended>::epsilon();
    const size_t count = columns.size();
    Column noise;
    for (const Column& column : columns) noise.push_back(Dot(column, column) * RoundingNoise * RoundingNoise);
    columns.push_back(std::move(target));

    std::vector<Column> upper(count, Column(count + 1));
    for (size_t k = 0; k < count; ++k) {
        const Extended pivot = Dot(columns[k], columns[k]);
        if (!(pivot > noise[k])) throw Underdetermined();
        for (size_t later = k + 1; later <= count; ++later) {
            const Extended share = upper[k][later] = Dot(columns[k], columns[later]) / pivot;
            std::ranges::transform(columns[later], columns[k], columns[later].begin(),
                                   [share](Extended value, Extended part) { return value - share * part; });
        }
    }

    Column weights(count);
    for (size_t k = count; k-- > 0;) weights[k] = upper[k][count] - Dot(weights, upper[k]);
    return weights;
}

}  // namespace

TCalCoefficients FitCalCoefficients(const CalTable& table, double CalPoint::*column) {
    if (table.size() < FitTerms) throw Underdetermined();
    TCalCoefficients fit{.DegreeX = FitDegree,
                         .ScaleX = FitScale,
                         .OffsetX = platform::Trunc(table.front().RawTemperature),
                         .DegreeY = FitDegree,
                         .ScaleY = FitScale,
                         .OffsetY = platform::Trunc(table.front().RawPressure),
                         .Terms = std::vector<double>(FitTerms)};
    Column target;
    for (const CalPoint& point : table) target.push_back(point.*column);
    std::ranges::transform(LeastSquares(TermColumns(table, fit), target), fit.Terms.begin(), CheckedResult);
    return fit;
}

double EvalCoefficients(const TCoefficientSet& coefficients, bool quartz, double rawPressure, double rawTemperature) {
    constexpr double QuartzScale = 1.0 / (1 << 24);
    const Extended x = quartz ? Scaled(rawTemperature, 0, QuartzScale)
                              : Scaled(rawTemperature, coefficients.OffsetX, coefficients.ScaleX);
    const Extended y =
        quartz ? Scaled(rawPressure, 0, QuartzScale) : Scaled(rawPressure, coefficients.OffsetY, coefficients.ScaleY);

    // Horner's scheme in both variables, from the last term to the first.
    auto term = coefficients.Terms.rbegin();
    Extended sum = 0;
    for (int j = coefficients.DegreeY; j >= 0; --j) {
        Extended row = *term++;
        for (int i = coefficients.DegreeX; i > 0; --i) row = row * x + *term++;
        sum = sum * y + row;
    }
    return CheckedResult(sum * coefficients.Gain + coefficients.Offset);
}

}  // namespace calibration
