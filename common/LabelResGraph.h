#pragma once

#include <QCoreApplication>

/// The one translation context of all texts in Graph's code: LabelResGraph::tr("Legend").
/// Words that a file format depends on are constants beside their reader, and are never translated.
/// It stands outside the namespace because lupdate does not always find it there.
class LabelResGraph {
    Q_DECLARE_TR_FUNCTIONS(LabelResGraph)
};
