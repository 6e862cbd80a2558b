#pragma once

#include <optional>
#include <vector>

#include <QStringList>

class QWidget;

// The dialogs in which curves are picked from the store's curve list. A curve with an empty entry cannot be picked.
namespace graph {

struct CurvePair {
    int RefIndex = 0;
    int CompareIndex = 0;
};

std::optional<CurvePair> AskDifferenceCurves(QWidget* parent, const QStringList& curveList);

/// Empty if the user cancelled.
std::vector<int> AskSyncCurves(QWidget* parent, const QStringList& curveList);

}  // namespace graph
