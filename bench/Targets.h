#pragma once

#include <string>

namespace bench {

enum Bound { AtMost, AtLeast };

/// Defined at namespace scope beside its benchmarks, it adds a row to the table printed after the run.
/// A figure is named by its benchmark, as in "ReadFile/1000000" (the best wall-clock time of its repetitions,
/// in seconds), or by a counter of it, as in "ReadFile/1000000:memory".
struct Target {
    /// Compares the ratio of two figures with the limit.
    Target(std::string title, std::string numerator, std::string denominator, Bound bound, double limit);
    /// Compares one figure, which is a ratio already.
    Target(std::string title, std::string figure, Bound bound, double limit);

    std::string Title;
    std::string Numerator;
    std::string Denominator;
    Bound Kind;
    double Limit;
};

}  // namespace bench
