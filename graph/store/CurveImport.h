#pragma once

#include <optional>
#include <span>

#include "graph/store/CurveStore.h"
#include "graph/store/DateTimeFormat.h"

// What the data-file reader and the template import share.
namespace graph {

/// What a reader asks the user on its way.
class ReadPrompts {
public:
    ReadPrompts() = default;
    virtual ~ReadPrompts() = default;
    Q_DISABLE_COPY_MOVE(ReadPrompts)

    virtual DateTimeFormat AskDateTimeFormat(const QString& text, const DateTimeFormat& guess) = 0;
    /// Lets the user confirm the store's active curve. False drops the file.
    virtual bool EditCurveOptions(CurveStore& store) = 0;
    /// True for "Continue", false for "Stop".
    virtual bool AskContinue(const QString& question) = 0;
    virtual void ShowMessageBox(const QString& message) = 0;

    bool ContinueOutOfOrder(int sampleNumber);
    void ReportWrongDateTimeFormat();
    /// A start that cannot be read is reported, and replaced by the present time.
    double ReadStart(const QString& text, const platform::Locale& locale);
};

/// The present time in whole seconds, as a start is shown and saved.
double StartNow();

/// One file's columns on their way into the curves from `firstCurve` on. It works on a copy of the store.
class CurveImport {
public:
    CurveImport(const CurveStore& store, int firstCurve);

    /// Makes a group with a curve like `pattern` for each column, each confirmed by the user. Names and units are
    /// used if there is one for every column. False if the user cancelled.
    bool AddCurves(TCurve pattern, int columns, const QStringList& names, const QStringList& units,
                   ReadPrompts& prompts);
    /// Makes room for a file of this size whose rows are about this long.
    void Reserve(qint64 fileSize, size_t rowSize);

    std::span<TCurve> Curves() { return std::span(Store.Curves).subspan(firstCurve); }
    /// The samples that each curve has so far.
    int Count() const { return count; }
    /// One value for each curve.
    void AddRow(double time, std::span<const double> values);
    /// Puts an annotation on the last row, if its column is in the file.
    void Annotate(std::optional<TInfoPoint> point);

    /// Works out the curves' extents and limits, and makes the first one active. False if no row was added.
    bool Finish();

    CurveStore Store;

private:
    int firstCurve;
    int countBefore;
    int count;
    /// Of the rows added, by column.
    std::vector<Limits> extents;
};

}  // namespace graph
