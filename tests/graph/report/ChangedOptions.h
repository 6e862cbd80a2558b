#pragma once

#include "graph/report/ReportOptions.h"

namespace support {

/// Options in which every field of this home, the logo apart, differs from its default and every text from all others.
inline graph::ReportOptions ChangedOptions(graph::KeptIn home, graph::ReportOptions options = {}) {
    using namespace graph;
    for (const ReportField& field : ReportFields()) {
        if (field.Home != home) continue;
        const QString changed = QString("new ") + field.Name;
        if (const auto flag = field.As<FlagMember>()) options.*flag = !(options.*flag);
        if (const auto number = field.As<NumberMember>()) ++(options.*number);
        if (const auto text = field.As<TextMember>()) options.*text = changed;
        if (const auto lines = field.As<LinesMember>()) options.*lines = QStringList{changed, ""};
        if (const auto items = field.As<ItemsMember>()) (options.*items)[2] = {"None:", changed};
    }
    options.LogoFileName.clear();
    return options;
}

}  // namespace support
