#pragma once

#include <functional>

#include "graph/store/CurveImport.h"
#include "graph/store/CurveOptions.h"

namespace support {

/// A user who confirms whatever a reader proposes, unless told otherwise.
struct ScriptedPrompts : graph::ReadPrompts {
    std::function<void(graph::DateTimeFormat&)> ChangeFormat = [](graph::DateTimeFormat&) {};
    std::function<void(graph::CurveOptions&)> ChangeOptions = [](graph::CurveOptions&) {};
    /// The curve whose options are cancelled.
    int CancelledCurve = -1;
    bool Continue = true;
    /// Messages and questions.
    QStringList Shown;
    /// The start texts asked about.
    QStringList AskedStarts;

    graph::DateTimeFormat AskDateTimeFormat(const QString& text, const graph::DateTimeFormat& guess) override {
        AskedStarts << text;
        graph::DateTimeFormat format = guess;
        ChangeFormat(format);
        return format;
    }

    bool EditCurveOptions(graph::CurveStore& store) override {
        if (store.ActiveCurve == CancelledCurve) return false;
        graph::CurveOptions options = graph::CurrentCurveOptions(store);
        ChangeOptions(options);
        graph::ApplyCurveOptions(store, options);
        return true;
    }

    bool AskContinue(const QString& question) override {
        Shown << question;
        return Continue;
    }

    void ShowMessageBox(const QString& message) override { Shown << message; }
};

}  // namespace support
