#include "calibration/CalError.h"
#include "calibration/Coefficients.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

// Three lines of free text, then numbers between blanks or line ends, always with a decimal point: degree, a spare
// integer, scale and offset of x; the same of y; the terms; gain and offset.
namespace calibration {
namespace {

constexpr int HeaderLines = 3;
constexpr int NumbersPerVariable = 4;
constexpr qint64 MaxTerms = 21 * 21;

class NumberStream {
public:
    explicit NumberStream(const QString& path)
        : path(path),
          words(platform::ReadLines(path).mid(HeaderLines).join(u' ').simplified().split(u' ', Qt::SkipEmptyParts)) {}

    qsizetype Remaining() const { return words.size(); }
    int Integer() { return Take(platform::ParseInteger(words.first())); }
    double Real() { return Take(platform::ParseNumber(words.first(), platform::Locale())); }

private:
    template <typename Number>
    Number Take(std::optional<Number> number) {
        const QString word = words.takeFirst();
        if (!number) throw platform::ReadError(path, CalError::tr("\"%1\" is not a valid number").arg(word.left(40)));
        return *number;
    }

    QString path;
    QStringList words;
};

void ReadVariable(NumberStream& numbers, int& degree, double& scale, int& offset) {
    degree = numbers.Integer();
    numbers.Integer();
    scale = numbers.Real();
    offset = numbers.Integer();
}

}  // namespace

std::optional<TCoefficientSet> ReadCoefficientFile(const QString& path) {
    NumberStream numbers(path);
    if (numbers.Remaining() < 2 * NumbersPerVariable) return std::nullopt;
    TCoefficientSet set;
    ReadVariable(numbers, set.DegreeX, set.ScaleX, set.OffsetX);
    ReadVariable(numbers, set.DegreeY, set.ScaleY, set.OffsetY);

    const qint64 count = (qint64{set.DegreeX} + 1) * (qint64{set.DegreeY} + 1);
    if (set.DegreeX < 0 || set.DegreeY < 0 || count > MaxTerms || numbers.Remaining() < count + 2) return std::nullopt;
    set.Terms.resize(count);
    for (double& term : set.Terms) term = numbers.Real();
    set.Gain = numbers.Real();
    set.Offset = numbers.Real();
    return set;
}

}  // namespace calibration
