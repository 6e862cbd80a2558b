#include "graph/report/SetupFile.h"

#include <algorithm>

#include <QFileInfo>

#include "common/LabelResGraph.h"
#include "graph/report/ValueLines.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

bool IsTrue(const QString& line) {
    return line.compare("true", Qt::CaseInsensitive) == 0;
}

/// A memo has no end marker: it ends at the flag that follows it.
bool IsFlag(const QString& line) {
    return IsTrue(line) || line.compare("false", Qt::CaseInsensitive) == 0;
}

void AppendField(QStringList& lines, const ReportField& field, const ReportOptions& options) {
    if (const auto flag = field.As<FlagMember>()) lines << (options.*flag ? "TRUE" : "FALSE");
    if (const auto number = field.As<NumberMember>()) lines << QString::number(options.*number);
    if (const auto text = field.As<TextMember>()) lines << options.*text;
    if (const auto memo = field.As<LinesMember>()) {
        for (const QString& line : options.*memo) lines << (IsFlag(line) ? line + u' ' : line);
    }
}

void ReadField(ValueLines& lines, const ReportField& field, ReportOptions& options) {
    if (const auto flag = field.As<FlagMember>()) {
        // Older files end the first section before this flag.
        if (flag == &ReportOptions::CheckBoxShowSN && !IsFlag(lines.Peek())) return;
        options.*flag = IsTrue(lines.Next());
    } else if (const auto number = field.As<NumberMember>()) {
        const auto value = platform::ParseInteger(lines.Next());
        if (!value) throw platform::Error(field.Name);
        options.*number = std::clamp(*value, field.Min, field.Max);
    } else if (field.As<TextMember>() == &ReportOptions::LogoFileName) {
        LoadLogo(lines.Next(), options);
    } else if (const auto text = field.As<TextMember>()) {
        options.*text = lines.Next();
    } else if (const auto memo = field.As<LinesMember>()) {
        (options.*memo).clear();
        while (!lines.AtEnd() && !IsFlag(lines.Peek())) options.*memo << lines.Next();
    }
}

void ReadSections(ValueLines lines, ReportOptions& options) {
    for (const ReportSection& section : ReportSections()) {
        if (!section.SetupMarker || lines.Peek() != section.SetupMarker) continue;
        lines.Skip(1);
        for (const ReportField& field : section.Fields) {
            if (field.Home == KeptIn::Setup) ReadField(lines, field, options);
        }
    }
}

}  // namespace

void WritePrintoutSetup(const QString& path, const ReportOptions& options) {
    QStringList lines;
    for (const ReportSection& section : ReportSections()) {
        if (section.SetupMarker) lines << section.SetupMarker;
        for (const ReportField& field : section.Fields) {
            if (field.Home == KeptIn::Setup) AppendField(lines, field, options);
        }
    }
    WriteValueLines(path, lines);
}

void ReadPrintoutSetup(const QString& path, ReportOptions& options) {
    if (!QFileInfo::exists(path)) return;
    try {
        ReadSections(ValueLines(path), options);
    } catch (const platform::Error&) {
        throw platform::Error(LabelResGraph::tr("File is invalid"));
    }
}

}  // namespace graph
