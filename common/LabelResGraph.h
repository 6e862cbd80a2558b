#pragma once

#include <QCoreApplication>

namespace graph {

/// The one translation context of all texts in Graph's code: LabelResGraph::tr("Legend").
/// Words that a file format depends on are constants beside their reader, and are never translated.
class LabelResGraph {
    Q_DECLARE_TR_FUNCTIONS(graph::LabelResGraph)
};

}  // namespace graph
