#include "calibration/TempCal.h"

#include "calibration/CalError.h"
#include "calibration/TableText.h"
#include "platform/text/TextFile.h"

namespace calibration {

void TTempCal::SetDatFileName(const QString& path, const platform::Locale& locale) {
    const auto parsed = ParseTableRows(platform::ReadFile(path, MaxTableFileSize), 2, locale);
    rows.clear();
    for (const auto& row : parsed) rows.push_back({row[0], row[1]});
    std::ranges::stable_sort(rows, {}, &Row::Reading);
    datFileName = path;
}

double TTempCal::Convert(double reading) const {
    if (rows.size() < 2) throw CalError(CalError::tr("The calibration table has too few different points"));
    const int high =
        std::ranges::upper_bound(rows.begin() + 1, rows.end() - 1, reading, {}, &Row::Reading) - rows.begin();
    const int low = high - 1;
    const int level = precision == TPrec::None ? 1 : precisionLevel;
    const int rowsBelow = std::min(level, low + 1);
    const int rowsAbove = std::min(level, static_cast<int>(rows.size()) - high);

    double sum = 0;
    double weights = 0;
    // Weights fall from 1 instead of rising to a power of the rate: the same mean, and no overflow.
    double weight = 1;
    const auto blend = [&](int below, int above) {
        sum += weight * Line(low - below, high + above, reading);
        weights += weight;
    };
    for (int step = 0; step < std::min(rowsBelow, rowsAbove); ++step, weight /= precisionRate) {
        if (precision == TPrec::PrecisionOnAdv) {
            for (int below = 0; below < rowsBelow; ++below) blend(below, step);
            for (int above = step == 0 ? 1 : 0; above < rowsAbove; ++above) blend(step, above);
        } else {
            blend(step, step);
        }
    }
    return CheckedResult(sum / weights);
}

double TTempCal::Line(int low, int high, double reading) const {
    const Row& a = rows[low];
    const Row& b = rows[high];
    if (a.Reading == b.Reading) throw CalError(CalError::tr("The calibration table holds a reading twice"));
    return (b.Value - a.Value) / (b.Reading - a.Reading) * (reading - b.Reading) + b.Value;
}

}  // namespace calibration
